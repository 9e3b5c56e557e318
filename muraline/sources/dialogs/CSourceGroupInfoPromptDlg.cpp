/*
 * Shows a warning chosen by mode and reports the answer together with the state of its tick box.
 * Run passes the caller's flag in, blocks until the dialog closes, and passes the flag back only
 * on OK.
 */
#include "sources/dialogs/CSourceGroupInfoPromptDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

CSourceGroupInfoPromptDlg::CSourceGroupInfoPromptDlg(int language, int mode, QWidget* parent)
    : IdDialog(IDD, parent)
{
    // Comes first here because the message below is fetched from m_texts while the controls are
    // being built.
    m_texts.SetLanguage(language, this);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = MakeControl<QLabel>(IDC_ICON);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    row->addWidget(icon);
    auto* message = MakeControl<QLabel>(
        IDC_MESSAGE,
        m_texts.GetLangString(LanguageSection(), QStringLiteral("Param%1").arg(mode + 1)));
    message->setWordWrap(true);
    row->addWidget(message, 1);
    layout->addLayout(row);
    m_doNotShow = MakeControl<QCheckBox>(IDC_DO_NOT_SHOW, QStringLiteral("不再显示此对话框"));
    layout->addWidget(m_doNotShow);
    layout->addWidget(MakeStandardButtons(true));
    ApplyLanguageTexts(m_texts, {IDC_DO_NOT_SHOW, IDOK, IDCANCEL});
}

bool CSourceGroupInfoPromptDlg::Run(int language, int mode, bool& turnOff, QWidget* parent)
{
    CSourceGroupInfoPromptDlg dialog(language, mode, parent);
    dialog.m_doNotShow->setChecked(turnOff);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Skipped on cancel, so a box ticked before cancelling leaves the caller's flag unchanged.
    turnOff = dialog.m_doNotShow->isChecked();
    return true;
}
