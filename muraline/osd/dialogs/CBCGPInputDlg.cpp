#include "osd/dialogs/CBCGPInputDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CBCGPInputDlg::CBCGPInputDlg(int language, QWidget* parent) : IdDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Input Card"));
    if (language == 0) {
        setWindowTitle(QStringLiteral("Input Channel Panel"));
    } else if (language == 1) {
        setWindowTitle(QStringLiteral("输入输出控制面板"));
    }
    setMinimumSize(320, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(MakeStandardButtons(true));
}

void CBCGPInputDlg::Run(int language, QWidget* parent)
{
    CBCGPInputDlg dialog(language, parent);
    dialog.exec();
}
