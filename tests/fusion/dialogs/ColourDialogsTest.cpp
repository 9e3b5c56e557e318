/*
 * Drives the colour dialogs from menu command to wire: a test sets the device kind or model code,
 * queues what a user would do, and runs the command, which opens the dialog over the rig's
 * settings. The results are then read in three places: the frames the simulated device received,
 * the colours kept in the settings stack or the wall's screen layout, and the message boxes
 * recorded. SetUp starts the simulator but opens no link, so a test that expects frames calls
 * Connect first, and one that leaves it out runs against a closed link.
 */
#include "../../screens/dialogs/ScreenDialogFixture.h"
#include "../../settings/SettingsRig.h"
#include "fusion/dialogs/CBCGPSetColorDlg.h"
#include "fusion/dialogs/CBCGPSetColorTemperatureDlg.h"
#include "fusion/dialogs/CBCGPSpliceColorGroupDlg.h"
#include "fusion/dialogs/CGridCtrlColorGroupDlg.h"
#include "fusion/dialogs/ColourAdjustDialog.h"
#include "models/ScreenLayout.h"
#include "settings/ColourCommands.h"
#include "shell/language/ControlId.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Controls are found by the object name made from their numeric id. T has to be the control's
// class or a base of it, or findChild gives null.
template <class T>
T* ControlOf(QWidget* dialog, int id)
{
    return dialog->findChild<T*>(ControlId::ObjectName(id));
}

QLineEdit* Edit(QWidget* dialog, int id)
{
    return ControlOf<QLineEdit>(dialog, id);
}

// Looking for the base class lets one helper press push buttons and toggle check boxes alike.
void Click(QWidget* dialog, int id)
{
    ControlOf<QAbstractButton>(dialog, id)->click();
}

// The Bright and Color temperature commands with the program's colour dialogs, on the shipped
// language files, and the simulated device on loopback.
class ColourDialogsTest : public testing::Test
{
protected:
    ColourDialogsTest()
        : frame({}), rig(FrameEnvironment(frame)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), &context, Dialogs())
    {}

    // Both dialogs run without a parent widget; the group dialog gives no result back, while the
    // adjust dialog's result goes on to the commands.
    static ColourDialogs Dialogs()
    {
        ColourDialogs dialogs;
        dialogs.adjust = [](const ColourDialogInput& input) {
            return ColourAdjustDialog::Run(input, nullptr);
        };
        dialogs.group = [](const ColourGroupDialogInput& input) {
            CBCGPSpliceColorGroupDlg::Run(input, nullptr);
        };
        return dialogs;
    }

    void SetUp() override
    {
        const QFile shipped(ShippedResource(QStringLiteral("Languages/English.ini")));
        // The language file has to be in the test's own folder before LoadLanguage reads it, since
        // the tests compare window titles and tab texts.
        ASSERT_TRUE(
            QFile::copy(shipped.fileName(), folder.Path(QStringLiteral("Languages/English.ini"))));
        rig.session.Device().LoadLanguage();
        ASSERT_TRUE(device.ListenUdp());
    }

    void Connect() { ASSERT_TRUE(rig.OpenLink(device)); }
    const OutputColours& Colours() { return rig.stack.outputColours; }
    DeviceProfile& Profile() { return rig.session.Profile(); }
    void Run(int command, std::function<void(QWidget*)> act)
    {
        // The action is queued before the command because the command opens a modal dialog; the
        // action itself must end that dialog with accept or reject.
        OnNextModal(std::move(act));
        rig.session.Device().OnCommand(command);
    }

    // A splicer wall of groups of rows x columns screens, every colour 128, on wall 1.
    void MakeWall(ModelCode model, std::initializer_list<std::pair<int, int>> sizes)
    {
        Profile().SetDeviceKind(DeviceKind::Separation);
        Profile().SetModelCode(model);
        WallState& wall = rig.session.Wall();
        wall.m_screenGroupCount = int(sizes.size());
        wall.m_screenLayout.currentWall = 1;
        std::size_t g = 0;
        // Sizes are kept as text, one entry per group: {{2, 2}, {1, 3}} gives group 0 the texts
        // "2" and "2", and group 1 the texts "1" and "3".
        for (const auto& [rows, columns] : sizes) {
            wall.m_screenGroups[g].rowCountText = QString::number(rows);
            wall.m_screenGroups[g++].columnCountText = QString::number(columns);
        }
        ScreenLayout& layout = wall.m_screenLayout;
        // The fill covers the whole of each table, also the cells past the last screen of the
        // wall.
        for (auto* texts : {&layout.cellRedTexts, &layout.cellGreenTexts, &layout.cellBlueTexts}) {
            texts->fill(QStringLiteral("128"));
        }
    }

    // Members are built in this order and destroyed in reverse: the rig needs the frame, and the
    // commands, which use the rig and context, come last and go first.
    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SettingsFrame frame;
    SessionRig rig;
    QObject context;
    ColourCommands commands;
};

// Apply sends what changed since the last Apply; Cancel leaves the view holding what the device
// was given.
TEST_F(ColourDialogsTest, BrightnessContrastAppliesTheChangesAndCancelKeepsThem)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    Profile().SetModelCode(9);
    QStringList shown;
    Run(ColourCommands::ID_BRIGHTNESS, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Brightness Contrast Control"));
        EXPECT_TRUE(ControlOf<QCheckBox>(dialog, 1074)->isChecked());
        EXPECT_FALSE(Edit(dialog, 1080)->isEnabled());
        Click(dialog, 1074); // contrast Sync off
        // Out of range on purpose: the edit cuts 300 to 255, the first value in shown.
        Edit(dialog, 1072)->setText(QStringLiteral("300"));
        shown << Edit(dialog, 1072)->text();
        Edit(dialog, 1072)->setText(QStringLiteral("200"));
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        // With Sync on again, 50 typed in 1083 also lands in 1080 and 1072, and the next Apply
        // sends it as a single frame.
        Click(dialog, 1074);
        Edit(dialog, 1083)->setText(QStringLiteral("50"));
        shown << Edit(dialog, 1080)->text() << Edit(dialog, 1072)->text();
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        Click(dialog, ColourAdjustDialog::IDC_APPLY); // nothing changed since
        // Default only resets the edits to 128. The dialog is then cancelled without an Apply, so
        // the stored contrast stays at the 50 last sent.
        Click(dialog, ColourAdjustDialog::IDC_DEFAULT);
        shown << Edit(dialog, 1083)->text() << Edit(dialog, 1072)->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(shown, (QStringList{"255", "50", "50", "128", "128"}));
    // The byte before 0D 0A is the low byte of the sum of those ahead of it: E9 + 06 + 20 + C8 +
    // 00 = 1D7, so D7. C8 is the 200 and 32 the 50 that were applied.
    EXPECT_EQ(FramesAfter(device, 2),
              (QStringList{"E9 06 20 C8 00 D7 0D 0A", "E9 02 21 32 00 3E 0D 0A"}));
    ASSERT_TRUE(Delivered(rig.session, device, ColourCommands::kPauseMs));
    // The third Apply and the Default must not have added a frame.
    EXPECT_EQ(device.Frames().size(), 2U);
    const OutputColour& colour = Colours().Colour(0);
    EXPECT_EQ(
        (std::array<int, 6>{colour[0], colour[1], colour[2], colour[3], colour[4], colour[5]}),
        (std::array<int, 6>{128, 128, 128, 50, 50, 50}));
}

// Each ID keeps what was typed for it; Apply and OK send the chosen ID's long frame.
TEST_F(ColourDialogsTest, TwoIdDialogsKeepEachIdsValues)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    Profile().SetModelCode(13);
    QStringList shown;
    // Listed in the order the long frame carries them, so the values 100, 110 to 150 appear there
    // as 64 6E 78 82 8C 96.
    const std::array<int, 6> edits = {1068, 1069, 1070, 1083, 1080, 1072};
    Run(ColourCommands::ID_BRIGHTNESS, [&](QWidget* dialog) {
        auto* id = ControlOf<QComboBox>(dialog, ColourAdjustDialog::IDC_ID);
        // Both Sync boxes go off, or an edit would spread to its neighbours and the six values
        // could not differ.
        Click(dialog, 1059);
        Click(dialog, 1074);
        Edit(dialog, 1068)->setText(QStringLiteral("7"));
        id->setCurrentIndex(1);
        shown << Edit(dialog, 1068)->text();
        for (std::size_t c = 0; c < edits.size(); ++c) {
            Edit(dialog, edits[c])->setText(QString::number(100 + 10 * int(c)));
        }
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        id->setCurrentIndex(0);
        shown << Edit(dialog, 1068)->text();
        // Back to the second ID, so that accept sends that one's values; the frame is therefore
        // the same as the one from Apply.
        id->setCurrentIndex(1);
        shown << Edit(dialog, 1072)->text();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(shown, (QStringList{"128", "7", "150"}));
    // The fourth byte is the length of the whole frame: 0E for 14 bytes here, 0B for the 11 of the
    // temperature frame below.
    EXPECT_EQ(FramesAfter(device, 2), (QStringList{"EA 01 67 0E 09 64 6E 78 82 8C 96 57 0D 0A",
                                                   "EA 01 67 0E 09 64 6E 78 82 8C 96 57 0D 0A"}));
    // The 7 typed for the first ID is kept on accept although neither frame carried it.
    EXPECT_EQ(Colours().Colour(0)[0], 7);
    EXPECT_EQ(Colours().Colour(1)[5], 150);

    Profile().SetModelCode(28);
    Run(ColourCommands::ID_COLOR_TEMPERATURE, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Color Temperature"));
        ControlOf<QComboBox>(dialog, ColourAdjustDialog::IDC_ID)->setCurrentIndex(1);
        Click(dialog, 1059); // Sync off: the three gains differ
        Edit(dialog, 1068)->setText(QStringLiteral("200"));
        Edit(dialog, 1069)->setText(QStringLiteral("100"));
        Edit(dialog, 1070)->setText(QStringLiteral("50"));
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        static_cast<QDialog*>(dialog)->reject();
    });
    // The simulator's frames add up over the test, so this is the third and the last one is the
    // new one. C8 64 32 are the gains 200, 100 and 50.
    EXPECT_EQ(FramesAfter(device, 3).back(), QStringLiteral("EA 01 5F 0B 09 C8 64 32 BC 0D 0A"));

    Run(ColourCommands::ID_BRIGHTNESS, [&](QWidget* dialog) {
        // This model has narrower ranges: 30 is cut to 24 here and 101 to 100 below, which the
        // frame carries as 18 and 64.
        Edit(dialog, 1083)->setText(QStringLiteral("30"));
        shown << Edit(dialog, 1083)->text();
        Edit(dialog, 1068)->setText(QStringLiteral("101"));
        shown << Edit(dialog, 1068)->text();
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(shown.mid(3), (QStringList{"24", "100"}));
    EXPECT_EQ(FramesAfter(device, 4).back(), QStringLiteral("EA 00 67 0C 09 64 32 32 18 46 0D 0A"));
}

// The 301 takes every value in one long frame at each Apply, changed or not.
TEST_F(ColourDialogsTest, Model301AppliesItsLongFrameAndCancelKeepsWhatWentOut)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    Profile().SetModelCode(10);
    Run(ColourCommands::ID_BRIGHTNESS, [&](QWidget* dialog) {
        // Nothing has been edited yet, and still a frame with six times 80 (128) must go out.
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        Click(dialog, 1059);
        // The third edit is the third value in the frame, so only that byte turns from 80 to 01
        // and the sum byte moves from 5F to E0.
        Edit(dialog, 1070)->setText(QStringLiteral("1"));
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(FramesAfter(device, 2), (QStringList{"EA 01 67 0D 80 80 80 80 80 80 5F 0D 0A",
                                                   "EA 01 67 0D 80 80 01 80 80 80 E0 0D 0A"}));
    EXPECT_EQ(Colours().Colour(0)[2], 1);
}

// With the link down Apply says so and marks nothing as applied: Cancel keeps the old values.
TEST_F(ColourDialogsTest, ApplyOnAClosedLinkSaysSoAndMarksNothing)
{
    // No Connect here: the link stays closed for the whole test.
    Profile().SetModelCode(9);
    Run(ColourCommands::ID_BRIGHTNESS, [&](QWidget* dialog) {
        Click(dialog, 1059);
        Edit(dialog, 1069)->setText(QStringLiteral("90"));
        Click(dialog, ColourAdjustDialog::IDC_APPLY);
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("NetConnectStateText")});
    // The edited 90 was never marked as applied, so after Cancel the old 128 is what remains.
    EXPECT_EQ(Colours().Colour(0)[1], 128);
    EXPECT_TRUE(device.Frames().empty());
}

// Adds access to the per-group grids of the splicer dialog. The cast in GridOf holds only for the
// dialog that a wall made by MakeWall opens.
class ColourGroupDialogTest : public ColourDialogsTest
{
protected:
    static QTableWidget* GridOf(QWidget* dialog, int group)
    {
        return static_cast<CBCGPSpliceColorGroupDlg*>(dialog)->Page(group)->Grid();
    }
    static void ClickCell(QTableWidget* grid, int row, int column)
    {
        // The click goes to viewport coordinates, so the cell must be scrolled into view first or
        // the click would miss it.
        grid->scrollToItem(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, column)).center());
    }
};

TEST_F(ColourGroupDialogTest, EditsSetTheSelectedScreenOrTheSyncedScreens)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    MakeWall(101, {{2, 2}, {1, 3}, {2, 2}});
    // The dialog opens on the current wall's tab: wall 2, counted from 1, is tab index 1.
    rig.session.Wall().m_screenLayout.currentWall = 2;
    QStringList seen;
    Run(ColourCommands::ID_BRIGHTNESS, [&](QWidget* dialog) {
        auto* tabs = ControlOf<QTabWidget>(dialog, CBCGPSpliceColorGroupDlg::IDC_TABS);
        seen << QString::number(tabs->count()) << tabs->tabText(2)
             << QString::number(tabs->currentIndex());
        EXPECT_FALSE(Edit(dialog, 1070)->isEnabled()) << "no cell, no sync";
        ClickCell(GridOf(dialog, 1), 0, 2);
        EXPECT_TRUE(Edit(dialog, 1070)->isEnabled());
        Edit(dialog, 1070)->setText(QStringLiteral("100"));
        seen << GridOf(dialog, 1)->item(0, 2)->text();
        // The refused value puts the edit back to 100 and sends no frame.
        Edit(dialog, 1070)->setText(QStringLiteral("256")); // beyond the 101's 255
        seen << Edit(dialog, 1070)->text();
        tabs->setCurrentIndex(0);
        // Sync all makes the group box pointless and disables it; Sync RGB leaves the red edit to
        // lead and disables 1083.
        Click(dialog, CBCGPSpliceColorGroupDlg::IDC_SYNC_ALL);
        Click(dialog, CBCGPSpliceColorGroupDlg::IDC_SYNC_RGB);
        EXPECT_FALSE(
            ControlOf<QCheckBox>(dialog, CBCGPSpliceColorGroupDlg::IDC_SYNC_GROUP)->isEnabled());
        EXPECT_FALSE(Edit(dialog, 1083)->isEnabled());
        Edit(dialog, 1070)->setText(QStringLiteral("100"));
        // Row 1, column 1 of a 2 x 2 group is its screen 4. It lies on another tab than the edit,
        // which shows that the change reached the other groups too.
        seen << Edit(dialog, 1083)->text() << GridOf(dialog, 2)->item(1, 1)->text();
        static_cast<QDialog*>(dialog)->accept();
    });
    // The screen number in the frame runs on across groups: group 1 has 4 screens, so screen 3 of
    // group 2 is 4 + 3 - 1 = 6, counted from 0.
    EXPECT_EQ(seen, (QStringList{"3", "Wall 3", "1", "Screen 3\nR:100 G:128 B:128", "100", "100",
                                 "Screen 4\nR:100 G:100 B:100"}));
    // Screen 3 of group 2 is screen 6; the sync-all change names screen 0.
    EXPECT_EQ(FramesAfter(device, 2),
              (QStringList{"E9 01 20 06 64 74 0D 0A", "E9 17 20 00 64 84 0D 0A"}));
    ASSERT_TRUE(Delivered(rig.session, device));
    EXPECT_EQ(device.Frames().size(), 2U) << "a refused value, a tab and a sync box send nothing";
    const ScreenLayout& layout = rig.session.Wall().m_screenLayout;
    EXPECT_TRUE(layout.syncAllBrightness && layout.syncRgb);
    // The wall has only 4 + 3 + 4 = 11 screens; a synced change is also written to cells far
    // beyond them.
    EXPECT_EQ(layout.cellBlueTexts[255], QStringLiteral("100"));
}

TEST_F(ColourGroupDialogTest, ClosedLinkOrAGroupCodedScreenChangesNothing)
{
    // The first group's 10 x 20 = 200 screens take numbers 0 to 199, which pushes the second group
    // to start at 200. The link is left closed.
    MakeWall(102, {{10, 20}, {2, 4}});
    QStringList seen;
    Run(ColourCommands::ID_BRIGHTNESS, [&](QWidget* dialog) {
        ClickCell(GridOf(dialog, 0), 0, 1);
        Edit(dialog, 1083)->setText(QStringLiteral("90"));
        // This dialog sends on the edit itself, without an Apply, so the failure shows at once:
        // the edit and the cell are back at 128.
        seen << Edit(dialog, 1083)->text() << GridOf(dialog, 0)->item(0, 1)->text();
        // Screen 1 of group 2 is screen 200, which reads as group code C8.
        ControlOf<QTabWidget>(dialog, CBCGPSpliceColorGroupDlg::IDC_TABS)->setCurrentIndex(1);
        ClickCell(GridOf(dialog, 1), 0, 0);
        // The edit stays disabled for this selected screen, since its number would be taken for a
        // group; Sync group then opens it.
        seen << QString::number(Edit(dialog, 1070)->isEnabled());
        Click(dialog, CBCGPSpliceColorGroupDlg::IDC_SYNC_GROUP);
        seen << QString::number(Edit(dialog, 1070)->isEnabled());
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(seen, (QStringList{"128", "Screen 2\nR:128 G:128 B:128", "0", "1"}));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("NetConnectStateText")});
    EXPECT_EQ(rig.session.Wall().m_screenLayout.cellGreenTexts[1], QStringLiteral("128"));
    // The sync box is kept even though the dialog was cancelled.
    EXPECT_TRUE(rig.session.Wall().m_screenLayout.syncGroupBrightness);
}

// Each dialog class names a form kind and a resource id separately; looking up the kind must lead
// to that same id. No dialog is opened, so no fixture is needed.
TEST(ColourDialogForms, DialogsAreTheirFormsResources)
{
    EXPECT_EQ(ColourFormOf(CBCGPSetColorDlg::kKind).resource, CBCGPSetColorDlg::IDD);
    EXPECT_EQ(ColourFormOf(CBCGPSetColorTemperatureDlg::kKind).resource,
              CBCGPSetColorTemperatureDlg::IDD);
}

} // namespace
