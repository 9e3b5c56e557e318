/*
 * Edits a set of device options and returns the result as a value, without touching the set it was
 * given. The constructor copies the given options into two number rows and a column of check
 * boxes, and Switches reads them back from the same controls. Run ties the two together and
 * returns a set only when the dialog was accepted.
 */
#include "fusion/dialogs/CFusionDeviceIDDlg.h"

#include "fusion/dialogs/FusionDialogTexts.h"
#include "screens/dialogs/SizeEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;

// The texts follow the order of kSwitchIds and of the switches array; one index reaches all three,
// so a swapped line would label the wrong option.
constexpr Text kSwitchTexts[FusionDeviceSwitches::kSwitchCount] = {
    {"Using external test pattern", "使用外部测试图样", "使用外部測試圖樣"},
    {"Enable multi-device", "打开多机同步", "打開多機同步"},
    {"Enable optimized search mode", "使能优化搜索模式", "啟用最佳化搜尋模式"},
    {"Forced sync output", "使用强制同步输出", "使用強制同步輸出"},
    {"High Frame Rate mode", "高帧率模式", "高幀率模式"},
    {"Active Stereo", "主动立体", "主動立體"},
    {"Close adaptive input resolution", "关闭自适应输入分辨率", "關閉自適應輸入解析度"},
};

} // namespace

CFusionDeviceIDDlg::CFusionDeviceIDDlg(int language, const FusionDeviceSwitches& switches,
                                       QWidget* parent)
    : IdDialog(IDD, parent)
{
    // Describes one number row. The text is a reference into the caller's options, which is enough
    // because the rows are used only while the constructor runs.
    struct Number
    {
        int edit;
        int spin;
        int label;
        int most;
        const QString& text;
    };
    const Number numbers[] = {{IDC_INITIAL_CHANNEL, 1124, 1154, 100, switches.initialChannel},
                              {IDC_START_DELAY, 1125, 1155, 1000, switches.startDelay}};
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Number& number : numbers) {
        auto* edit = MakeControl<QLineEdit>(number.edit);
        // The pattern admits digits only, so no minus sign can be typed, but it also accepts an
        // empty text. It sets no upper limit; that is given to Bind as number.most.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        auto* spin = MakeControl<QSpinBox>(number.spin);
        spin->setFixedWidth(18);
        SizeEdit::Bind(edit, spin, number.most, number.text);
        grid->addWidget(MakeControl<QLabel>(number.label), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(spin, row, 2);
        ++row;
    }
    for (std::size_t k = 0; k < std::size(kSwitchIds); ++k) {
        auto* box = MakeControl<QCheckBox>(kSwitchIds[k]);
        box->setChecked(switches.switches[k]);
        box->setText(FusionDialogTexts::Pick(language, kSwitchTexts[k]));
        // The row counter goes on from the number rows, so the first check box sits in row 2. Each
        // box spans the three columns that edit, up-down and label use above.
        grid->addWidget(box, row++, 0, 1, 3);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));
    FusionDialogTexts::Apply(*this, language, {"Advanced Setting", "高级设置", "進階設定"},
                             {{1154, {"Inital channel:", "起始通道设置:", "起始通道設定:"}},
                              {1155, {"Start delay:", "启动延时设置:", "啟動延時設定:"}},
                              {IDOK, {"Apply", "应用", "應用"}},
                              {IDCANCEL, {"Exit", "退出", "退出"}}});
}

// Both numbers are handed back as the text of their edits, without being parsed here, which is
// also the form in which they came in.
FusionDeviceSwitches CFusionDeviceIDDlg::Switches() const
{
    FusionDeviceSwitches switches{Control<QLineEdit>(IDC_INITIAL_CHANNEL)->text(),
                                  Control<QLineEdit>(IDC_START_DELAY)->text(),
                                  {}};
    // This mirrors the loop in the constructor; both must walk kSwitchIds in the same order for a
    // switch to return to its own place.
    for (std::size_t k = 0; k < std::size(kSwitchIds); ++k) {
        switches.switches[k] = Control<QCheckBox>(kSwitchIds[k])->isChecked();
    }
    return switches;
}

std::optional<FusionDeviceSwitches>
CFusionDeviceIDDlg::Run(int language, const FusionDeviceSwitches& switches, QWidget* parent)
{
    CFusionDeviceIDDlg dialog(language, switches, parent);
    // An empty result means the user left without applying, so the caller can tell that from a set
    // applied unchanged.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The controls are read after exec has returned; they still exist because the dialog lives on
    // this stack frame.
    return dialog.Switches();
}
