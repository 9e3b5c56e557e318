/*
 * Shows an empty modal panel with OK and Cancel, whose caption is fixed here for languages 0, 1
 * and 2 (English, simplified and traditional Chinese) while the button texts go through
 * LanguageText.
 */
#include "osd/dialogs/CBCGPInputDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CBCGPInputDlg::CBCGPInputDlg(int language, QWidget* parent) : IdDialog(IDD, parent)
{
    // Set first, so that a language outside 0 to 2 still gets a caption.
    setWindowTitle(QStringLiteral("Input Card"));
    if (language == 0) {
        setWindowTitle(QStringLiteral("Input Channel Panel"));
    } else if (language == 1) {
        setWindowTitle(QStringLiteral("输入输出控制面板"));
    } else if (language == 2) {
        setWindowTitle(QStringLiteral("輸入輸出控制面板"));
    }
    setMinimumSize(320, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(MakeStandardButtons(true));
    // The caption is the dialog's own; its buttons speak the language of the files.
    LanguageText texts;
    texts.SetLanguage(language, this);
    for (const int button : {IDOK, IDCANCEL}) {
        texts.SetControlText(button, LanguageSection());
    }
}

void CBCGPInputDlg::Run(int language, QWidget* parent)
{
    CBCGPInputDlg dialog(language, parent);
    // The result is dropped: OK and Cancel do the same.
    dialog.exec();
}
