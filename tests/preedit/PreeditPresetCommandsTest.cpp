/*
 * Checks saving, loading and renaming numbered presets and placing OSD pictures, with callbacks in
 * place of the dialogs and the preset tree. The callbacks hand out the fixture's members and note
 * what they were shown; a test sets the members, calls a command and inspects the pane, the
 * labels, the messages and the ini file. Presets are stored under the application folder, so a
 * second pane given the same folder can read them. Preset numbers count from 1, tree rows from 0.
 */
#include "preedit/PreeditPresetCommands.h"

#include "PaneRig.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "models/DeviceConfigInfo.h"
#include "scenes/OsdItemSettings.h"
#include "scenes/SceneData.h"
#include "scenes/SettingRecords.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The preset tree with its root labels, and dialogs that answer as the test says and note what
// they were shown.
class PresetRig : public testing::Test
{
protected:
    PresetRig()
    {
        // The save command fills %s with the preset number. The text is in place before the
        // language is chosen.
        rig.folder.Write(QStringLiteral("Languages/English.ini"),
                         "[MessageText]\nUseModeSaveSText=User mode %s saved!\n");
        rig.pane.SetLanguage(0);
        // The callbacks read the members at the time of the call, so a test can change them after
        // construction.
        host.tree.labels = [this] {
            return labels;
        };
        host.tree.selected = [this] {
            return selected;
        };
        host.tree.setLabel = [this](int index, const QString& label) {
            labels[index] = label;
        };
        // Load and save share this answer; an empty `chosen` stands for Cancel.
        const auto answer = [this](int, const UserModeChoice::NumberDialogSetup& setup) {
            shown = setup;
            return chosen;
        };
        host.load = answer;
        host.save = answer;
        host.rename = [this](int, const QStringList& names, int at) {
            renameShown = names;
            renameAt = at;
            return renamed;
        };
        host.selectedOsdItem = [this] {
            return osdItem;
        };
        // Reports success without creating a bitmap, so the picture file stays absent until a test
        // writes it.
        host.renderLabel = [this](int n, const QString& path, const OsdItem&) {
            rendered << QStringLiteral("%1:%2").arg(n).arg(path);
            return true;
        };
    }

    QString File() const { return PreeditPresetCommands::PresetDataPath(rig.pane); }
    // The dash marks a missing entry and keeps it apart from a stored name.
    QString Name(int n) const
    {
        return ProfileIni::GetString(File(), QStringLiteral("PreeditMode_%1").arg(n),
                                     QStringLiteral("Name"), QStringLiteral("-"));
    }
    std::vector<QString> Keys() const { return messages.TextKeys(); }

    PaneRig rig;
    RecordingMessageBox messages;
    PresetHost host;
    QStringList labels{QStringLiteral("1.Foyer"), QStringLiteral("2.Stage"),
                       QStringLiteral("Lobby")};
    int selected = -1;
    std::optional<UserModeChoice::ChosenMode> chosen;
    UserModeChoice::NumberDialogSetup shown;
    std::optional<std::pair<int, QString>> renamed;
    QStringList renameShown;
    // -2 is neither a tree row nor the -1 of no selection, so it shows that the rename dialog was
    // not opened.
    int renameAt = -2;
    int osdItem = 0;
    QStringList rendered;
};

} // namespace

TEST_F(PresetRig, APresetSavedFromThePaneLoadsBackIntoAnotherPane)
{
    rig.Add(1, {0, 0, 1920, 1080}, 1, 3);
    rig.Add(2, {960, 540, 2880, 1620}, 2, 5);
    // A hidden copy is not stored: rectnum is 2 and the other pane receives two windows.
    rig.Add(3, {0, 0, 100, 100}, 2, 5, 1, true);
    const CanvasArea area = rig.pane.Scale()->Area();
    rig.pane.Wall().m_pPictureList->Append(std::make_unique<CBMPPicture>(
        52, 51, 300, 100, 1, 0, 1, 4, 1, 200, 200, true, area.x, area.y, area.width, area.height,
        QStringLiteral("/nowhere/OSD_1.bmp")));
    chosen = UserModeChoice::ChosenMode{3, QStringLiteral("Concert")};
    // The pane's number, 2, decides what the dialog opens on. The answer, 3, decides where the
    // preset is stored, becomes the pane's new number and relabels the third tree row.
    rig.pane.m_presetNumber = 2;
    PreeditPresetCommands::SavePreset(rig.pane, host);

    // The dialog offers the tree's names (a label without "." whole) and opens on the number.
    EXPECT_EQ(shown.names, (QStringList{"Foyer", "Stage", "Lobby"}));
    EXPECT_EQ(shown.fields.number, QStringLiteral("2"));
    EXPECT_EQ(shown.fields.name, QStringLiteral("Stage"));
    EXPECT_EQ(labels[2], QStringLiteral("3.Concert"));
    EXPECT_EQ(rig.pane.m_presetNumber, 3);
    EXPECT_EQ(Name(3), QStringLiteral("Concert"));
    EXPECT_EQ(ProfileIni::GetString(File(), "PreeditMode_3", "configFlag", ""),
              QStringLiteral("QuenzaPreeditMode_3"));
    EXPECT_EQ(ProfileIni::GetInt(File(), "PreeditMode_3", "rectnum", -1), 2);
    ASSERT_EQ(messages.Requests().size(), 1U);
    EXPECT_EQ(messages.Requests()[0].textKey, QStringLiteral("UseModeSaveSText"));
    EXPECT_EQ(messages.Requests()[0].text, QStringLiteral("User mode 3 saved!"));

    PaneRig other;
    other.pane.SetAppFolder(rig.app.path());
    ASSERT_TRUE(PreeditPresetCommands::LoadPresetNumber(other.pane, 3));
    ASSERT_EQ(other.Count(), 2);
    EXPECT_EQ(other.At(1).GetWallRect(), (IntRect{960, 540, 2880, 1620}));
    EXPECT_EQ(other.At(1).GetRect(), rig.At(1).GetRect());
    ASSERT_EQ(other.pane.Wall().m_pPictureList->Count(), 1);
    EXPECT_EQ(other.pane.Wall().m_pPictureList->At(0)->GetCanvasPos(), QPoint(52, 51));
    EXPECT_EQ(other.At(1).GetSource().sourceNumber, 5);
    // The captures match although one pane alone holds the hidden copy, so Capture() leaves such
    // windows out.
    EXPECT_EQ(PreeditPresetCommands::Capture(other.pane), PreeditPresetCommands::Capture(rig.pane));
}

TEST_F(PresetRig, OpenOffersNumberedCaptionsAndAnEmptySectionKeepsThePane)
{
    rig.Add(1, {0, 0, 1920, 1080});
    // Preset 5 is the caption at index 4. Opening offers fixed captions, unlike saving, which
    // offers the tree's names.
    chosen = UserModeChoice::ChosenMode{5, QString()};
    PreeditPresetCommands::LoadPreset(rig.pane, host);
    ASSERT_EQ(shown.names.size(), 32);
    EXPECT_EQ(shown.names[4], QStringLiteral("Preset Mode 5"));
    EXPECT_EQ(shown.fields.number, QStringLiteral("1"));
    // Nothing stored under 5: the message, the pane as it was, the number taken.
    EXPECT_EQ(Keys(), std::vector<QString>{"UseModeNoneDataText"});
    EXPECT_EQ(rig.Count(), 1);
    EXPECT_EQ(rig.pane.m_presetNumber, 5);

    // A tagged preset without a usable layout (no rows) is refused the same way.
    ProfileIni::WriteString(File(), "PreeditMode_6", "configFlag", "QuenzaPreeditMode_6");
    EXPECT_FALSE(PreeditPresetCommands::LoadPresetNumber(rig.pane, 6));
    EXPECT_EQ(rig.Count(), 1);

    chosen.reset();
    PreeditPresetCommands::LoadPreset(rig.pane, host);
    EXPECT_EQ(rig.pane.m_presetNumber, 5);
}

TEST_F(PresetRig, TheTreeSelectionLoadsAndRenamesWithoutTouchingTheNumber)
{
    rig.Add(1, {0, 0, 1920, 1080});
    // Saving by number leaves m_presetNumber at 1, which lets the check below show that loading
    // from the tree does not change it either.
    ASSERT_TRUE(PreeditPresetCommands::SavePresetNumber(rig.pane, 2, QStringLiteral("Stage")));
    rig.pane.Wall().ClearWindows();
    // Nothing is selected yet, so the cleared pane stays empty. Row 1 then loads preset 2.
    PreeditPresetCommands::LoadSelectedPreset(rig.pane, host);
    EXPECT_EQ(rig.Count(), 0);
    selected = 1;
    PreeditPresetCommands::LoadSelectedPreset(rig.pane, host);
    EXPECT_EQ(rig.Count(), 1);
    EXPECT_EQ(rig.pane.m_presetNumber, 1);

    renamed = std::pair(1, QStringLiteral("Main stage"));
    PreeditPresetCommands::RenamePreset(rig.pane, host);
    EXPECT_EQ(renameShown, (QStringList{"Foyer", "Stage", "Lobby"}));
    EXPECT_EQ(renameAt, 1);
    EXPECT_EQ(labels[1], QStringLiteral("2.Main stage"));
    EXPECT_EQ(Name(2), QStringLiteral("Main stage"));
    // The renamed preset still loads, so renaming changes the name and keeps the stored content
    // usable.
    EXPECT_TRUE(PreeditPresetCommands::LoadPresetNumber(rig.pane, 2));
    // Without a selection the rename opens on the first entry; Cancel writes nothing.
    selected = -1;
    renamed.reset();
    PreeditPresetCommands::RenamePreset(rig.pane, host);
    EXPECT_EQ(renameAt, 0);
    EXPECT_EQ(Name(1), QStringLiteral("-"));
}

TEST_F(PresetRig, InvokeOsdPlacesPicturesOfTheCurrentPanelInStepsOf200)
{
    const QString modelFolder = rig.pane.Config().AppendModelFolder(rig.app.path());
    OsdItem item;
    item.on = true;
    item.width = 300;
    item.height = 100;
    item.pictureFile = modelFolder + QStringLiteral("/OSD_2.bmp");
    ASSERT_TRUE(OsdItemSettings::Save(modelFolder, item, 2));
    // Items 2 and 3 differ in the `on` flag alone, so that flag is what gets item 3 refused.
    OsdItem off = item;
    off.on = false;
    ASSERT_TRUE(OsdItemSettings::Save(modelFolder, off, 3));

    // No item selected: nothing is read and nothing shown.
    EXPECT_FALSE(PreeditPresetCommands::InvokeOsd(rig.pane, host));
    EXPECT_TRUE(messages.Requests().empty());
    osdItem = 3;
    EXPECT_FALSE(PreeditPresetCommands::InvokeOsd(rig.pane, host));
    EXPECT_EQ(Keys(), std::vector<QString>{"InvokePictureFailText"});

    osdItem = 2;
    ASSERT_TRUE(PreeditPresetCommands::InvokeOsd(rig.pane, host));
    // The item's bitmap does not exist yet, so it is rendered before the picture is placed.
    EXPECT_EQ(rendered, QStringList{"2:" + item.pictureFile});
    // A file that is there but no bitmap is kept as it is.
    QFile file(item.pictureFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a bitmap");
    file.close();
    ASSERT_TRUE(PreeditPresetCommands::InvokeOsd(rig.pane, host));
    EXPECT_EQ(rendered.size(), 1);

    const PictureList& pictures = *rig.pane.Wall().m_pPictureList;
    ASSERT_EQ(pictures.Count(), 2);
    // The first picture starts at the wall's corner and the second 200 further each way; their
    // flags count from 1.
    EXPECT_EQ(pictures.At(0)->GetStart(), QPoint(0, 0));
    EXPECT_EQ(pictures.At(0)->GetFlag(), 1);
    EXPECT_EQ(pictures.At(1)->GetStart(), QPoint(200, 200));
    EXPECT_EQ(pictures.At(1)->GetFlag(), 2);
    // 200 wall pixels: 200 x 1000 / 3840 across, 200 x 560 / 2160 down.
    EXPECT_EQ(pictures.At(1)->GetCanvasPos(), QPoint(52, 51));
    EXPECT_EQ(pictures.At(1)->GetScrollMode(), 4);
    EXPECT_EQ(pictures.At(1)->GetScrollSpeed(), 1);
    EXPECT_EQ(pictures.At(1)->GetSize(), QSize(300, 100));

    // With two pictures placed the limit is reached, so a third is refused with a message.
    EXPECT_FALSE(PreeditPresetCommands::InvokeOsd(rig.pane, host));
    EXPECT_EQ(Keys().back(), QStringLiteral("OSDTotalText"));
}
