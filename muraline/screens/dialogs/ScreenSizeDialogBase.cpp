/*
 * Implements the parts of the size dialogs that don't depend on the form's type: the language
 * entries, the message box, the two total edits and the round trip through the custom format
 * dialog. MakeTotals only creates its edits, so the derived dialog has to place them. ShowChoice
 * copes with a dialog that never calls it, because the total pointers then stay null.
 */
#include "screens/dialogs/ScreenSizeDialogBase.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/LanguageList.h"

ScreenSizeDialogBase::ScreenSizeDialogBase(int resourceId, int language,
                                           const ScreenDialogValues& values, QWidget* parent)
    : IdDialog(resourceId, parent), m_language(language), m_values(values)
{}

QStringList ScreenSizeDialogBase::LanguageEntries() const
{
    return LanguageListEntries(m_texts, LanguageSection(), 1);
}

void ScreenSizeDialogBase::ShowMessage(const ScreenMessage& message) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, message.key, message.argument);
}

void ScreenSizeDialogBase::MakeTotals()
{
    m_totalWidth = MakeControl<QLineEdit>(IDC_TOTAL_WIDTH);
    m_totalHeight = MakeControl<QLineEdit>(IDC_TOTAL_HEIGHT);
    m_totalWidth->setEnabled(false);
    m_totalHeight->setEnabled(false);
}

std::optional<QSize> ScreenSizeDialogBase::AskCustomFormat(QSize output, QSize most)
{
    CBCGDefineOutputFormatDlg::Setup setup;
    setup.language = m_language;
    setup.mostWidth = most.width();
    setup.mostHeight = most.height();
    setup.widthText = QString::number(output.width());
    setup.heightText = QString::number(output.height());
    CBCGDefineOutputFormatDlg custom(setup, this);
    if (custom.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Text that is not a number becomes 0 here, and the size is not compared with most again after
    // the dialog closes.
    return QSize(custom.WidthText().toInt(), custom.HeightText().toInt());
}
