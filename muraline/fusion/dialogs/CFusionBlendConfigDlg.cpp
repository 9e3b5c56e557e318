/*
 * Builds a two-by-two grid of side groups under a channel row, then keeps the controls and the
 * run's channel records in step. Typing in an edit reaches Edited, which passes the number to the
 * run and reads the record back; a band switch reaches Toggle, which does the same and then
 * refills the whole channel. The record, not the control, decides what is shown. m_channel selects
 * the record, and m_ready must be false whenever code, and not the user, writes an edit, or the
 * written text would be sent as a change.
 */
#include "fusion/dialogs/CFusionBlendConfigDlg.h"

#include "DecimalText.h"
#include "fusion/dialogs/FusionDialogControls.h"
#include "fusion/dialogs/FusionDialogTexts.h"
#include "screens/dialogs/SizeEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;
using FusionValueSpans::BlendField;

// The side index runs left, right, top, bottom here, in the tables below and in the id arrays of
// the class, so a reordering has to be made in all of them.
constexpr int kSides = 4;
constexpr int kGroups[kSides] = {1154, 1161, 1165, 1169};
// Per side the spins and labels of width, gamma and removal.
constexpr int kSpins[kSides][3] = {
    {1124, 1125, 1126}, {1127, 1128, 1129}, {1130, 1131, 1132}, {1133, 1134, 1135}};
constexpr int kLabels[kSides][3] = {
    {1155, 1156, 1157}, {1158, 1159, 1160}, {1162, 1163, 1164}, {1166, 1167, 1168}};
using FusionDialogControls::kChannelLabel;
constexpr Text kGroupTexts[kSides] = {{"Left Blending", "左融合带设置", "左融合帶設定"},
                                      {"Right Blending", "右融合带设置", "右融合帶設定"},
                                      {"Top Blending", "上融合带设置", "上融合帶設定"},
                                      {"Bottom Blending", "下融合带设置", "下融合帶設定"}};
constexpr Text kFieldTexts[3] = {{"Width:", "宽度设置:", "寬度設定:"},
                                 {"Gamma:", "Gamma:", "Gamma:"},
                                 {"Black Remove:", "黑带去除:", "黑帶去除:"}};
// The switch shows "Open" while the band is off and "Close" while it is on.
constexpr Text kOpenTexts[kSides] = {{"Left Blending Open", "左融合带开", "左融合帶開"},
                                     {"Right Blending Open", "右融合带开", "右融合帶開"},
                                     {"Top Blending Open", "上融合带开", "上融合帶開"},
                                     {"Bottom Blending Open", "下融合带开", "下融合帶開"}};
constexpr Text kCloseTexts[kSides] = {{"Left Blending Close", "左融合带关", "左融合帶關"},
                                      {"Right Blending Close", "右融合带关", "右融合帶關"},
                                      {"Top Blending Close", "上融合带关", "上融合帶關"},
                                      {"Bottom Blending Close", "下融合带关", "下融合帶關"}};
// The position is the field index used by kSpins, kLabels, kFieldTexts and EditOf; this table
// turns it into the run's field.
constexpr BlendField kFields[3] = {BlendField::Width, BlendField::Gamma, BlendField::Removal};

// The class keeps its edit ids by field and then side, while the tables here go by side and then
// field. Side 2 with field 1 gives IDC_GAMMA[2], which is 1075.
int EditOf(int side, int field)
{
    const int* ids[3] = {CFusionBlendConfigDlg::IDC_WIDTH, CFusionBlendConfigDlg::IDC_GAMMA,
                         CFusionBlendConfigDlg::IDC_REMOVAL};
    return ids[field][side];
}

} // namespace

CFusionBlendConfigDlg::CFusionBlendConfigDlg(const FusionBlendRun& run, QWidget* parent)
    : IdDialog(IDD, parent), m_run(run), m_channel(run.channel)
{
    auto* layout = new QVBoxLayout(this);
    QComboBox* channels = FusionDialogControls::AddChannelRow(*this, *layout, IDC_CHANNEL,
                                                              run.channelCount, m_channel);
    auto* sides = new QGridLayout;
    for (int side = 0; side < kSides; ++side) {
        auto* group = MakeControl<QGroupBox>(kGroups[side]);
        group->setTitle(FusionDialogTexts::Pick(run.language, kGroupTexts[side]));
        auto* grid = new QGridLayout(group);
        auto* toggle = MakeControl<QPushButton>(IDC_SWITCH[side]);
        // Push buttons in a QDialog are auto-default, so without this Enter in an edit could press
        // a band switch.
        toggle->setAutoDefault(false);
        connect(toggle, &QPushButton::clicked, this, [this, side] { Toggle(side); });
        grid->addWidget(toggle, 0, 0, 1, 3);
        for (int field = 0; field < 3; ++field) {
            const int id = EditOf(side, field);
            // Row 0 of the group holds the switch, so the three fields take rows 1 to 3.
            QLineEdit* edit = FusionDialogControls::AddNumberRow(
                *this, *grid, field + 1, id, kSpins[side][field], kLabels[side][field],
                FusionValueSpans::BlendSpan(side, kFields[field]).highest,
                FusionDialogTexts::Pick(run.language, kFieldTexts[field]));
            // m_ready is still false here, so the first fill by ShowChannel below does not reach
            // the run.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, side, field, id] { Edited(side, kFields[field], id); });
        }
        // Left and right share the upper row; top (side 2) and bottom (side 3) land in row 1,
        // columns 0 and 1.
        sides->addWidget(group, side / 2, side % 2);
    }
    layout->addLayout(sides);
    layout->addWidget(MakeStandardButtons(true));
    FusionDialogTexts::Apply(*this, run.language, {"Blending Setting", "融合带设置", "融合帶設定"},
                             {{kChannelLabel, {"Channel:", "通道:", "通道:"}},
                              {IDOK, {"Apply", "应用", "應用"}},
                              {IDCANCEL, {"Exit", "退出", "退出"}}});
    ShowChannel();
    connect(channels, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Channels count from 1 and combo rows from 0, so row 2 selects channel 3.
        m_channel = index + 1;
        ShowChannel();
    });
}

void CFusionBlendConfigDlg::ShowChannel()
{
    // Filling the edits emits textChanged, and Edited must ignore it until all sides show the new
    // record.
    m_ready = false;
    const FusionChannel record = m_run.record(m_channel);
    for (int side = 0; side < kSides; ++side) {
        for (int field = 0; field < 3; ++field) {
            SizeEdit::Show(Control<QLineEdit>(EditOf(side, field)),
                           Control<QSpinBox>(kSpins[side][field]),
                           QString::number(BlendValue(record, side, kFields[field])));
        }
        ShowSwitch(side, BandOn(record, side));
    }
    m_ready = true;
}

void CFusionBlendConfigDlg::ShowSwitch(int side, bool on)
{
    // The caption names what a click will do, not the present state, so a band that is on gets the
    // closing text.
    Control<QPushButton>(IDC_SWITCH[side])
        ->setText(
            FusionDialogTexts::Pick(m_run.language, on ? kCloseTexts[side] : kOpenTexts[side]));
    for (int field = 0; field < 3; ++field) {
        Control<QLineEdit>(EditOf(side, field))->setEnabled(on);
        Control<QSpinBox>(kSpins[side][field])->setEnabled(on);
    }
}

void CFusionBlendConfigDlg::Toggle(int side)
{
    // The width is read before the toggle because ShowChannel rewrites the edit from the record
    // afterwards.
    const int width = DecimalText::Leading(Control<QLineEdit>(IDC_WIDTH[side])->text());
    m_run.toggle(m_channel, side, width);
    ShowChannel();
}

void CFusionBlendConfigDlg::Edited(int side, FusionValueSpans::BlendField field, int id)
{
    if (!m_ready) {
        return;
    }
    // The edit is looked up by id, and its number goes to the run before the record is read again,
    // so the comparison below sees the result of this very change.
    auto* edit = Control<QLineEdit>(id);
    m_run.change(m_channel, side, field, DecimalText::Leading(edit->text()));
    // A value beyond its command's span was held at the span's end: the edit shows what counts.
    const QString stored = QString::number(BlendValue(m_run.record(m_channel), side, field));
    // An emptied edit is left alone so that the user can clear it and type a new number. The texts
    // are compared, not the numbers, so "05" becomes "5" when the record holds 5.
    if (!edit->text().isEmpty() && edit->text() != stored) {
        // setText calls Edited again before it returns; the flag stops that inner call from
        // sending the same field a second time.
        m_ready = false;
        edit->setText(stored);
        m_ready = true;
    }
}

void CFusionBlendConfigDlg::Run(const FusionBlendRun& run, QWidget* parent)
{
    // The result of exec is not needed, since each change went to the run when it was made.
    CFusionBlendConfigDlg dialog(run, parent);
    dialog.exec();
}
