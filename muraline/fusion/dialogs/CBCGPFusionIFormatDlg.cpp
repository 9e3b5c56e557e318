/*
 * Shows a FusionInputFormat in controls and reads it back after OK. The constructor fills the
 * controls and then calls FollowChecks, which enables the size and 3D controls to suit the two
 * check boxes and runs again at each click on them. The dialog keeps no copy of the format: the
 * controls are its only store, and Run calls Format to read them once the dialog is accepted.
 */
#include "fusion/dialogs/CBCGPFusionIFormatDlg.h"

#include "fusion/dialogs/FusionDialogTexts.h"
#include "screens/dialogs/SizeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;

// The upper limits that SizeEdit::Bind gets for the two sizes.
constexpr int kLargestWidth = 5000;
constexpr int kLargestHeight = 2000;

// The position in this list is the value of format3DIndex, so moving or inserting an entry changes
// what an existing index means.
constexpr Text k3DFormats[] = {
    {"left-right composite", "左右合成", "左右合成"},
    {"top-bottom composite", "上下合成", "上下合成"},
    {"left-right seperate", "左右分离", "左右分離"},
    {"interleave composite", "隔行合成", "隔行合成"},
    {"every other column", "隔列合成", "隔列合成"},
};

QLineEdit* DigitsOnly(QLineEdit* edit)
{
    // The pattern lets the edit be empty and sets no upper limit of its own. The edit is the
    // validator's parent and deletes it.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

} // namespace

CBCGPFusionIFormatDlg::CBCGPFusionIFormatDlg(int language, const FusionInputFormat& format,
                                             QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* autoFormat = MakeControl<QCheckBox>(IDC_AUTO_FORMAT);
    auto* width = DigitsOnly(MakeControl<QLineEdit>(IDC_ACTIVE_WIDTH));
    auto* height = DigitsOnly(MakeControl<QLineEdit>(IDC_ACTIVE_HEIGHT));
    auto* widthSpin = MakeControl<QSpinBox>(IDC_WIDTH_SPIN);
    auto* heightSpin = MakeControl<QSpinBox>(IDC_HEIGHT_SPIN);
    auto* format3D = MakeControl<QCheckBox>(IDC_3D_FORMAT);
    auto* list3D = MakeControl<QComboBox>(IDC_3D_LIST);
    auto* projection = MakeControl<QComboBox>(IDC_PROJECTION_LIST);
    for (QSpinBox* spin : {widthSpin, heightSpin}) {
        spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        // Narrow enough to leave little more than the arrows; the number itself is shown in the
        // edit beside it.
        spin->setFixedWidth(18);
    }
    SizeEdit::Bind(width, widthSpin, kLargestWidth, format.activeWidth);
    SizeEdit::Bind(height, heightSpin, kLargestHeight, format.activeHeight);
    for (const Text& item : k3DFormats) {
        list3D->addItem(FusionDialogTexts::Pick(language, item));
    }
    // The entries have to be in the list before one is selected. An index outside it, such as 7
    // with five entries, selects nothing, and Format then returns 0.
    list3D->setCurrentIndex(format.format3DIndex);
    projection->addItems(
        {QStringLiteral("1 x N"), QStringLiteral("2 x N"), QStringLiteral("3 x N")});
    // The layout is the list position too: 0 is 1 x N and 2 is 3 x N.
    projection->setCurrentIndex(format.projectionLayout);
    autoFormat->setChecked(format.autoFormat);
    format3D->setChecked(format.format3DOn);

    auto* grid = new QGridLayout;
    grid->addWidget(autoFormat, 0, 0, 1, 3);
    grid->addWidget(MakeControl<QLabel>(IDC_WIDTH_LABEL), 1, 0);
    grid->addWidget(width, 1, 1);
    grid->addWidget(widthSpin, 1, 2);
    grid->addWidget(MakeControl<QLabel>(IDC_HEIGHT_LABEL), 2, 0);
    grid->addWidget(height, 2, 1);
    grid->addWidget(heightSpin, 2, 2);
    grid->addWidget(format3D, 3, 0, 1, 3);
    grid->addWidget(MakeControl<QLabel>(IDC_3D_LABEL), 4, 0);
    grid->addWidget(list3D, 4, 1, 1, 2);
    grid->addWidget(MakeControl<QLabel>(IDC_PROJECTION_LABEL), 5, 0);
    grid->addWidget(projection, 5, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));
    FusionDialogTexts::Apply(
        *this, language, {"System Setting", "系统设置", "系統設定"},
        {{IDC_WIDTH_LABEL, {"Active width:", "水平大小:", "水平大小:"}},
         {IDC_HEIGHT_LABEL, {"Active height:", "垂直大小:", "垂直大小:"}},
         {IDC_3D_LABEL, {"3D Format Option:", "3D格式选项:", "3D格式選項:"}},
         {IDC_PROJECTION_LABEL, {"Projection portfolio:", "投影组合:", "投影組合:"}},
         {IDC_AUTO_FORMAT, {"Auto Format", "自动分辨率", "自動解析度"}},
         {IDC_3D_FORMAT, {"3D Format", "3D 格式", "3D 格式"}},
         {IDOK, {"OK", "确定", "確定"}},
         {IDCANCEL, {"Cancel", "取消", "取消"}}});
    connect(autoFormat, &QCheckBox::clicked, this, &CBCGPFusionIFormatDlg::FollowChecks);
    connect(format3D, &QCheckBox::clicked, this, &CBCGPFusionIFormatDlg::FollowChecks);
    // setChecked above does not raise clicked, so the first enabling needs this call.
    FollowChecks();
}

void CBCGPFusionIFormatDlg::FollowChecks()
{
    const bool fixed = !Control<QCheckBox>(IDC_AUTO_FORMAT)->isChecked();
    for (const int id : {IDC_ACTIVE_WIDTH, IDC_ACTIVE_HEIGHT, IDC_WIDTH_SPIN, IDC_HEIGHT_SPIN}) {
        // Disabling leaves the numbers in the edits, so they are there again when Auto Format is
        // cleared.
        Control<QWidget>(id)->setEnabled(fixed);
    }
    Control<QWidget>(IDC_3D_LIST)->setEnabled(Control<QCheckBox>(IDC_3D_FORMAT)->isChecked());
}

FusionInputFormat CBCGPFusionIFormatDlg::Format() const
{
    // The sizes are returned as the edits' text, even while Auto Format is checked and the edits
    // are disabled. The max calls turn the -1 of a list with nothing selected into 0, its first
    // entry.
    return {Control<QCheckBox>(IDC_AUTO_FORMAT)->isChecked(),
            Control<QLineEdit>(IDC_ACTIVE_WIDTH)->text(),
            Control<QLineEdit>(IDC_ACTIVE_HEIGHT)->text(),
            Control<QCheckBox>(IDC_3D_FORMAT)->isChecked(),
            std::max(Control<QComboBox>(IDC_3D_LIST)->currentIndex(), 0),
            std::max(Control<QComboBox>(IDC_PROJECTION_LIST)->currentIndex(), 0)};
}

std::optional<FusionInputFormat>
CBCGPFusionIFormatDlg::Run(int language, const FusionInputFormat& format, QWidget* parent)
{
    CBCGPFusionIFormatDlg dialog(language, format, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The controls are read here, while the dialog that owns them still exists.
    return dialog.Format();
}
