/*
 * Checks the input format, rotation, device options and store progress dialogs by working their
 * controls and reading back what they hold or hand over. The first three are given plain values
 * and compared as whole structures, so a field that changes by accident fails the test too. The
 * progress dialog runs against a real push worker on an in-memory link, and its end is seen only
 * while the event loop runs.
 */
#include "SpinEventLoop.h"
#include "fusion/FusionPushWorker.h"
#include "fusion/FusionStoreProgress.h"
#include "fusion/dialogs/CBCGPFusionIFormatDlg.h"
#include "fusion/dialogs/CFusionDeviceIDDlg.h"
#include "fusion/dialogs/CFusionProgressDlg.h"
#include "fusion/dialogs/CFusionRotatedConfigDlg.h"
#include "link/transport/MemoryLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <vector>

// Opened with the size following the signal, the size edits and their up-downs are disabled;
// clearing the box enables them at once. The 3D list works only while 3D is on. What the controls
// hold comes back as it stands.
TEST(FusionInputFormatDialog, TheSizeAnd3DControlsFollowTheirChecks)
{
    // Starts with the size following the signal and 3D off, the state in which both groups of
    // controls are disabled.
    CBCGPFusionIFormatDlg dialog(
        0, {true, QStringLiteral("1920"), QStringLiteral("1080"), false, 3, 2});
    const int sizeControls[] = {
        CBCGPFusionIFormatDlg::IDC_ACTIVE_WIDTH, CBCGPFusionIFormatDlg::IDC_ACTIVE_HEIGHT,
        CBCGPFusionIFormatDlg::IDC_WIDTH_SPIN, CBCGPFusionIFormatDlg::IDC_HEIGHT_SPIN};
    for (const int id : sizeControls) {
        EXPECT_FALSE(dialog.Control<QWidget>(id)->isEnabled()) << id;
    }
    EXPECT_FALSE(dialog.Control<QWidget>(CBCGPFusionIFormatDlg::IDC_3D_LIST)->isEnabled());
    // Each click flips its box: the automatic size goes off and 3D goes on, and both groups become
    // enabled.
    dialog.Control<QCheckBox>(CBCGPFusionIFormatDlg::IDC_AUTO_FORMAT)->click();
    dialog.Control<QCheckBox>(CBCGPFusionIFormatDlg::IDC_3D_FORMAT)->click();
    for (const int id : sizeControls) {
        EXPECT_TRUE(dialog.Control<QWidget>(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(dialog.Control<QWidget>(CBCGPFusionIFormatDlg::IDC_3D_LIST)->isEnabled());
    EXPECT_EQ(dialog.Control<QSpinBox>(CBCGPFusionIFormatDlg::IDC_WIDTH_SPIN)->maximum(), 5000);
    EXPECT_EQ(dialog.Control<QSpinBox>(CBCGPFusionIFormatDlg::IDC_HEIGHT_SPIN)->maximum(), 2000);
    // The up-down works on the edit's number, so one step turns the width 1920 into 1921 and
    // leaves the height alone.
    dialog.Control<QSpinBox>(CBCGPFusionIFormatDlg::IDC_WIDTH_SPIN)->stepUp();
    // The list choices 3 and 2 come back as given, although the 3D list was disabled at the start.
    EXPECT_EQ(dialog.Format(), (FusionInputFormat{false, QStringLiteral("1921"),
                                                  QStringLiteral("1080"), true, 3, 2}));
    EXPECT_EQ(dialog.Control<QComboBox>(CBCGPFusionIFormatDlg::IDC_PROJECTION_LIST)->itemText(2),
              QLatin1String("3 x N"));
}

TEST(FusionInputFormatDialog, ShowsItsOwnTextsOfTheLanguage)
{
    // The default format will do, since just the texts are compared.
    const CBCGPFusionIFormatDlg english(0, {});
    const CBCGPFusionIFormatDlg chinese(1, {});
    EXPECT_EQ(english.windowTitle(), QLatin1String("System Setting"));
    EXPECT_EQ(chinese.windowTitle(), QStringLiteral("系统设置"));
    EXPECT_EQ(chinese.Control<QCheckBox>(CBCGPFusionIFormatDlg::IDC_AUTO_FORMAT)->text(),
              QStringLiteral("自动分辨率"));
    EXPECT_EQ(english.Control<QComboBox>(CBCGPFusionIFormatDlg::IDC_3D_LIST)->itemText(2),
              QLatin1String("left-right seperate"));
    EXPECT_EQ(chinese.Control<QComboBox>(CBCGPFusionIFormatDlg::IDC_3D_LIST)->itemText(4),
              QStringLiteral("隔列合成"));
}

// Apply hands the edits' values to the controller and leaves the dialog open; Exit ends it. The
// edits keep what is typed beyond the up-downs' ranges: the controller bounds it.
TEST(FusionRotationDialog, ApplyKeepsTheDialogOpenAndExitEndsIt)
{
    std::vector<FusionRotationValues> applied;
    // The language is 1, so Chinese texts are expected. The callback starts empty and is set on
    // the next line.
    FusionRotationRun run{1, 2, {QStringLiteral("-30"), 50, 10, 20, 600, 340}, {}};
    run.apply = [&applied](const FusionRotationValues& values) {
        applied.push_back(values);
    };
    CFusionRotatedConfigDlg dialog(run);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("旋转设置"));
    EXPECT_EQ(dialog.Control<QPushButton>(IdDialog::IDOK)->text(), QStringLiteral("应用"));
    EXPECT_EQ(dialog.Control<QGroupBox>(CFusionRotatedConfigDlg::IDC_CROP_GROUP)->title(),
              QStringLiteral("剪切设置"));
    // Before any edit, the values read from the controls equal the ones put in.
    EXPECT_EQ(dialog.Values(), run.values);
    // The angle is handed over as text, so 400 passes unchanged; the zoom is a number, and "x"
    // comes out as 0.
    dialog.Control<QLineEdit>(CFusionRotatedConfigDlg::IDC_ANGLE)->setText(QStringLiteral("400"));
    dialog.Control<QLineEdit>(CFusionRotatedConfigDlg::IDC_ZOOM)->setText(QStringLiteral("x"));
    // Shown first, because a dialog that was never shown would count as not visible and the checks
    // below would prove nothing.
    dialog.show();
    dialog.Control<QPushButton>(IdDialog::IDOK)->click();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], (FusionRotationValues{QStringLiteral("400"), 0, 10, 20, 600, 340}));
    EXPECT_TRUE(dialog.isVisible());
    dialog.Control<QPushButton>(IdDialog::IDCANCEL)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Exit hands nothing over, so the one call from Apply is still the only one.
    EXPECT_EQ(applied.size(), 1u);
}

// The device options dialog shows the switches it is given and gives back what it holds; its
// buttons read "Apply" and "Exit".
TEST(FusionDeviceOptionsDialog, GivesBackTheNumbersAndSwitches)
{
    // The switches are a mixed pattern, so two boxes wired the wrong way round are likely to show.
    const FusionDeviceSwitches given{QStringLiteral("3"),
                                     QStringLiteral("1000"),
                                     {false, true, false, false, true, false, true}};
    CFusionDeviceIDDlg dialog(0, given);
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Advanced Setting"));
    EXPECT_EQ(dialog.Control<QPushButton>(IdDialog::IDCANCEL)->text(), QLatin1String("Exit"));
    EXPECT_EQ(dialog.Control<QCheckBox>(1203)->text(),
              QLatin1String("Close adaptive input resolution"));
    EXPECT_EQ(dialog.Switches(), given);
    // This box is switch 0, which goes from off to on.
    dialog.Control<QCheckBox>(1059)->click();
    // One step down takes the start delay from 1000 to 999; nothing else may differ from what was
    // given.
    dialog.Control<QSpinBox>(1125)->stepDown();
    FusionDeviceSwitches changed = given;
    changed.switches[0] = true;
    changed.startDelay = QStringLiteral("999");
    EXPECT_EQ(dialog.Switches(), changed);
    const CFusionDeviceIDDlg chinese(1, given);
    EXPECT_EQ(chinese.Control<QLabel>(1154)->text(), QStringLiteral("起始通道设置:"));
}

// The progress window follows the store and closes once it has ended; closing it early fills the
// bar.
TEST(FusionProgressDialog, FollowsTheStoreAndClosesAtItsEnd)
{
    // The owner given to the link points at this object, so it is declared first and destroyed
    // last.
    QObject context;
    MemoryLink link(LinkPath::Network);
    // The test goes on only when Open reports nothing, as the push below needs an open link.
    ASSERT_FALSE(link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
    FusionPushWorker worker;
    // Made before the push, so that it is in place when the store ends; the push below uses the
    // same number 1.
    FusionStoreProgress progress(worker, 1);
    CFusionProgressDlg dialog(progress);
    dialog.show();
    auto* bar = dialog.Control<QProgressBar>(CFusionProgressDlg::IDC_PROGRESS);
    // Each tick moves the bar by one, so two ticks make 2 of 100.
    progress.Tick();
    progress.Tick();
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->maximum(), 100);
    worker.Push(DeviceLinkRef{&link}, 1, {{QByteArray(180, '\0'), {}}});
    // The end of the store reaches the dialog through events, so the loop has to run until the
    // window is gone.
    EXPECT_TRUE(SpinEventLoop([&] { return !dialog.isVisible(); }));
    // The bar goes to the full 100 at the end, however few ticks came before.
    EXPECT_EQ(bar->value(), 100);

    // Nothing is pushed for number 2, so closing the window is what brings the position to 100.
    FusionStoreProgress second(worker, 2);
    CFusionProgressDlg early(second);
    early.show();
    early.close();
    EXPECT_EQ(second.Position(), 100);
}
