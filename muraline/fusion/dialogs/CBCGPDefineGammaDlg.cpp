/*
 * Lets the operator choose a channel, one side of it and one colour, and shape the sixteen points
 * of that curve. ShowChannel fills the boxes from the channel's record, and LoadRow puts one curve
 * into the edits and the plot. A typed or dragged point ends in PointEdited, which writes it into
 * the plot; the plot's points are what Apply hands to m_run, with the side and colour read back
 * from the check boxes. m_ready is false while controls are being filled, so that a half-loaded
 * curve is not applied.
 */
#include "fusion/dialogs/CBCGPDefineGammaDlg.h"

#include "DecimalText.h"
#include "fusion/dialogs/FusionCurvePlot.h"
#include "fusion/dialogs/FusionDialogControls.h"
#include "fusion/dialogs/FusionDialogTexts.h"
#include "screens/dialogs/SizeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using FusionDialogTexts::Text;

constexpr int kSides = FusionChannel::kSides;
constexpr int kColours = FusionChannel::kCurveRows;
constexpr int kPoints = FusionChannel::kCurvePoints;
using FusionDialogControls::kChannelLabel;
// The spin ids are not in the header: point k has spin 1300 + k, so the sixteen points take 1300
// to 1315 and no other control of this dialog may use those ids.
constexpr int kFirstSpin = 1300;
constexpr Text kDefineTexts[kSides] = {
    {"Define left region blending", "手动设置左融合带曲线", "手動設定左融合帶曲線"},
    {"Define right region blending", "手动设置右融合带曲线", "手動設定右融合帶曲線"},
    {"Define top region band", "手动设置上融合带曲线", "手動設定上融合帶曲線"},
    {"Define bottom region band", "手动设置下融合带曲线", "手動設定下融合帶曲線"},
};
constexpr Text kColourTexts[kColours] = {
    {"White", "白", "白"}, {"Red", "红", "紅"}, {"Green", "绿", "綠"}, {"Blue", "蓝", "藍"}};

} // namespace

CBCGPDefineGammaDlg::CBCGPDefineGammaDlg(const FusionCurveRun& run, QWidget* parent)
    : IdDialog(IDD, parent), m_run(run), m_channel(run.channel)
{
    auto* layout = new QVBoxLayout(this);
    QComboBox* channels = FusionDialogControls::AddChannelRow(*this, *layout, IDC_CHANNEL,
                                                              run.channelCount, m_channel);

    auto* boxes = new QGridLayout;
    for (int side = 0; side < kSides; ++side) {
        auto* define = MakeControl<QCheckBox>(IDC_DEFINE[side]);
        define->setText(FusionDialogTexts::Pick(run.language, kDefineTexts[side]));
        // clicked comes from the user and not from setChecked, so the handlers can set and clear
        // boxes without setting each other off.
        connect(define, &QCheckBox::clicked, this, [this, side] { DefineClicked(side); });
        boxes->addWidget(define, side, 0);
        for (int colour = 0; colour < kColours; ++colour) {
            auto* box = MakeControl<QCheckBox>(IDC_COLOUR[side][colour]);
            box->setText(FusionDialogTexts::Pick(run.language, kColourTexts[colour]));
            connect(box, &QCheckBox::clicked, this,
                    [this, side, colour] { ColourClicked(side, colour); });
            boxes->addWidget(box, side, colour + 1);
        }
    }
    layout->addLayout(boxes);

    m_plot = new FusionCurvePlot(this);
    m_plot->setObjectName(ControlId::ObjectName(IDC_PLOT));
    // A released point goes through its edit: the new text raises textChanged, and PointEdited
    // then updates the plot and applies.
    connect(m_plot, &FusionCurvePlot::pointReleased, this, [this](int k, int value) {
        Control<QLineEdit>(IDC_POINT[k])->setText(QString::number(value));
    });
    layout->addWidget(m_plot, 0, Qt::AlignHCenter);

    auto* points = new QGridLayout;
    for (int k = 0; k < kPoints; ++k) {
        QLineEdit* edit = FusionDialogControls::NumberEdit(*this, IDC_POINT[k], kFirstSpin + k,
                                                           FusionCurvePlot::kHighest);
        edit->setMaximumWidth(48);
        connect(edit, &QLineEdit::textChanged, this, [this, k] { PointEdited(k); });
        auto* cell = new QHBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(edit);
        cell->addWidget(Control<QSpinBox>(kFirstSpin + k));
        // Two rows of eight: k = 9 lands in row 1, column 1.
        points->addLayout(cell, k / 8, k % 8);
    }
    layout->addLayout(points);

    // The dialog has no OK: Apply applies, Exit ends it.
    auto* buttons = new QDialogButtonBox;
    auto* apply = MakeControl<QPushButton>(IDC_APPLY);
    // With autoDefault off, Return in a point edit does not press this button.
    apply->setAutoDefault(false);
    buttons->addButton(apply, QDialogButtonBox::ActionRole);
    auto* exit = MakeControl<QPushButton>(IDCANCEL);
    exit->setAutoDefault(false);
    buttons->addButton(exit, QDialogButtonBox::RejectRole);
    connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    FusionDialogTexts::Apply(
        *this, run.language,
        {"Customized Gamma Setting", "手动融合带曲线设置", "手動融合帶曲線設定"},
        {{kChannelLabel, {"Channel:", "通道:", "通道:"}},
         {IDC_APPLY, {"Apply", "应用", "應用"}},
         {IDCANCEL, {"Exit", "退出", "退出"}}});
    ShowChannel();
    connect(channels, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Channels count from 1, so entry 0 is channel 1.
        m_channel = index + 1;
        ShowChannel();
    });
}

void CBCGPDefineGammaDlg::ShowChannel()
{
    // Stays false through LoadRow, which puts back the value it found, so opening the dialog or
    // changing the channel shows the record without applying anything.
    m_ready = false;
    const FusionChannel record = m_run.record(m_channel);
    for (int side = 0; side < kSides; ++side) {
        // curveSide counts from 1: 3 checks the top box, index 2, and 0 checks none.
        Control<QCheckBox>(IDC_DEFINE[side])->setChecked(record.curveSide == side + 1);
        // A stored colour out of range moves to the nearest row, 7 to 3 for blue, so each side
        // ends with exactly one box checked.
        const int colour = std::clamp(record.curveColour[std::size_t(side)], 0, kColours - 1);
        for (int k = 0; k < kColours; ++k) {
            Control<QCheckBox>(IDC_COLOUR[side][k])->setChecked(k == colour);
        }
    }
    const int defined = DefinedSide();
    // With no side defined the left side's white curve is shown, and EnableControls then disables
    // its edits and the plot.
    LoadRow(std::max(defined, 0), defined >= 0 ? ColourOf(defined) : 0);
    EnableControls();
    m_ready = true;
}

void CBCGPDefineGammaDlg::LoadRow(int side, int row)
{
    // Filling the edits can call PointEdited. With m_ready false those calls touch only the plot,
    // and the one Apply at the end sees all sixteen points.
    const bool ready = m_ready;
    m_ready = false;
    const FusionChannel::Curve points =
        m_run.record(m_channel).blendCurves[std::size_t(side)][std::size_t(row)];
    for (int k = 0; k < kPoints; ++k) {
        SizeEdit::Show(Control<QLineEdit>(IDC_POINT[k]), Control<QSpinBox>(kFirstSpin + k),
                       QString::number(points[std::size_t(k)]));
    }
    m_plot->SetPoints(points);
    m_ready = ready;
    // The loaded points are applied once, as typing them would.
    if (m_ready) {
        Apply();
    }
}

void CBCGPDefineGammaDlg::DefineClicked(int side)
{
    if (Control<QCheckBox>(IDC_DEFINE[side])->isChecked()) {
        // The other boxes are cleared before LoadRow, because its Apply takes the first checked
        // side: with left still checked, a click on bottom would be applied to left.
        for (int other = 0; other < kSides; ++other) {
            Control<QCheckBox>(IDC_DEFINE[other])->setChecked(other == side);
        }
        EnableControls();
        LoadRow(side, ColourOf(side));
    } else {
        // Clearing the box applies nothing by itself; m_run gets side -1 when the Apply button is
        // pressed.
        EnableControls();
    }
}

void CBCGPDefineGammaDlg::ColourClicked(int side, int colour)
{
    if (!Control<QCheckBox>(IDC_COLOUR[side][colour])->isChecked()) {
        return;
    }
    for (int other = 0; other < kColours; ++other) {
        Control<QCheckBox>(IDC_COLOUR[side][other])->setChecked(other == colour);
    }
    // Only the defined side's colour boxes are enabled, so side is also what DefinedSide returns,
    // and the Apply in LoadRow names the row just loaded.
    LoadRow(side, colour);
}

void CBCGPDefineGammaDlg::PointEdited(int k)
{
    auto* edit = Control<QLineEdit>(IDC_POINT[k]);
    if (DecimalText::Leading(edit->text()) > FusionCurvePlot::kHighest) {
        // Sets the text again, which brings the dialog back here with 1024.
        edit->setText(QString::number(FusionCurvePlot::kHighest));
        // The nested call has already stored and applied the limit, so going on from here would
        // apply it a second time.
        return;
    }
    // The plot holds the working curve: one point is replaced in a copy, and the whole curve goes
    // back.
    FusionChannel::Curve points = m_plot->Points();
    points[std::size_t(k)] = DecimalText::Leading(edit->text());
    m_plot->SetPoints(points);
    if (m_ready) {
        Apply();
    }
}

void CBCGPDefineGammaDlg::EnableControls()
{
    const int defined = DefinedSide();
    for (int k = 0; k < kPoints; ++k) {
        Control<QLineEdit>(IDC_POINT[k])->setEnabled(defined >= 0);
        Control<QSpinBox>(kFirstSpin + k)->setEnabled(defined >= 0);
    }
    m_plot->setEnabled(defined >= 0);
    for (int side = 0; side < kSides; ++side) {
        for (int colour = 0; colour < kColours; ++colour) {
            Control<QCheckBox>(IDC_COLOUR[side][colour])->setEnabled(side == defined);
        }
    }
}

int CBCGPDefineGammaDlg::DefinedSide() const
{
    for (int side = 0; side < kSides; ++side) {
        if (Control<QCheckBox>(IDC_DEFINE[side])->isChecked()) {
            return side;
        }
    }
    return -1;
}

int CBCGPDefineGammaDlg::ColourOf(int side) const
{
    for (int colour = 0; colour < kColours; ++colour) {
        if (Control<QCheckBox>(IDC_COLOUR[side][colour])->isChecked()) {
            return colour;
        }
    }
    return 0;
}

void CBCGPDefineGammaDlg::Apply()
{
    const int side = DefinedSide();
    m_run.apply(m_channel, side, side >= 0 ? ColourOf(side) : 0, m_plot->Points());
}

void CBCGPDefineGammaDlg::Run(const FusionCurveRun& run, QWidget* parent)
{
    // Nothing is returned, since the changes have already gone through the run's apply when Exit
    // closes the dialog.
    CBCGPDefineGammaDlg dialog(run, parent);
    dialog.exec();
}
