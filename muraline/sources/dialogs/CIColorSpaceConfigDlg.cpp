/*
 * Shows two check boxes that act as one choice: a click on either goes to Choose, which stores the
 * option and sets both boxes, and Run returns it on OK.
 */
#include "sources/dialogs/CIColorSpaceConfigDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CIColorSpaceConfigDlg::CIColorSpaceConfigDlg(int language, int option, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = MakeControl<QCheckBox>(IDC_OPTIONS[i], QStringLiteral("Option %1").arg(i + 1));
        // clicked fires for the user's clicks but not for setChecked, so Choose can set the boxes
        // without calling itself.
        connect(m_boxes[i], &QCheckBox::clicked, this, [this, i] { Choose(int(i)); });
        layout->addWidget(m_boxes[i]);
    }
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_OPTIONS[0], IDC_OPTIONS[1], IDOK, IDCANCEL});
    // A value other than 0 or 1 is held as 0, with neither box ticked.
    m_option = option == 1 ? 1 : 0;
    m_boxes[0]->setChecked(option == 0);
    m_boxes[1]->setChecked(option == 1);
}

// Setting both boxes also ticks a box again when the user clicks the one already chosen, so a
// click cannot leave both empty.
void CIColorSpaceConfigDlg::Choose(int option)
{
    m_option = option;
    m_boxes[0]->setChecked(option == 0);
    m_boxes[1]->setChecked(option == 1);
}

std::optional<int> CIColorSpaceConfigDlg::Run(int language, int option, QWidget* parent)
{
    CIColorSpaceConfigDlg dialog(language, option, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Option();
}
