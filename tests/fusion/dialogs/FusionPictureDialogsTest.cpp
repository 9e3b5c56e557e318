/*
 * Drives the blending, curve, bright band and gamut dialogs through their own controls and checks
 * which calls come out of them. A Records plays the controller: a dialog reads a channel from it
 * through the run it is given, and the run's callbacks append a line of text to one shared list,
 * so both the order and the number of calls can be compared. The callbacks hold the records by
 * reference, so each test declares its records before the dialog and they outlive it. Several
 * tests compare the list right after opening or changing the channel, because showing values must
 * not send any.
 */
#include "fusion/dialogs/CBCGPDefineGammaDlg.h"
#include "fusion/dialogs/CFusionBlendConfigDlg.h"
#include "fusion/dialogs/CFusionBrightBandDlg.h"
#include "fusion/dialogs/CFusionGamutCorrectDlg.h"
#include "fusion/dialogs/FusionCurvePlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using FusionValueSpans::BlendField;

// Two channels as the controller would hold them, and every call a dialog makes, as text.
struct Records
{
    // Element 0 is channel 1, since the dialogs count channels from 1.
    std::array<FusionChannel, 2> channels{};
    std::vector<std::string> calls;

    // The reader captures this, so the Records must stay where it is for as long as a run made
    // from it is in use. It returns a copy of the channel, so a dialog can change the stored
    // values only through a callback that writes them.
    FusionPictureRun Run(int language = 0)
    {
        // Channel 1 reads element 0 and channel 2 element 1; a channel of 0 would become a huge
        // index once cast to size_t.
        return {language, 1, 2, [this](int channel) {
                    return channels[std::size_t(channel - 1)];
                }};
    }
    void Note(const std::string& call) { calls.push_back(call); }
};

// Joins the numbers with single spaces, so {1, 0, 999} gives "1 0 999" and an empty list gives an
// empty text.
std::string Of(std::initializer_list<int> values)
{
    std::string text;
    for (const int value : values) {
        // The separator goes in front of a number and only when something precedes it, so no space
        // is left at either end.
        text += (text.empty() ? "" : " ") + std::to_string(value);
    }
    return text;
}

// Builds the blending run on top of the common one. The change callback also stores the held
// value, so the dialog can read back what was kept and show that in place of what was typed.
FusionBlendRun BlendRun(Records& records)
{
    FusionBlendRun run;
    // Assigns the base part alone; the blending callbacks are members of the derived run and are
    // set below.
    static_cast<FusionPictureRun&>(run) = records.Run();
    // A toggle is noted but not stored, so the channel's switch keeps its value in the records.
    run.toggle = [&records](int channel, int side, int width) {
        records.Note("toggle " + Of({channel, side, width}));
    };
    // The value is noted before it is held to its span: a typed 1200 is listed as 1200 while the
    // record keeps 999.
    run.change = [&records](int channel, int side, BlendField field, int value) {
        records.Note("change " + Of({channel, side, int(field), value}));
        // The controller holds a width within 0 to 999.
        BlendValue(records.channels[std::size_t(channel - 1)], side, field) =
            FusionValueSpans::BlendSpan(side, field).Held(value);
    };
    return run;
}

} // namespace

// The channel's values and band switches are shown without a call; a change goes out at once,
// and a width beyond its span shows what the controller kept. Apply and changing the channel
// call nothing.
TEST(FusionBlendDialog, ChangesGoOutAtOnceAndShowingCallsNothing)
{
    // Channel 1 has its left side on and its right side off, so one dialog shows both states;
    // channel 2 gets a different width to tell the two apart.
    Records records;
    records.channels[0].blendLeftOn = true;
    records.channels[0].blendLeftWidth = 100;
    records.channels[1].blendRightWidth = 300;
    CFusionBlendConfigDlg dialog(BlendRun(records));
    auto* leftWidth = dialog.Control<QLineEdit>(CFusionBlendConfigDlg::IDC_WIDTH[0]);
    EXPECT_EQ(leftWidth->text(), QLatin1String("100"));
    EXPECT_TRUE(leftWidth->isEnabled());
    // A width edit is enabled by its own side's switch, and the right one is off.
    EXPECT_FALSE(dialog.Control<QLineEdit>(CFusionBlendConfigDlg::IDC_WIDTH[1])->isEnabled());
    // The button names what a click will do, so the side that is on offers "Close" and the one
    // that is off offers "Open".
    EXPECT_EQ(dialog.Control<QPushButton>(CFusionBlendConfigDlg::IDC_SWITCH[0])->text(),
              QLatin1String("Left Blending Close"));
    EXPECT_EQ(dialog.Control<QPushButton>(CFusionBlendConfigDlg::IDC_SWITCH[1])->text(),
              QLatin1String("Right Blending Open"));

    // setText sends the change at once. The record then holds 999 and the edit is rewritten to it,
    // and the list below shows that this rewriting sends no second change.
    leftWidth->setText(QStringLiteral("1200"));
    EXPECT_EQ(leftWidth->text(), QLatin1String("999"));
    dialog.accept();
    dialog.Control<QPushButton>(CFusionBlendConfigDlg::IDC_SWITCH[0])->click();
    // accept() left no entry between the two, and the toggle carries the kept width 999, not the
    // 1200 that was typed.
    EXPECT_EQ(records.calls, (std::vector<std::string>{"change 1 0 0 1200", "toggle 1 0 999"}));

    // Emptied so that the next check sees just what the channel change causes.
    records.calls.clear();
    dialog.Control<QComboBox>(CFusionBlendConfigDlg::IDC_CHANNEL)->setCurrentIndex(1);
    EXPECT_TRUE(records.calls.empty());
    EXPECT_EQ(dialog.Control<QLineEdit>(CFusionBlendConfigDlg::IDC_WIDTH[1])->text(),
              QLatin1String("300"));
    dialog.Control<QLineEdit>(CFusionBlendConfigDlg::IDC_GAMMA[1])->setText(QStringLiteral("22"));
    // Channel 2, side 1, field 1, value 22: the gamma is field 1, where the width above was field
    // 0.
    EXPECT_EQ(records.calls, std::vector<std::string>{"change 2 1 1 22"});
}

namespace {

// Sixteen different values that do not rise steadily, so a wrong row or a shifted point shows up
// in a comparison.
constexpr FusionChannel::Curve kDrawn = {64,  700, 1024, 0,   300, 400, 500, 600,
                                         650, 701, 800,  850, 900, 950, 999, 1000};

// The text holds just the channel, side and colour, so the points of each apply are kept in a
// second list, the latest at its back.
FusionCurveRun CurveRun(Records& records, std::vector<FusionChannel::Curve>& applied)
{
    FusionCurveRun run;
    static_cast<FusionPictureRun&>(run) = records.Run();
    run.apply = [&records, &applied](int channel, int side, int colour,
                                     const FusionChannel::Curve& points) {
        records.Note("apply " + Of({channel, side, colour}));
        applied.push_back(points);
    };
    return run;
}

} // namespace

// Opened on the right green curve defined by hand, the dialog shows it and calls nothing. A
// typed point above 1024 becomes 1024; a point dragged past the plot's bottom stays on it at 0.
TEST(FusionCurveDialog, TypedAndDraggedPointsStayWithinTheirSpan)
{
    Records records;
    // curveSide counts from 1 while the controls, the curve table and the calls count sides from
    // 0, so 2 here is side 1 below. The colour is an index as it stands.
    records.channels[0].curveSide = 2;
    records.channels[0].curveColour[1] = 2;
    records.channels[0].blendCurves[1][2] = kDrawn;
    std::vector<FusionChannel::Curve> applied;
    CBCGPDefineGammaDlg dialog(CurveRun(records, applied));
    EXPECT_TRUE(dialog.Control<QCheckBox>(CBCGPDefineGammaDlg::IDC_DEFINE[1])->isChecked());
    EXPECT_TRUE(dialog.Control<QCheckBox>(CBCGPDefineGammaDlg::IDC_COLOUR[1][2])->isChecked());
    // The colour boxes of a side that is not checked are disabled.
    EXPECT_FALSE(dialog.Control<QCheckBox>(CBCGPDefineGammaDlg::IDC_COLOUR[0][0])->isEnabled());
    EXPECT_EQ(dialog.Control<QLineEdit>(CBCGPDefineGammaDlg::IDC_POINT[1])->text(),
              QLatin1String("700"));
    EXPECT_TRUE(records.calls.empty());

    auto* third = dialog.Control<QLineEdit>(CBCGPDefineGammaDlg::IDC_POINT[2]);
    third->setText(QStringLiteral("1500"));
    EXPECT_EQ(third->text(), QLatin1String("1024"));
    // Writing 1024 back into the edit must not apply again, so there is exactly one call.
    ASSERT_EQ(records.calls, std::vector<std::string>{"apply 1 1 2"});
    EXPECT_EQ(applied.back()[2], 1024);

    auto* plot = dialog.Control<FusionCurvePlot>(CBCGPDefineGammaDlg::IDC_PLOT);
    // The press has to land on the point to grab it, so its place is asked of the plot.
    const QPoint grabbed = plot->PointAt(5);
    QTest::mousePress(plot, Qt::LeftButton, {}, grabbed);
    // Built by hand so that the move carries the held left button and a position 200 pixels below
    // the plot's edge.
    QMouseEvent below(QEvent::MouseMove, QPointF(grabbed.x(), plot->height() + 200),
                      plot->mapToGlobal(QPointF(grabbed.x(), plot->height() + 200)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the plot has handled the move, so the new value can be read at once.
    QApplication::sendEvent(plot, &below);
    EXPECT_EQ(plot->Points()[5], 0);
    EXPECT_LT(plot->PointAt(5).y(), plot->height());
    EXPECT_EQ(records.calls.size(), 1U) << "a drag applies when released";
    QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(grabbed.x(), plot->height() - 1));
    EXPECT_EQ(dialog.Control<QLineEdit>(CBCGPDefineGammaDlg::IDC_POINT[5])->text(),
              QLatin1String("0"));
    ASSERT_EQ(records.calls.size(), 2U);
    EXPECT_EQ(applied.back()[5], 0);
    // The drag changed point 5 alone; point 1 still has its drawn value.
    EXPECT_EQ(applied.back()[1], 700);

    // Press and release with no move between them: the release position itself sets the point, and
    // above the top edge it is held at 1024.
    QTest::mousePress(plot, Qt::LeftButton, {}, plot->PointAt(6));
    QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(plot->PointAt(6).x(), -50));
    EXPECT_EQ(applied.back()[6], 1024);
}

// Checking a side unchecks the others and loads its row; with no side checked the points and the
// plot are disabled, and Apply sends the record alone.
TEST(FusionCurveDialog, OneSideAtATimeAndApplyWithoutOne)
{
    // The drawn curve lies on side 3, colour 0, and no side is chosen, so the dialog opens with
    // none checked.
    Records records;
    records.channels[0].blendCurves[3][0] = kDrawn;
    std::vector<FusionChannel::Curve> applied;
    CBCGPDefineGammaDlg dialog(CurveRun(records, applied));
    EXPECT_FALSE(dialog.Control<QWidget>(CBCGPDefineGammaDlg::IDC_PLOT)->isEnabled());
    dialog.Control<QPushButton>(CBCGPDefineGammaDlg::IDC_APPLY)->click();
    // A side of -1 tells the controller that no side is checked.
    EXPECT_EQ(records.calls, std::vector<std::string>{"apply 1 -1 0"});

    dialog.Control<QCheckBox>(CBCGPDefineGammaDlg::IDC_DEFINE[0])->click();
    dialog.Control<QCheckBox>(CBCGPDefineGammaDlg::IDC_DEFINE[3])->click();
    EXPECT_FALSE(dialog.Control<QCheckBox>(CBCGPDefineGammaDlg::IDC_DEFINE[0])->isChecked());
    EXPECT_TRUE(dialog.Control<QWidget>(CBCGPDefineGammaDlg::IDC_PLOT)->isEnabled());
    // Just the last call is compared, so the number of calls the two clicks make is left open.
    EXPECT_EQ(records.calls.back(), "apply 1 3 0");
    EXPECT_EQ(applied.back(), kDrawn);
    EXPECT_EQ(dialog.Control<QLineEdit>(CBCGPDefineGammaDlg::IDC_POINT[15])->text(),
              QLatin1String("1000"));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Customized Gamma Setting"));
}

// Apply hands over the eight values; changing the channel only shows its values.
TEST(FusionBrightBandDialog, ApplyHandsOverTheValues)
{
    Records records;
    // Channel 2's seven band values differ from one another; its threshold keeps the default.
    records.channels[1].brightBand = {1, 2, 3, 4, 5, 6, 7};
    FusionBrightBandRun run;
    static_cast<FusionPictureRun&>(run) = records.Run(1);
    // Notes the first, middle and last band values and the threshold, enough to show that the
    // order is kept.
    run.apply = [&records](int channel, const std::array<int, 7>& band, int threshold) {
        records.Note("apply " + Of({channel, band[0], band[3], band[6], threshold}));
    };
    CFusionBrightBandDlg dialog(run);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("暗场补偿"));
    // The eighth edit is the threshold, after the seven band values, and a fresh channel holds 8
    // there.
    EXPECT_EQ(dialog.Control<QLineEdit>(CFusionBrightBandDlg::IDC_VALUE[7])->text(),
              QLatin1String("8"));
    dialog.Control<QComboBox>(CFusionBrightBandDlg::IDC_CHANNEL)->setCurrentIndex(1);
    EXPECT_TRUE(records.calls.empty());
    EXPECT_EQ(dialog.Control<QLineEdit>(CFusionBrightBandDlg::IDC_VALUE[3])->text(),
              QLatin1String("4"));
    dialog.Control<QLineEdit>(CFusionBrightBandDlg::IDC_VALUE[0])->setText(QStringLiteral("40"));
    dialog.accept();
    // Channel 2 with the typed 40, then the untouched 4 and 7, then the threshold 8.
    EXPECT_EQ(records.calls, std::vector<std::string>{"apply 2 40 4 7 8"});
}

// The sliders run over the level's bounds with the upper one at the top: released there, the
// entry is the upper bound. A new gradation goes to the run and moves the bounds.
TEST(FusionGamutDialog, TheSlidersFollowTheLevel)
{
    Records records;
    // Level 2 runs from 160 to 224, and the entry shown at opening, 192, lies halfway.
    records.channels[0].gradationIndex = 2;
    FusionGamutRun run;
    static_cast<FusionPictureRun&>(run) = records.Run();
    run.setRamp = [&records](int channel, int level, int colour, int value) {
        records.Note("ramp " + Of({channel, level, colour, value}));
    };
    run.apply = [&records](int channel) {
        records.Note("apply " + Of({channel}));
    };
    run.setGradation = [&records](int level) {
        records.Note("gradation " + Of({level}));
    };
    run.setUseTestPattern = [&records](bool on) {
        records.Note("pattern " + Of({int(on)}));
    };
    CFusionGamutCorrectDlg dialog(run);
    auto* red = dialog.Control<QSlider>(CFusionGamutCorrectDlg::IDC_SLIDER[0]);
    EXPECT_EQ(red->minimum(), 160);
    EXPECT_EQ(red->maximum(), 224);
    EXPECT_EQ(dialog.Control<QLineEdit>(CFusionGamutCorrectDlg::IDC_VALUE[0])->text(),
              QLatin1String("192"));
    // The slider runs opposite to the entry: its lowest value, 160, stands for the upper bound,
    // 224.
    red->setValue(red->minimum());
    // setValue does not emit sliderReleased, so the test emits it as if the user had let go.
    emit red->sliderReleased();
    EXPECT_EQ(dialog.Control<QLineEdit>(CFusionGamutCorrectDlg::IDC_VALUE[0])->text(),
              QLatin1String("224"));
    // Choosing level 7 moves the bounds to 0 and 64.
    dialog.Control<QComboBox>(CFusionGamutCorrectDlg::IDC_GRADATION)->setCurrentIndex(7);
    EXPECT_EQ(dialog.Control<QLabel>(CFusionGamutCorrectDlg::IDC_UPPER)->text(),
              QLatin1String("64"));
    EXPECT_EQ(dialog.Control<QLabel>(CFusionGamutCorrectDlg::IDC_LOWER)->text(),
              QLatin1String("0"));
    dialog.Control<QCheckBox>(CFusionGamutCorrectDlg::IDC_USE_TEST_PATTERN)->click();
    dialog.accept();
    // The ramp call names channel 1, level 2, colour 0 and the entry 224, not the slider's own
    // 160.
    EXPECT_EQ(records.calls,
              (std::vector<std::string>{"ramp 1 2 0 224", "gradation 7", "pattern 1", "apply 1"}));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Gamut Correction "));
}
