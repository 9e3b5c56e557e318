/*
 * Tests the scene controller against a host that only records, with no session or device behind
 * it. The controller asks the host for its kind, folder, wall and link, and a test steers those
 * answers through the host's fields; what the controller does in return is read from the host's
 * lists and its wall. A call acts partly at once and partly later from the event loop, so tests of
 * the sending order spin that loop before they look. Scene files come from SaveFixture, which uses
 * the controller's own save, or are written by hand where odd or damaged content is needed.
 */
#include "scenes/SceneController.h"

#include "ProfileIni.h"
#include "SceneFixture.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "scenes/SceneHost.h"
#include "scenes/SceneSection.h"

#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The host reports this as its model's section, so the header in each hand-written scene file has
// to spell the same name.
const QString kSection = QStringLiteral("PROCESSOR_TYPE_729");

// A host that records what the controller asks of it, with the sends timed.
class RecordingHost : public SceneHost
{
public:
    // The clock starts with the host; the times of the sends are useful only as differences
    // between each other.
    RecordingHost() : wall(document) { clock.start(); }

    bool IsProcessorKind() const override { return processor; }
    QString ModelSection() const override { return kSection; }
    QString ModelFolder() const override { return modelFolder; }
    WallState& Wall() override { return wall; }
    SceneData Settings() const override { return settings; }
    // Keeps the last scene only, so a second call overwrites what the first applied.
    void ApplySettings(const SceneData& scene) override { applied = scene; }
    void ShowModeRibbon(int layoutMode) override { ribbonModes.push_back(layoutMode); }
    void SettleLayout() override { ++settled; }
    SceneWall::WindowPlacement Placement() override
    {
        SceneWall::WindowPlacement placement;
        // The scale uses one less than 801 and 201. On a canvas 3840 wide, a wall position of 1000
        // lands at 1000 * 800 / 3840 = 208, and at 218 once the origin of 10 is added.
        placement.area = {10, 20, 801, 201};
        placement.colour = 0x123456;
        // Empty unless a test sets a rule; the windows in those tests are then restored without
        // one.
        placement.canOpen = canOpen;
        return placement;
    }
    QSize PictureLimit() const override { return {1920, 1080}; }
    // The upload is noted before the answer is given, so a cancelled one appears in the list too.
    // False is how the host reports a cancel.
    bool UploadPicture(const ScenePicture& picture, int blocks) override
    {
        uploads.push_back({picture.fileName, blocks});
        return !cancelUploads;
    }
    void CancelPicture(int osdIndex) override { cancelled.push_back(osdIndex); }
    void ResetDrawing() override { ++resets; }
    bool LinkOpen() const override { return linkOpen; }
    // 55 and 66 are decimal labels of this recorder for the two kinds of send, not bytes of a
    // frame.
    void SendScreenParameters() override { sends.push_back({55, clock.elapsed()}); }
    void SendWindowLayout() override { sends.push_back({66, clock.elapsed()}); }
    void ShowMessage(const QString& key, const QString& insert) override
    {
        // Key and insert are joined by a bar, so a message without an insert ends in one, as in
        // "UseModeNoneDataText|".
        messages.push_back(key + QLatin1Char('|') + insert);
    }

    struct Send
    {
        int command;
        qint64 atMs;
    };
    struct Upload
    {
        QString file;
        int blocks;
    };

    // Must stay declared before wall, which is constructed from it.
    CMURALINEDoc document;
    WallState wall;
    SceneData settings;
    SceneData applied;
    QString modelFolder;
    bool processor = true;
    bool linkOpen = true;
    bool cancelUploads = false;
    std::function<bool(const CRectangle&)> canOpen;
    std::vector<int> ribbonModes;
    int settled = 0;
    int resets = 0;
    std::vector<Send> sends;
    std::vector<Upload> uploads;
    std::vector<int> cancelled;
    std::vector<QString> messages;
    QElapsedTimer clock;
};

// A bitmap file's bytes: the header with the values given and rows of pixels for the rows given.
QByteArray Bitmap(int width, int height, int bits = 24, int compression = 0, int rowsPresent = -1)
{
    // 54 bytes are the 14-byte file header and the 40-byte info header; fields that are not set
    // below stay zero.
    QByteArray bytes(54, '\0');
    // Writes the value lowest byte first, as the format demands: put(10, 54, 4) stores 36 00 00 00
    // in hex.
    const auto put = [&bytes](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width), 4);
    // A negative height wraps to its two's complement, -40 to 0xFFFFFFD8, which is how the format
    // marks rows stored from the top down.
    put(22, std::uint32_t(height), 4);
    put(26, 1, 2);
    put(28, std::uint32_t(bits), 2);
    put(30, std::uint32_t(compression), 4);
    // Rows are padded to a multiple of four bytes: a width of 3 needs 9 and takes 12, a width of
    // 320 takes 960. Three bytes per pixel are used whatever bits says, and the widening comes
    // before the multiplication so that a huge width does not overflow int.
    const qsizetype stride = width > 0 ? (qsizetype(width) * 3 + 3) / 4 * 4 : 0;
    // rowsPresent, when not negative, replaces the rows the header promises, which gives files cut
    // short and giant headers without giant data. A zero or negative height without it yields no
    // rows.
    const qsizetype rows = rowsPresent >= 0 ? rowsPresent : (height > 0 ? height : 0);
    bytes.append(QByteArray(stride * rows, '\x7f'));
    return bytes;
}

class SceneControllerTest : public testing::Test
{
protected:
    // The controller already exists when this body runs; it still sees the folder because it asks
    // the host each time.
    SceneControllerTest()
    {
        host.modelFolder = folder.Path(QStringLiteral("729"));
        QDir().mkpath(host.modelFolder + QStringLiteral("/Config"));
    }
    QString SceneFile() const
    {
        return host.modelFolder + QStringLiteral("/Config/UseConfig1.ini");
    }
    // Saves the fixture's wall (without its picture) and the pictures given as the scene of
    // UseConfig1.ini.
    void SaveFixture(const std::vector<ScenePicture>& pictures = {})
    {
        const SceneFixture fixture;
        // Saving goes through a host of its own, so the test's host keeps an empty wall and empty
        // lists, and whatever appears there later came from the call.
        RecordingHost saver;
        CopyWall(fixture, saver);
        ASSERT_TRUE(SceneController(saver, &context).SaveScene(QString(), kSection, SceneFile()));
        // The pictures are put in at file level, past the controller, so a scene can name pictures
        // that do not exist or are damaged.
        SceneData scene = SceneSection::Read(SceneFile(), kSection, QString());
        scene.pictures = pictures;
        ASSERT_TRUE(SceneSection::Write(SceneFile(), kSection, QString(), scene, true));
    }
    // Leaves the pictures out. The windows are rebuilt from their records because each list owns
    // its own CRectangle objects.
    static void CopyWall(const SceneFixture& fixture, RecordingHost& to)
    {
        to.settings = fixture.settings;
        to.wall.m_screenLayout = fixture.wall.m_screenLayout;
        to.wall.m_screenGroups = fixture.wall.m_screenGroups;
        for (const auto& window : *fixture.wall.m_pWindowList) {
            to.wall.m_pWindowList->Append(std::make_unique<CRectangle>(window->GetRecord()));
        }
    }

    TestDataFolder folder;
    QObject context;
    RecordingHost host;
    // Built on the host and the context, so it is declared after both and destroyed before them.
    SceneController controller{host, &context};
};

TEST_F(SceneControllerTest, ASavedWallComesBackWindowForWindowWithItsSourceGroup)
{
    SceneFixture fixture;
    SaveFixture();
    ASSERT_TRUE(controller.CallScene(SceneFile()));

    const WindowList& windows = *host.wall.m_pWindowList;
    // The fixture's wall holds three windows, yet two come back. The second of them answers to the
    // fixture's third, so index 1 here is compared with index 2 there.
    ASSERT_EQ(windows.Count(), 2);
    const CRectangle* first = fixture.wall.m_pWindowList->At(0);
    const CRectangle* group = fixture.wall.m_pWindowList->At(2);
    EXPECT_EQ(windows.At(0)->GetAttributes(), first->GetAttributes());
    EXPECT_EQ(windows.At(1)->GetAttributes(), group->GetAttributes());
    EXPECT_EQ(windows.At(0)->GetSource(), first->GetSource());
    EXPECT_EQ(windows.At(1)->GetSource(), (SourceRef{1, 2, 4, 0, 0}));
    EXPECT_EQ(windows.At(1)->GetWallRect(), group->GetWallRect());
    // Window number and layer follow the order of restoring, counted from 1.
    EXPECT_EQ(windows.At(1)->GetWindowNumber(), 2);
    EXPECT_EQ(windows.At(0)->GetLayerIndex(), 1);
    EXPECT_EQ(windows.At(1)->GetLayerIndex(), 2);
    // (801 - 1) / 3840 and (201 - 1) / 1080 from the origin (10, 20).
    EXPECT_EQ(windows.At(1)->GetRect(), (IntRect{218, 38, 1051, 420}));
    EXPECT_EQ(host.wall.m_screenLayout.columns, 2);
    EXPECT_EQ(host.wall.m_screenLayout.modeId, 3);
    EXPECT_EQ(host.ribbonModes, std::vector<int>{3});
    EXPECT_EQ(host.settled, 1);
    EXPECT_EQ(host.applied.frameRate, 50);
    EXPECT_EQ(host.applied.inputs, fixture.settings.inputs);
}

// The processor is told the called wall twice: screen parameters, half a second later the
// layout, then the same pair again.
TEST_F(SceneControllerTest, ACallInTheProcessorKindSendsTheScreenParametersAndTheLayoutTwice)
{
    SaveFixture();
    ASSERT_TRUE(controller.CallScene(SceneFile()));
    // The first screen parameters go out inside CallScene itself; the rest waits for the event
    // loop.
    ASSERT_EQ(host.sends.size(), 1U);
    EXPECT_EQ(host.sends[0].command, 55);
    EXPECT_TRUE(controller.LayoutPending());
    // Once no layout is pending, nothing more is to come.
    ASSERT_TRUE(SpinEventLoop([&] { return !controller.LayoutPending(); }));
    std::vector<int> commands;
    for (const RecordingHost::Send& send : host.sends) {
        commands.push_back(send.command);
    }
    // An assertion and not an expectation, since the lines below index up to sends[3].
    ASSERT_EQ(commands, (std::vector<int>{55, 66, 55, 66}));
    // The delay is checked within each pair; the time between the two pairs is left open.
    EXPECT_GE(host.sends[1].atMs - host.sends[0].atMs, 500);
    EXPECT_GE(host.sends[3].atMs - host.sends[2].atMs, 500);
    EXPECT_EQ(host.resets, 2);
}

TEST_F(SceneControllerTest, AWrongTagShowsItsMessageAndLeavesWallAndDeviceAlone)
{
    SceneFixture fixture;
    // The wall is filled beforehand so that clearing it before the tag is checked would be
    // noticed.
    for (const auto& window : *fixture.wall.m_pWindowList) {
        host.wall.m_pWindowList->Append(std::make_unique<CRectangle>(window->GetRecord()));
    }
    // A valid tag names its own section; this one stands under 729 and names 713.
    folder.Write(QStringLiteral("729/Config/UseConfig1.ini"),
                 "[PROCESSOR_TYPE_729]\nconfigFlag=QuenzaPROCESSOR_TYPE_713\nrectnum=0\n");
    EXPECT_FALSE(controller.CallScene(SceneFile()));
    EXPECT_EQ(host.messages, std::vector<QString>{QStringLiteral("UseModeNoneDataText|")});
    EXPECT_EQ(host.wall.m_pWindowList->Count(), 3);
    EXPECT_TRUE(host.sends.empty());
    EXPECT_EQ(host.resets, 0);
}

TEST_F(SceneControllerTest, OutsideTheProcessorKindACallLoadsNothingAndStillSendsThePair)
{
    SaveFixture();
    host.processor = false;
    SceneFixture fixture;
    // One window, where the saved scene would bring two, so the count tells whether the scene was
    // loaded.
    host.wall.m_pWindowList->Append(
        std::make_unique<CRectangle>(fixture.wall.m_pWindowList->At(0)->GetRecord()));
    // The call reports success even though it loads nothing, while the export below is refused and
    // leaves no file behind.
    EXPECT_TRUE(controller.CallScene(SceneFile()));
    EXPECT_EQ(host.settled, 0);
    EXPECT_TRUE(host.ribbonModes.empty());
    EXPECT_EQ(host.wall.m_pWindowList->Count(), 1);
    EXPECT_FALSE(controller.ExportScene(SceneFile() + QStringLiteral(".new")));
    EXPECT_FALSE(QFileInfo::exists(SceneFile() + QStringLiteral(".new")));
    // In this kind a single pair is awaited, not the pair sent twice as in the processor kind.
    ASSERT_TRUE(SpinEventLoop([&] { return host.sends.size() == 2; }));
    EXPECT_EQ(host.sends[0].command, 55);
    EXPECT_EQ(host.sends[1].command, 66);
}

TEST_F(SceneControllerTest, WithoutALinkTheSceneIsLoadedAndNothingIsSent)
{
    SaveFixture();
    host.linkOpen = false;
    EXPECT_TRUE(controller.CallScene(SceneFile()));
    EXPECT_EQ(host.wall.m_pWindowList->Count(), 2);
    // No delayed layout is left waiting either, so nothing could go out later from this call.
    EXPECT_FALSE(controller.LayoutPending());
    EXPECT_TRUE(host.sends.empty());
}

TEST_F(SceneControllerTest, WindowsTheRulesRefuseAreLeftOutAndAZeroGridDividesByNothing)
{
    // Zero rows and columns give a canvas of no size. The third window has a position, 500 to 600
    // on the wall, so its place on screen would need a division by that size.
    folder.Write(QStringLiteral("729/Config/UseConfig1.ini"),
                 "[PROCESSOR_TYPE_729]\nconfigFlag=QuenzaPROCESSOR_TYPE_729\nrow_1=0\n"
                 "column_1=0\nrectnum=3\nsourceId_1=1\nsourceId_2=2\nsourceId_3=3\n"
                 "hpos_3=500\nhsize_3=100\n");
    // Refuses the middle window of the three, so the one after it has to close the gap.
    host.canOpen = [](const CRectangle& candidate) {
        return candidate.GetSource().sourceNumber != 2;
    };
    ASSERT_TRUE(controller.CallScene(SceneFile()));
    const WindowList& windows = *host.wall.m_pWindowList;
    ASSERT_EQ(windows.Count(), 2);
    EXPECT_EQ(windows.At(1)->GetSource().sourceNumber, 3);
    // Layers count the windows placed, not the blocks read: the third block becomes layer 2.
    EXPECT_EQ(windows.At(1)->GetLayerIndex(), 2);
    // Without a canvas size the scaled rectangle shrinks to the origin of the area, while the wall
    // rectangle keeps its stored values.
    EXPECT_EQ(windows.At(1)->GetRect(), (IntRect{10, 20, 10, 20}));
    EXPECT_EQ(windows.At(1)->GetWallRect(), (IntRect{500, 0, 600, 0}));
}

// A damaged count names far more windows than the file holds: only the three blocks there are
// read, each screen wall takes no more than the layout's limit, and a position at the end of the
// range of int lands on the canvas held at that end instead of past it.
TEST_F(SceneControllerTest, AHugeWindowCountReadsOnlyTheWindowsThere)
{
    // The position plus the size would be twice the largest int, so the right edge is held at
    // 2147483647. On the canvas one pixel is stretched to 800, which would overflow again and is
    // held in the same way.
    folder.Write(QStringLiteral("729/Config/UseConfig1.ini"),
                 "[PROCESSOR_TYPE_729]\nconfigFlag=QuenzaPROCESSOR_TYPE_729\nrow_1=1\n"
                 "column_1=1\nFormat_HSize1=1\nFormat_VSize1=1\nrectnum=100000\n"
                 "pannel_1=2\nsourceId_1=7\nhpos_1=2147483647\nhsize_1=2147483647\n"
                 "pannel_2=2\npannel_3=2\n");
    // All three blocks name wall 2, so this limit lets two in and refuses the third.
    host.wall.m_screenLayout.maxWindows = 2;
    host.wall.m_screenLayout.rows = 1;
    host.wall.m_screenLayout.columns = 1;
    host.wall.m_screenLayout.cellWidth = 1;
    host.wall.m_screenLayout.cellHeight = 1;
    ASSERT_TRUE(controller.CallScene(SceneFile()));
    const WindowList& windows = *host.wall.m_pWindowList;
    ASSERT_EQ(windows.Count(), 2) << "two of the three on wall 2, no phantoms";
    EXPECT_EQ(windows.At(0)->GetWallNumber(), 2);
    EXPECT_EQ(windows.At(0)->GetWallRect(), (IntRect{2147483647, 0, 2147483647, 0}));
    EXPECT_EQ(windows.At(0)->GetRect().left, 2147483647);
    EXPECT_EQ(windows.At(1)->GetWallNumber(), 2);
}

TEST_F(SceneControllerTest, PicturesAreCheckedBeforeTheyArePlacedOrUploaded)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool transparent;
        const char* message; // null: none
        int blocks;          // 0: not placed
    };
    // These two pointers are compared by address further down, so the rows must use the variables
    // and not repeat the text as literals.
    const char* bad = "LoadPictureFailText";
    const char* bits = "BMPBits24Text";
    // The block counts fit 200 pixels for an opaque block and 400 for a transparent one, rounded
    // up: 320 * 40 = 12800 gives 64 or 32, and 3 * 67 = 201 gives 2. Among the refused, 1921 is
    // one past the host's picture limit, "huge" has sizes whose product overflows 32 bits, "cut"
    // lacks its last row, and "header only" ends inside the 54-byte header.
    const std::vector<Case> cases = {
        {"opaque", Bitmap(320, 40), false, nullptr, 64},
        {"transparent", Bitmap(320, 40), true, nullptr, 32},
        {"odd", Bitmap(3, 67), false, nullptr, 2},
        {"16 bits", Bitmap(320, 40, 16), false, bits, 0},
        {"compressed", Bitmap(320, 40, 24, 1), false, bits, 0},
        {"top-down", Bitmap(320, -40), false, bad, 0},
        {"no width", Bitmap(0, 40), false, bad, 0},
        {"too wide", Bitmap(1921, 2, 24, 0, 2), false, bad, 0},
        {"huge", Bitmap(0x7FFFFFFF, 0x7FFFFFFF, 24, 0, 0), false, bad, 0},
        {"cut", Bitmap(320, 40, 24, 0, 39), false, bad, 0},
        {"header only", Bitmap(320, 40).left(40), false, bad, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString relative = QStringLiteral("729/osd_%1.bmp").arg(QLatin1String(c.name));
        folder.Write(relative, c.bytes);
        // The second value comes back as the picture's flag, and the fourth and fifth as its start
        // point.
        ScenePicture picture{1, 3, 0, 100, 200, 1, 1, c.transparent, 4, 1, folder.Path(relative)};
        SaveFixture({picture});
        // The host serves all rows, so its lists are emptied each time. The wall's pictures are
        // not, because a call replaces them; otherwise the count would grow past one.
        host.messages.clear();
        host.uploads.clear();
        ASSERT_TRUE(controller.CallScene(SceneFile()));
        std::vector<QString> expected;
        // A file that cannot be used is named in its message; the message about the bit depth has
        // no insert. The call succeeds in both cases.
        if (c.message != nullptr) {
            expected.push_back(QLatin1String(c.message) + QLatin1Char('|') +
                               (c.message == bad ? picture.fileName : QString()));
        }
        EXPECT_EQ(host.messages, expected);
        const PictureList& pictures = *host.wall.m_pPictureList;
        ASSERT_EQ(pictures.Count(), c.blocks > 0 ? 1 : 0);
        ASSERT_EQ(host.uploads.size(), c.blocks > 0 ? 1U : 0U);
        if (c.blocks > 0) {
            EXPECT_EQ(host.uploads[0].blocks, c.blocks);
            EXPECT_EQ(pictures.At(0)->GetStart(), QPoint(100, 200));
            EXPECT_EQ(pictures.At(0)->GetFlag(), 3);
        }
    }
}

// The OSD commands store whatever file the operator chose: a called scene must bring it back
// wherever it lies, and skip silently only one that does not open.
TEST_F(SceneControllerTest, APictureIsKeptWhereverItLiesAndOnlyOneThatDoesNotOpenIsSkipped)
{
    folder.Write(QStringLiteral("elsewhere/osd.bmp"), Bitmap(8, 8));
    folder.Write(QStringLiteral("729/osd.bmp"), Bitmap(8, 8));
    // A folder with a picture's name exists but cannot be opened as a file, so a mere check for
    // existence would not be enough.
    QDir().mkpath(folder.Path(QStringLiteral("729/folder.bmp")));
    const QString outside = folder.Path(QStringLiteral("elsewhere/osd.bmp"));
    // Reaches the same file as outside by another spelling. The upload must carry the path as
    // stored, not a tidied form.
    const QString climbing = host.modelFolder + QStringLiteral("/../elsewhere/osd.bmp");
    const QString missing = host.modelFolder + QStringLiteral("/none.bmp");
    const QString directory = folder.Path(QStringLiteral("729/folder.bmp"));
    const QString inside = folder.Path(QStringLiteral("729/osd.bmp"));
    std::vector<ScenePicture> pictures;
    int index = 0;
    // The pictures are numbered 1 to 5 in this order, so the last one carries 5.
    for (const QString& file : {outside, climbing, missing, directory, inside}) {
        pictures.push_back({1, ++index, 0, 0, 0, 8, 8, false, 0, 0, file});
    }
    SaveFixture(pictures);
    ASSERT_TRUE(controller.CallScene(SceneFile()));
    // A file that does not open is passed over without a message, unlike one that opens and proves
    // unusable.
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(host.uploads.size(), 3U);
    EXPECT_EQ(host.uploads[0].file, outside);
    EXPECT_EQ(host.uploads[1].file, climbing);
    EXPECT_EQ(host.uploads[2].file, inside);
    ASSERT_EQ(host.wall.m_pPictureList->Count(), 3);
    // Skipped pictures do not shift the numbers: the third one kept still has its stored 5.
    EXPECT_EQ(host.wall.m_pPictureList->At(2)->GetFlag(), 5);
}

TEST_F(SceneControllerTest, ACancelledUploadTakesThePictureOffAndTellsTheDevice)
{
    folder.Write(QStringLiteral("729/osd.bmp"), Bitmap(8, 8));
    SaveFixture({{1, 5, 0, 0, 0, 8, 8, false, 0, 0, folder.Path(QStringLiteral("729/osd.bmp"))}});
    host.cancelUploads = true;
    ASSERT_TRUE(controller.CallScene(SceneFile()));
    EXPECT_TRUE(host.wall.m_pPictureList->IsEmpty());
    // The device is told by the picture's own index, the 5 stored in the scene, and not by its
    // place in the list.
    EXPECT_EQ(host.cancelled, std::vector<int>{5});
}

TEST_F(SceneControllerTest, AnExportReplacesOnlyTheModelsSectionAndReportsAFailure)
{
    const QString file = folder.Path(QStringLiteral("backup.ini"));
    // The old 729 section holds a window key that the host's empty wall will not write again. It
    // has to vanish, which shows that the section is replaced and not merged, while the 713
    // section keeps its tag.
    folder.Write(QStringLiteral("backup.ini"),
                 "[PROCESSOR_TYPE_713]\nconfigFlag=QuenzaPROCESSOR_TYPE_713\n"
                 "[PROCESSOR_TYPE_729]\nrectnum=5\npannel_5=1\n");
    EXPECT_TRUE(controller.ExportScene(file));
    EXPECT_TRUE(SceneSection::HasValidTag(file, QStringLiteral("PROCESSOR_TYPE_713")));
    EXPECT_TRUE(SceneSection::HasValidTag(file, kSection));
    EXPECT_EQ(ProfileIni::GetString(file, kSection, QStringLiteral("pannel_5"), "none"), "none");
    EXPECT_TRUE(host.messages.empty());

    // A plain file stands where the path needs a folder, so the export cannot create its target.
    // The message then carries the full path as its insert.
    folder.Write(QStringLiteral("file"), "x");
    const QString blocked = folder.Path(QStringLiteral("file/backup.ini"));
    EXPECT_FALSE(controller.ExportScene(blocked));
    EXPECT_EQ(host.messages, std::vector<QString>{"SceneSaveFailText|" + blocked});
}

} // namespace
