/*
 * Runs the OSD menu commands on a view connected to a simulated device and checks three things
 * together: the picture list of the wall, the frames the device received and the message boxes
 * shown. Start() connects as the model named by a hello answer, swaps the command windows for
 * callbacks that read the fixture's fields, and drops the frames of the connection itself. A test
 * then sets those fields, issues a command and spins the event loop until the expected frames have
 * arrived. Where nothing more may follow, it waits a while longer and counts again. Two
 * parameterised fixtures repeat this for several models and for several ways of changing the wall.
 */
#include "../sources/RootsTree.h"
#include "BitmapBytes.h"
#include "ConnectedViewTest.h"
#include "ProfileIni.h"
#include "models/ModelCodes.h"
#include "osd/OsdController.h"
#include "osd/OsdPictureCommands.h"
#include "osd/api/OsdPictureFlags.h"
#include "osd/dialogs/CBCGPSendTextDlg.h"
#include "osd/dialogs/OsdWindows.h"
#include "scenes/OsdItemSettings.h"
#include "wall/model/CBMPPicture.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace {

// A picture of width x height in one colour, as a bitmap file's bytes.
QByteArray PlainPicture(int width, int height, std::uint8_t blue, std::uint8_t green,
                        std::uint8_t red)
{
    // Bitmap rows are padded to a multiple of four bytes. A width of 67 takes 201 bytes and 3 of
    // padding; a width of 4 takes 12, and the outer remainder turns the 4 into 0.
    const int padding = (4 - width * 3 % 4) % 4;
    const QByteArray row = Repeated(Bytes({blue, green, red}), width) + QByteArray(padding, '\0');
    return BitmapFile({width, height}, Repeated(row, height));
}

// The view linked to the simulated device, with the OSD commands' windows replaced: the file
// dialog picks the file the test names, the progress window waits for the upload's end or
// cancels it once the device has the chunks the test names.
class OsdCommandsTest : public ConnectedViewTest
{
protected:
    // Call this first in a test, inside ASSERT_NO_FATAL_FAILURE: an ASSERT that fails in here
    // leaves just this function, and the test would go on with a view that is not connected. The
    // callbacks read the fixture's fields when they run, so tests may change those fields between
    // commands.
    void Start(const QByteArray& hello)
    {
        WallEnvironment wall;
        wall.selectedOsdIndex = [this] {
            return selectedItem;
        };
        ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(hello, std::nullopt, wall));
        // A short pause between chunks keeps uploads of some two hundred chunks within the waits
        // below.
        view->Osd().SetSendDelay(1);
        OsdDialogs dialogs;
        dialogs.openPicture = [this]() -> std::optional<QString> {
            return chosen;
        };
        // Stands in for the progress window and runs while the upload is under way. Spinning the
        // event loop here is what lets the chunks go out. Returning false means that the user
        // cancelled, true that the upload ended.
        dialogs.progress = [this](PictureUpload& upload, int maximum, int) {
            maxima.push_back(maximum);
            // Has to be read here, because the command is enabled again once the upload is over.
            insertEnabledDuringUpload = view->Session()
                                            .Device()
                                            .Commands()
                                            .State(OsdController::ID_INSERT_PICTURE)
                                            ->enabled;
            if (duringUpload) {
                duringUpload();
            }
            if (cancelAfterChunks) {
                // exchange() empties the field, so a cancel applies to one upload and the next one
                // runs to its end.
                const auto chunks = std::size_t(*std::exchange(cancelAfterChunks, std::nullopt));
                EXPECT_TRUE(SpinEventLoop([&] { return FramesOf(0x77).size() >= chunks; }));
                return false;
            }
            EXPECT_TRUE(SpinEventLoop([&] { return !upload.IsRunning(); }, 10000));
            return true;
        };
        dialogs.renameItem = [this](int, int, const QString&) {
            return newName;
        };
        view->Osd().SetDialogs(dialogs);
        // From here on the device's record holds what the commands cause, and Keys() starts
        // counting at the boxes shown so far.
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
        boxesBefore = boxes.Requests().size();
    }

    // The frames the device received after the frames that an upload's repaints send have
    // passed.
    void SettleAndForget()
    {
        // Waits before clearing, since a late repaint frame would otherwise be counted with the
        // next command's frames.
        ASSERT_TRUE(Delivered(600));
        device.ClearRecord();
    }

    // Writes the bytes under the test folder and returns the full path, ready to be assigned to
    // chosen.
    QString Picture(const char* name, const QByteArray& bytes)
    {
        folder.Write(QStringLiteral("pictures/") + QLatin1String(name), bytes);
        return folder.Path(QStringLiteral("pictures/") + QLatin1String(name));
    }

    const PictureList& Pictures() { return *view->Session().Wall().m_pPictureList; }
    void Command(int command) { view->OnCommand(command); }
    // The boxes shown since the start.
    std::vector<QString> Keys() const
    {
        const std::vector<QString> all = boxes.TextKeys();
        return {all.begin() + std::ptrdiff_t(boxesBefore), all.end()};
    }
    std::vector<QByteArray> Cancels() const { return FramesOf(0x56, 0xE9); }

    // An empty value stands for a file dialog that was cancelled.
    std::optional<QString> chosen;
    std::optional<int> cancelAfterChunks;
    // An empty value stands for a rename dialog that was cancelled.
    std::optional<QString> newName;
    std::vector<int> maxima;
    // Starts out true, so a test that expects false also proves that the progress callback ran.
    bool insertEnabledDuringUpload = true;
    // Called from the progress callback before it waits, while the picture is on the wall and its
    // upload still runs.
    std::function<void()> duringUpload;
    int selectedItem = 0;
    std::size_t boxesBefore = 0;
};

TEST_F(OsdCommandsTest, InsertedPictureIsPlacedAndItsChunksReachTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // 67 x 3 is 201 pixels, one more than a chunk holds, which makes two chunks, the second with a
    // single pixel.
    chosen = Picture("red.bmp", PlainPicture(67, 3, 0, 0, 0xFF));
    Command(OsdController::ID_INSERT_PICTURE);
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x77).size() == 2; }));
    // One upload ran, and the maximum handed to its progress window is the number of chunks.
    EXPECT_EQ(maxima, std::vector<int>{2});
    EXPECT_FALSE(insertEnabledDuringUpload);
    EXPECT_TRUE(
        view->Session().Device().Commands().State(OsdController::ID_INSERT_PICTURE)->enabled);
    ASSERT_EQ(Pictures().Count(), 1);
    const CBMPPicture& placed = *Pictures().At(0);
    EXPECT_EQ(placed.GetFlag(), 1);
    EXPECT_EQ(placed.GetSize(), QSize(67, 3));
    EXPECT_EQ(placed.GetFileName(), *chosen);
    EXPECT_FALSE(placed.IsTransparent());
    // Slot 0 (index 1), 200 pixels of red (00 F8), then the last pixel.
    EXPECT_EQ(FramesOf(0x77)[0].left(11).toHex(' '), "ea 00 77 01 9e 00 43 00 03 00 00");
    EXPECT_EQ(FramesOf(0x77)[0].mid(11, 4).toHex(' '), "00 f8 00 f8");
    EXPECT_EQ(FramesOf(0x77)[1].toHex(' '), Sealed(Bytes({0xEA, 0x00, 0x77, 0x00, 0x10, 0x00, 0x43,
                                                          0x00, 0x03, 0x00, 0x01, 0x00, 0xF8}))
                                                .toHex(' '));
    EXPECT_TRUE(Cancels().empty());
    EXPECT_TRUE(Keys().empty());
}

TEST_F(OsdCommandsTest, CancelledUploadTakesTheFigureOffAndTellsTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // 200 x 30 is 6000 pixels, or 30 chunks, long enough that a cancel after the first one comes
    // in the middle.
    chosen = Picture("long.bmp", PlainPicture(200, 30, 1, 2, 3));
    cancelAfterChunks = 1;
    Command(OsdController::ID_INSERT_SUBTITLE);
    EXPECT_EQ(Pictures().Count(), 0);
    ASSERT_TRUE(SpinEventLoop([&] { return Cancels().size() == 1; }));
    EXPECT_EQ(Cancels()[0], HexBytes(QStringLiteral("E9 01 56 00 00 40 0D 0A")));
    // Leaves time for a chunk sent by mistake to arrive before the record is searched.
    ASSERT_TRUE(Delivered(200));
    // No chunk follows the cancel frame.
    const std::vector<QByteArray> all = device.Frames();
    const auto cancelAt = std::find(all.begin(), all.end(), Cancels()[0]);
    EXPECT_TRUE(std::none_of(cancelAt, all.end(), [](const QByteArray& frame) {
        return frame.size() > 3 && std::uint8_t(frame[2]) == 0x77;
    }));
    EXPECT_LT(FramesOf(0x77).size(), 30U);
}

TEST_F(OsdCommandsTest, CancelledReplacementKeepsTheOldPictureOnCanvasAndDevice)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // 400 x 100 pixels make 200 chunks. The size also covers the point that is clicked below.
    const QString old = Picture("old.bmp", PlainPicture(400, 100, 0, 0, 0xFF));
    chosen = old;
    Command(OsdController::ID_INSERT_PICTURE);
    ASSERT_EQ(Pictures().Count(), 1);
    // Painting into a pixmap draws the view at once, so the click that follows lands on a drawn
    // picture.
    view->View().grab();
    // Pick the picture under the pointer (its drawing starts at the wall image's corner).
    Mouse(QEvent::MouseButtonPress, {60, 55}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {60, 55}, Qt::LeftButton, Qt::NoButton);
    ASSERT_NO_FATAL_FAILURE(SettleAndForget());
    chosen = Picture("new.bmp", PlainPicture(200, 30, 0xFF, 0, 0));
    cancelAfterChunks = 1;
    Command(OsdController::ID_REPLACE_PICTURE);
    ASSERT_EQ(Pictures().Count(), 1);
    EXPECT_EQ(Pictures().At(0)->GetFileName(), old);
    EXPECT_EQ(Pictures().At(0)->GetSize(), QSize(400, 100));
    // One chunk of the cancelled picture and the 200 of the old one, which is uploaded again
    // because the device had already begun to take the new data.
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x77).size() >= 201; }));
    ASSERT_EQ(Cancels().size(), 1U);
    // The blue chunk of the cancelled picture, the cancel, then the old red picture again.
    std::vector<QByteArray> frames = FramesOf(0x77);
    const std::vector<QByteArray> all = device.Frames();
    const auto cancelAt = std::find(all.begin(), all.end(), Cancels()[0]) - all.begin();
    const auto firstAt = std::find(all.begin(), all.end(), frames[0]) - all.begin();
    // Looking frames up by content works because the chunk number and the colour make these frames
    // different from one another.
    const auto secondAt = std::find(all.begin(), all.end(), frames[1]) - all.begin();
    EXPECT_LT(firstAt, cancelAt);
    EXPECT_LT(cancelAt, secondAt);
    // Blue is 001F in 16 bits, sent as 1F 00; the frame after it carries red, 00 F8. The width
    // 0190 and the height 0064 below are the old 400 x 100, starting again at chunk 0.
    EXPECT_EQ(frames[0].mid(11, 2).toHex(' '), "1f 00");
    EXPECT_EQ(frames[1].mid(11, 2).toHex(' '), "00 f8");
    EXPECT_EQ(frames[1].mid(5, 6).toHex(' '), "01 90 00 64 00 00");
    EXPECT_EQ(frames.size(), 201U);
    EXPECT_TRUE(Keys().empty());
}

TEST_F(OsdCommandsTest, TwoPicturesAreTheLimitButTheBackgroundGoesOnOnce)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    chosen = Picture("small.bmp", PlainPicture(2, 2, 0, 0, 0));
    Command(OsdController::ID_INSERT_PICTURE);
    Command(OsdController::ID_INSERT_PICTURE);
    ASSERT_EQ(Pictures().Count(), 2);
    EXPECT_EQ(Pictures().At(1)->GetFlag(), 2);
    // Both ordinary places are taken, so this one is refused with a message before any upload
    // begins.
    Command(OsdController::ID_INSERT_SUBTITLE);
    EXPECT_EQ(Keys(), std::vector<QString>{QStringLiteral("OSDTotalText")});
    Command(OsdController::ID_INSERT_BACKGROUND);
    ASSERT_EQ(Pictures().Count(), 3);
    EXPECT_EQ(Pictures().At(2)->GetFlag(), 3);
    // A second background is ignored without a message: the picture count and the box count stay
    // as they were.
    Command(OsdController::ID_INSERT_BACKGROUND);
    EXPECT_EQ(Pictures().Count(), 3);
    EXPECT_EQ(Keys().size(), 1U);
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x77).size() == 3; }));
    // The slot byte is the picture's flag less one, so the background with flag 3 goes out as slot
    // 2.
    EXPECT_EQ(std::uint8_t(FramesOf(0x77)[2][1]), 2);
}

TEST_F(OsdCommandsTest, FilesThatAreNotPicturesAreRefusedWithTheirMessage)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // A bitmap of 32 bits a pixel is told apart from a damaged one and gets its own message about
    // 24 bits.
    chosen = Picture("bits.bmp", BitmapFile({2, 1, 32}, QByteArray(8, '\0')));
    Command(OsdController::ID_INSERT_PICTURE);
    // A 24-bit row of two pixels takes 6 bytes and 2 of padding, so two rows need 16 bytes. With 8
    // the pixel data ends after the first row.
    chosen = Picture("cut.bmp", BitmapFile({2, 2}, QByteArray(8, '\0')));
    Command(OsdController::ID_INSERT_PICTURE);
    chosen = folder.Path(QStringLiteral("pictures/none.bmp"));
    Command(OsdController::ID_INSERT_PICTURE);
    // Cancelling the file dialog shows no box, which is why four commands give three messages.
    chosen.reset();
    Command(OsdController::ID_INSERT_PICTURE);
    EXPECT_EQ(Keys(), (std::vector<QString>{QStringLiteral("BMPBits24Text"),
                                            QStringLiteral("LoadPictureFailText"),
                                            QStringLiteral("BMPFileText")}));
    EXPECT_EQ(Pictures().Count(), 0);
    ASSERT_TRUE(Delivered(100));
    EXPECT_TRUE(FramesOf(0x77).empty());
}

// Per model: the picture commands are enabled while no upload runs, the display commands show
// the flags, and closing the OSD layer over one picture sends the model's frames.
struct ModelRow
{
    const char* name;
    // The hello answer decides which model the console takes the device for.
    QByteArray hello;
    // Compared as prefixes, so a row may give just the start of a long frame.
    std::vector<QByteArray> closeFrames;
};

class OsdModelTest : public OsdCommandsTest, public testing::WithParamInterface<ModelRow>
{};

TEST_P(OsdModelTest, CommandStatesAndTheOsdLayerFrames)
{
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().hello));
    const CommandRegistry& registry = view->Session().Device().Commands();
    for (int command : {33099, 33100, 33101, 33102, 33103}) {
        EXPECT_EQ(registry.State(command), (CommandState{true, false, std::nullopt})) << command;
    }
    // Looks the state up at every call, since the commands below change it.
    const auto checked = [&](int command) {
        return registry.State(command)->checked;
    };
    EXPECT_FALSE(checked(OsdController::ID_ORIGINAL_IMAGE));
    EXPECT_TRUE(checked(OsdController::ID_SCALED_IMAGE));
    EXPECT_TRUE(checked(OsdController::ID_OPEN_OSD));
    EXPECT_FALSE(checked(OsdController::ID_CLOSE_OSD));

    chosen = Picture("one.bmp", PlainPicture(2, 2, 0, 0, 0));
    Command(OsdController::ID_INSERT_PICTURE);
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x77).size() == 1; }));
    // The upload and its repaints must be off the record, or their frames would be counted as
    // frames of the close command.
    ASSERT_NO_FATAL_FAILURE(SettleAndForget());
    Command(OsdController::ID_CLOSE_OSD);
    EXPECT_FALSE(checked(OsdController::ID_OPEN_OSD));
    EXPECT_TRUE(checked(OsdController::ID_CLOSE_OSD));
    const std::vector<QByteArray>& expected = GetParam().closeFrames;
    // Collects both the short switch frames (E9, command 50) and the window table (EA, command
    // 51), so a model that sends the wrong kind, or both, fails on the count.
    const auto layerFrames = [&] {
        std::vector<QByteArray> found = FramesOf(0x50, 0xE9);
        for (const QByteArray& frame : FramesOf(0x51, 0xEA)) {
            found.push_back(frame);
        }
        return found;
    };
    ASSERT_TRUE(SpinEventLoop([&] { return layerFrames().size() == expected.size(); }));
    // The wait above ends as soon as the count is reached; a surplus frame still gets time to
    // arrive before the frames are read again.
    ASSERT_TRUE(Delivered(300));
    const std::vector<QByteArray> frames = layerFrames();
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(frames[i].left(expected[i].size()).toHex(' '), expected[i].toHex(' '));
    }
    // Applies to the 713 row, the one that expects two frames. They must lie about 200 ms apart,
    // with 10 ms allowed for timing. The times are found through each frame's position in the full
    // record, which works because the two frames differ.
    if (frames.size() == 2) {
        const std::vector<QByteArray> all = device.Frames();
        const auto times = device.FrameTimes();
        const auto at = [&](const QByteArray& frame) {
            return times[std::size_t(std::find(all.begin(), all.end(), frame) - all.begin())];
        };
        EXPECT_GE(at(frames[1]) - at(frames[0]), std::chrono::milliseconds(190));
    }
    // The layer's state is also written to the profile, 0 for closed.
    EXPECT_EQ(ProfileIni::GetString(view->Session().Profile().KindIniPath(),
                                    view->Session().Profile().KindIniSection(),
                                    QStringLiteral("OSD_State"), QString()),
              QStringLiteral("0"));
}

// The 713 gets two short frames, 00 and 01 in the fourth byte, although a single picture is on the
// wall. The other two models get one table frame of 1C hex, or 28 bytes, of which the first five
// are compared.
INSTANTIATE_TEST_SUITE_P(
    Models, OsdModelTest,
    testing::Values(ModelRow{"m713",
                             HexBytes(QStringLiteral("E9 03 01 02 00 EF 0D 0A")),
                             {HexBytes(QStringLiteral("E9 01 50 00 00 3A 0D 0A")),
                              HexBytes(QStringLiteral("E9 01 50 01 00 3B 0D 0A"))}},
                    // The newer models take the whole OSD window table instead.
                    ModelRow{"m729", kHelloAnswer729, {HexBytes(QStringLiteral("EA 01 51 00 1C"))}},
                    ModelRow{"m3100",
                             HexBytes(QStringLiteral("E9 03 01 14 00 01 0D 0A")),
                             {HexBytes(QStringLiteral("EA 01 51 00 1C"))}}),
    [](const testing::TestParamInfo<ModelRow>& row) { return row.param.name; });

TEST_F(OsdCommandsTest, TheOsdLayerTheDeviceReportsIsWhatTheRibbonAndTheWallShow)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    CommandRegistry& commands = view->Session().Device().Commands();
    const OsdPictureFlags& flags = view->Osd().PictureFlags();
    const auto layer = [&flags] {
        return flags.OsdOpen() ? 1 : 0;
    };
    ASSERT_EQ(layer(), 1);
    // One OSD window of 400 x 200 at (100, 50), its layer off, then on.
    const struct
    {
        const char* reply;
        int layer;
    } reports[] = {
        {"EA 01 16 00 18 00 01 00 00 00 00 01 90 00 C8 00 64 00 32 04 01 0E 0D 0A", 0},
        {"EA 01 16 00 18 00 01 00 00 00 01 01 90 00 C8 00 64 00 32 04 01 0F 0D 0A", 1},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.reply);
        int ribbon = 0;
        // The connection ends with this object at the close of each pass, so no handler is left
        // that refers to a counter out of scope.
        QObject listener;
        QObject::connect(&commands, &CommandRegistry::StateChanged, &listener, [&] { ++ribbon; });
        device.Send(DeviceReply(HexBytes(QString::fromLatin1(report.reply))));
        ASSERT_TRUE(SpinEventLoop([&] { return layer() == report.layer; }));
        // The second report describes the same window again and must not add a second picture.
        EXPECT_EQ(Pictures().Count(), 1);
        // The ribbon hears of it, so that Open OSD is not left checked over a wall without
        // pictures.
        EXPECT_GE(ribbon, 1);
        EXPECT_EQ(commands.State(OsdController::ID_OPEN_OSD)->checked, report.layer == 1);
        EXPECT_EQ(commands.State(OsdController::ID_CLOSE_OSD)->checked, report.layer == 0);
    }
}

TEST_F(OsdCommandsTest, DisplayModesAskBeforeOriginalSizeAndStoreWithoutPictures)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // The question is answered twice. Cancel keeps the scaled drawing, OK switches to the original
    // size.
    boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    Command(OsdController::ID_ORIGINAL_IMAGE);
    EXPECT_EQ(Keys(), std::vector<QString>{QStringLiteral("ActualPictureText")});
    EXPECT_FALSE(view->Osd().PictureFlags().OriginalSize());
    boxes.SetAnswer(MessageBoxSeam::IDOK);
    Command(OsdController::ID_ORIGINAL_IMAGE);
    EXPECT_TRUE(view->Osd().PictureFlags().OriginalSize());
    // No picture is on the wall, so neither the short switch frames nor the window table may go
    // out.
    Command(OsdController::ID_CLOSE_OSD);
    ASSERT_TRUE(Delivered(300));
    EXPECT_TRUE(FramesOf(0x50, 0xE9).empty());
    EXPECT_TRUE(FramesOf(0x51, 0xEA).empty());
    // The choice of the original size is kept in the profile as 1.
    EXPECT_EQ(ProfileIni::GetString(view->Session().Profile().KindIniPath(),
                                    view->Session().Profile().KindIniSection(),
                                    QStringLiteral("Picture"), QString()),
              QStringLiteral("1"));
}

TEST_F(OsdCommandsTest, FreeIndexCountsOnlyTheCurrentWall)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    WallState& wall = view->Session().Wall();
    const int current = wall.m_screenLayout.currentWall;
    const auto add = [&](int index, int panel) {
        wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
            0, 0, 8, 8, index, 0, panel, 4, 1, 0, 0, false, 0, 0, 0, 0, QString()));
    };
    // Indices 1 and 2 are taken on the neighbouring wall, which does not count, so 1 is still
    // free. With 1 and 3 taken on the current wall the search fills the gap and gives 2.
    add(1, current + 1);
    add(2, current + 1);
    EXPECT_EQ(view->Osd().FindFreeOsdIndex(), 1);
    add(1, current);
    add(3, current);
    EXPECT_EQ(view->Osd().FindFreeOsdIndex(), 2);
}

// What moves the pictures back to the wall's origin: a screen mode, another model, another
// device kind; a model refresh that keeps the device (as a state read-back runs it) does not.
// A switch of model or kind closes the link right after, so only the screen mode's frames are
// all on the wire.
struct OriginRow
{
    const char* name;
    // Runs on the connected view once two pictures have been placed, and does just the one change
    // that the row is named after.
    std::function<void(Console&)> change;
    bool toOrigin;
    // When false, the test stops after checking the picture list, as the frames may be cut short
    // by the closing link.
    bool linkStaysOpen;
};

class OsdOriginTest : public OsdCommandsTest, public testing::WithParamInterface<OriginRow>
{};

// An older processor model than the 713, which takes the pictures' places as start frames too.
int OlderModelCommand()
{
    for (int command = WallSession::ID_FIRST_MODEL; command <= WallSession::ID_LAST_MODEL;
         ++command) {
        const std::optional<ModelCode> code = ModelCodeFromCommand(command);
        // Skips commands without a model code and code 2, which is the 713 that the test starts
        // with. Returns 0 when nothing fits, so a caller has to check for that before sending the
        // command.
        if (code && *code != 2 && !IsNewGenerationModelCode(*code) && *code < 20) {
            return command;
        }
    }
    return 0;
}

TEST_P(OsdOriginTest, PicturesGoBackToTheOriginWhenTheirWallChanges)
{
    // The 713 takes the pictures' places as two start frames each.
    ASSERT_NO_FATAL_FAILURE(Start(HexBytes(QStringLiteral("E9 03 01 02 00 EF 0D 0A"))));
    WallState& wall = view->Session().Wall();
    const int panel = wall.m_screenLayout.currentWall;
    // The two pictures start at different places away from zero, so a picture that did not move,
    // or a mix-up between the two, would show.
    for (const auto& [index, start] : {std::pair{1, QPoint(300, 0x123)}, {2, QPoint(10, 520)}}) {
        wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
            40, 30, 64, 32, index, 0, panel, 4, 1, start.x(), start.y(), false, 0, 0, 0, 0,
            QStringLiteral("p%1.bmp").arg(index)));
    }
    GetParam().change(*view);
    ASSERT_EQ(Pictures().Count(), 2);
    if (!GetParam().toOrigin) {
        // Nothing is expected here, so a fixed wait takes the place of a wait for frames.
        ASSERT_TRUE(Delivered(500));
        EXPECT_EQ(Pictures().At(0)->GetStart(), QPoint(300, 0x123));
        EXPECT_TRUE(FramesOf(0x51, 0xE9).empty());
        EXPECT_TRUE(FramesOf(0x52, 0xE9).empty());
        return;
    }
    // The place on the wall and the place on the canvas go to zero; the flag, the size and the
    // file name must survive the move.
    for (int i = 0; i < 2; ++i) {
        const CBMPPicture& picture = *Pictures().At(i);
        EXPECT_EQ(picture.GetStart(), QPoint(0, 0));
        EXPECT_EQ(picture.GetCanvasPos(), QPoint(0, 0));
        EXPECT_EQ(picture.GetFlag(), i + 1);
        EXPECT_EQ(picture.GetSize(), QSize(64, 32));
        EXPECT_EQ(picture.GetFileName(), QStringLiteral("p%1.bmp").arg(i + 1));
    }
    if (!GetParam().linkStaysOpen) {
        return;
    }
    // Takes both start commands in one pass over the record, which keeps the order of arrival;
    // FramesOf() filters by a single command.
    const auto starts = [&] {
        std::vector<QByteArray> found;
        for (const QByteArray& frame : device.Frames()) {
            if (frame.size() > 3 && std::uint8_t(frame[0]) == 0xE9 &&
                (frame[2] == 0x51 || frame[2] == 0x52)) {
                found.push_back(frame);
            }
        }
        return found;
    };
    ASSERT_TRUE(SpinEventLoop([&] { return starts().size() == 4; }, 5000));
    // For each picture command 51 comes before command 52. The second byte is the picture's flag
    // less one, and the value behind the command is zero.
    const std::vector<QByteArray> expected = {
        HexBytes(QStringLiteral("E9 00 51 00 00 3A 0D 0A")),
        HexBytes(QStringLiteral("E9 00 52 00 00 3B 0D 0A")),
        HexBytes(QStringLiteral("E9 01 51 00 00 3B 0D 0A")),
        HexBytes(QStringLiteral("E9 01 52 00 00 3C 0D 0A")),
    };
    EXPECT_EQ(starts(), expected);
}

// The screen mode row picks its command by the current mode, so the mode really changes whichever
// one the wall starts in. The refresh row is the counter-check: it keeps the device, and the
// pictures must stay where they are.
INSTANTIATE_TEST_SUITE_P(
    Changes, OsdOriginTest,
    testing::Values(OriginRow{"ScreenMode",
                              [](Console& console) {
                                  const int mode = console.Session().Wall().m_screenLayout.modeId;
                                  console.OnCommand(mode == 3 ? 33090 : 33092);
                                  EXPECT_NE(console.Session().Wall().m_screenLayout.modeId, mode);
                              },
                              true, true},
                    OriginRow{"Model",
                              [](Console& console) {
                                  ASSERT_NE(OlderModelCommand(), 0);
                                  console.OnCommand(OlderModelCommand());
                              },
                              true, false},
                    OriginRow{"Kind",
                              [](Console& console) {
                                  console.OnCommand(WallSession::ID_SWITCH_VIDEO_WALL);
                                  EXPECT_EQ(console.Session().Profile().Kind(),
                                            DeviceKind::VideoWall);
                              },
                              true, false},
                    OriginRow{"SameModelRefresh",
                              [](Console& console) { console.Session().RefreshModelUi(); }, false,
                              true}),
    [](const testing::TestParamInfo<OriginRow>& row) { return row.param.name; });

TEST_F(OsdCommandsTest, InvokedItemsStepAlongTheWallAndRenameSendsTheName)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    const QString folder729 = view->Session().Profile().GetModelConfigFolder();
    // Two items are stored beforehand, because invoking an item takes its size and picture file
    // from the stored settings and not from a file dialog.
    for (int n : {2, 5}) {
        OsdItem item;
        item.on = true;
        item.width = 320;
        item.height = 40;
        item.pictureFile = Picture("item.bmp", PlainPicture(320, 40, 0, 0xFF, 0));
        ASSERT_TRUE(OsdItemSettings::Save(folder729, item, n));
    }
    selectedItem = 2;
    Command(OsdController::ID_INVOKE_OSD);
    selectedItem = 5;
    Command(OsdController::ID_INVOKE_OSD);
    ASSERT_EQ(Pictures().Count(), 2);
    EXPECT_EQ(Pictures().At(0)->GetFlag(), 1);
    EXPECT_EQ(Pictures().At(0)->GetStart(), QPoint(0, 0));
    EXPECT_EQ(Pictures().At(0)->GetSourceId(), 2);
    EXPECT_EQ(Pictures().At(1)->GetFlag(), 2);
    // The second picture is set 200 pixels to the right and 200 down, so that it does not hide the
    // first.
    EXPECT_EQ(Pictures().At(1)->GetStart(), QPoint(200, 200));
    // 200 x 900 / 3840 and 200 x 504 / 2160 canvas pixels.
    EXPECT_EQ(Pictures().At(1)->GetCanvasPos(), QPoint(46, 46));
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x51, 0xEA).size() == 2; }));
    EXPECT_EQ(FramesOf(0x51, 0xEA)[0].size(), 28);
    // No picture data goes out for an invoked item; a third one is over the limit.
    EXPECT_TRUE(FramesOf(0x77).empty());
    Command(OsdController::ID_INVOKE_OSD);
    EXPECT_EQ(Keys(), std::vector<QString>{QStringLiteral("OSDTotalText")});

    selectedItem = 3;
    newName = QStringLiteral("Logo");
    Command(OsdController::ID_RENAME_OSD);
    newName = QStringLiteral("Seventh");
    Command(OsdController::ID_RENAME_OSD);
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x7A, 0xEA).size() == 2; }));
    // The length 13 hex is 19 bytes and the 02 is item 3 counted from zero. The name fills ten
    // bytes as five UTF-16 characters, high byte first, so "Logo" is filled up with a zero
    // character.
    EXPECT_EQ(FramesOf(0x7A, 0xEA)[0].toHex(' '),
              Sealed(Bytes({0xEA, 0x01, 0x7A, 0x00, 0x13, 0x02, 0x00, 0x4C, 0x00, 0x6F, 0x00, 0x67,
                            0x00, 0x6F, 0x00, 0x00}))
                  .toHex(' '));
    // "Seventh" does not fit into five characters and is sent as "Seven"; the settings keep the
    // whole name, as the check below shows.
    EXPECT_EQ(FramesOf(0x7A, 0xEA)[1].mid(6, 10).toHex(' '), "00 53 00 65 00 76 00 65 00 6e");
    EXPECT_EQ(OsdItemSettings::Load(folder729, 3).displayName, QStringLiteral("Seventh"));
}

// The main frame's OSD tree, its roots named as the test sets them, one of them selected.
class OsdTreeFrame : public ViewFrameServices
{
public:
    class Tree : public RootsTree
    {
    public:
        // A negative number means that nothing is selected; otherwise the path is one root,
        // counted from zero.
        std::optional<TreeItemPath> Selection() const override
        {
            return selected >= 0 ? std::optional<TreeItemPath>(TreeItemPath{selected})
                                 : std::nullopt;
        }
        int selected = -1;
    };

    FrameTree* FindTree(int id) const override
    {
        // Other tree ids get null, so this frame has the OSD tree and no other.
        return id == SourceTreeIds::ID_OSD_TREE ? &osd : nullptr;
    }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int) const override { return {}; }
    void ShowLinkStatus(bool) override {}
    void SetModelCode(int) override {}
    void ShowStatusMessage(const QString& text) override { statuses << text; }

    // Mutable, because FindTree() is const and still hands out a pointer through which the tree is
    // changed.
    mutable Tree osd;
    QStringList statuses;
};

TEST_F(OsdCommandsTest, RenameRetitlesTheSelectedTreeItemOnly)
{
    OsdTreeFrame frame;
    // Set before Start(), since the frame has to be there when the view is connected.
    frameServices = &frame;
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    frame.osd.texts = {QStringLiteral("OSD1"), QStringLiteral("OSD2"), QStringLiteral("OSD3")};
    // Roots count from zero and items from one, so root 1 belongs to item 2.
    frame.osd.selected = 1;
    selectedItem = 2;
    newName = QStringLiteral("Logo");
    Command(OsdController::ID_RENAME_OSD);
    EXPECT_EQ(frame.osd.texts, (QStringList{QStringLiteral("OSD1"), QStringLiteral("Logo"),
                                            QStringLiteral("OSD3")}));
    // A cancelled rename must leave both the tree's title and the stored name alone.
    newName.reset();
    Command(OsdController::ID_RENAME_OSD);
    EXPECT_EQ(frame.osd.texts[1], QStringLiteral("Logo"));
    EXPECT_EQ(
        OsdItemSettings::Load(view->Session().Profile().GetModelConfigFolder(), 2).displayName,
        QStringLiteral("Logo"));
}

// Without a picture on the wall the layer's switch stays in the console: the status bar says so
// each time the switch changes, and nothing goes to the device.
TEST_F(OsdCommandsTest, SwitchingTheLayerWithoutPicturesSaysNothingWasSent)
{
    // Gives the status text a value of its own, so the assertion does not depend on the shipped
    // wording.
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[MessageText]\nOSDNoPictureText=console only\n");
    OsdTreeFrame frame;
    frameServices = &frame;
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    view->Session().Device().Texts().SetLanguage(0, nullptr);
    Command(OsdController::ID_CLOSE_OSD);
    // The layer is closed already, so this changes nothing and adds no text. Three commands
    // therefore leave two entries.
    Command(OsdController::ID_CLOSE_OSD);
    Command(OsdController::ID_OPEN_OSD);
    EXPECT_EQ(frame.statuses,
              (QStringList{QStringLiteral("console only"), QStringLiteral("console only")}));
    ASSERT_TRUE(Delivered(300));
    EXPECT_TRUE(FramesOf(0x51, 0xEA).empty());
}

// The commands of the menu a right click at the view point opens; empty when none opens.
std::set<int> MenuAt(CMURALINEView& view, QPoint at)
{
    // Menus of an earlier right click may still be children of the view. They are deleted first,
    // so that the loop below finds just the menu that this click opens.
    qDeleteAll(view.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    SendMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    std::set<int> commands;
    for (QMenu* menu : view.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        for (const QAction* action : menu->actions()) {
            // Entries that carry no command number, such as separators, are left out.
            if (action->data().isValid()) {
                commands.insert(action->data().toInt());
            }
        }
        menu->close();
    }
    return commands;
}

// Over a picture the picture menu opens only while no upload runs and pictures are drawn to scale;
// otherwise the window menu opens, with its window commands grayed.
TEST_F(OsdCommandsTest, ThePictureMenuWaitsForTheUploadAndTheScaledDrawing)
{
    constexpr int kClosePicture = 33245;
    constexpr int kWindowProperty = 32998;
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // Inside the 46 x 23 canvas pixels a 200 x 100 picture takes at the wall's origin (50, 48).
    const QPoint onPicture(60, 56);
    std::set<int> whileUploading;
    // Runs while the picture is already on the wall and its chunks are still going out, the one
    // moment in which the picture menu must hold back.
    duringUpload = [&] {
        whileUploading = MenuAt(view->View(), onPicture);
    };
    chosen = Picture("menu.bmp", PlainPicture(200, 100, 0, 0, 0xFF));
    Command(OsdController::ID_INSERT_PICTURE);
    ASSERT_EQ(Pictures().Count(), 1);
    EXPECT_EQ(whileUploading.count(kClosePicture), 0u);
    // The window menu serves as proof that the click opened a menu at all; the missing picture
    // command alone would also fit a click without effect.
    EXPECT_EQ(whileUploading.count(kWindowProperty), 1u);
    EXPECT_EQ(MenuAt(view->View(), onPicture).count(kClosePicture), 1u);

    Command(OsdController::ID_ORIGINAL_IMAGE);
    // This command asks a question first, so it is made sure that the switch went through before
    // the menu is judged.
    ASSERT_TRUE(view->Osd().PictureFlags().OriginalSize());
    const std::set<int> actualSize = MenuAt(view->View(), onPicture);
    EXPECT_EQ(actualSize.count(kClosePicture), 0u);
    EXPECT_EQ(actualSize.count(kWindowProperty), 1u);
    Command(OsdController::ID_SCALED_IMAGE);
    EXPECT_EQ(MenuAt(view->View(), onPicture).count(kClosePicture), 1u);
}

TEST_F(OsdCommandsTest, ItemPictureIsStoredOnlyAfterACompletedUpload)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    const QString folder729 = view->Session().Profile().GetModelConfigFolder();
    selectedItem = 1;
    // 200 x 30 pixels give 30 chunks, so the cancel after the first one leaves the upload
    // unfinished.
    chosen = Picture("item.bmp", PlainPicture(200, 30, 0, 0, 0xFF));
    cancelAfterChunks = 1;
    Command(OsdController::ID_ITEM_SUBTITLE);
    // The missing settings file shows that the cancelled upload stored nothing, not even a part of
    // the item.
    EXPECT_FALSE(QFile::exists(folder729 + QStringLiteral("/Config/Setting.ini")));
    ASSERT_TRUE(SpinEventLoop([&] { return Cancels().size() == 1; }));
    cancelAfterChunks.reset();
    Command(OsdController::ID_ITEM_SUBTITLE);
    // The second upload runs to its end, and the item is then stored as on and transparent, with
    // kind 2, the file and the picture's own size.
    const OsdItem item = OsdItemSettings::Load(folder729, 1);
    EXPECT_TRUE(item.on);
    EXPECT_TRUE(item.transparent);
    EXPECT_EQ(item.kind, 2);
    EXPECT_EQ(item.pictureFile, *chosen);
    EXPECT_EQ(QSize(item.width, item.height), QSize(200, 30));
}

TEST_F(OsdCommandsTest, TheSubtitleWindowsPictureGoesOnTheWallInTwoColours)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // The program's subtitle window beside the test's progress window.
    OsdDialogs dialogs;
    // This set replaces the one from Start(): the subtitle window is the program's own, and the
    // progress callback waits for the end without ever cancelling.
    dialogs.subtitleWindow = MakeOsdWindows(&view->View()).subtitleWindow;
    dialogs.progress = [](PictureUpload& upload, int, int) {
        return SpinEventLoop([&] { return !upload.IsRunning(); }, 10000);
    };
    view->Osd().SetDialogs(dialogs);
    Command(OsdController::ID_OSD_TEXT);
    // The command returns while the window is still open, so the window can be found among the
    // view's children and filled in like a user would.
    auto* window = view->View().findChild<CBCGPSendTextDlg*>();
    ASSERT_TRUE(window && window->isVisible());
    window->Control<QComboBox>(CBCGPSendTextDlg::IDC_FACE)
        ->setCurrentText(QStringLiteral("WenQuanYi Zen Hei"));
    window->Control<QComboBox>(CBCGPSendTextDlg::IDC_SIZE)->setCurrentText(QStringLiteral("12"));
    window->Control<QPlainTextEdit>(CBCGPSendTextDlg::IDC_TEXT)->setPlainText(QStringLiteral("Hi"));
    window->Control<QPushButton>(CBCGPSendTextDlg::IDC_SEND)->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(Pictures().Count(), 1);
    const CBMPPicture& placed = *Pictures().At(0);
    // Sending writes the drawn text as a bitmap into the model's folder, and the picture on the
    // wall refers to that file.
    EXPECT_EQ(placed.GetFileName(),
              view->Session().Profile().GetModelConfigFolder() + QStringLiteral("/Bitmap_0.bmp"));
    EXPECT_TRUE(placed.IsTransparent());
    ASSERT_TRUE(Delivered());
    ASSERT_FALSE(FramesOf(0x78).empty());
    // The two-colour chunks carry the picture's own size.
    const QByteArray first = FramesOf(0x78)[0];
    // Width and height are two bytes each, high byte first, from offset 5. The casts matter
    // because a plain char may be negative, and a low byte of 80 hex or more would then spoil the
    // result.
    EXPECT_EQ(QSize((std::uint8_t(first[5]) << 8) | std::uint8_t(first[6]),
                    (std::uint8_t(first[7]) << 8) | std::uint8_t(first[8])),
              placed.GetSize());
    EXPECT_TRUE(Keys().empty());
}

TEST_F(OsdCommandsTest, TemplatesGoOutInGreyOneAtATime)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // 134 x 3 is 402 pixels, or 1206 bytes at three a pixel. A chunk holds 402 bytes, so there are
    // three chunks of 11 + 402 + 3 = 416 bytes, which is the 01A0 in the header.
    folder.Write(QStringLiteral("Config/circle.bmp"), PlainPicture(134, 3, 10, 20, 30));
    view->Osd().OnTestPattern(1, 1);
    // Called without running the event loop in between, so the first template is still on its way
    // and this call is turned down with the busy message.
    view->Osd().OnTestPattern(1, 1);
    view->Osd().OnTestPattern(0, 3);
    // With no file chosen, the call below neither sends chunks nor adds a message.
    chosen.reset();
    view->Osd().OnTestPattern(1, 3);
    // The success box comes once the upload has finished, so waiting for it also waits for the
    // chunks.
    ASSERT_TRUE(SpinEventLoop([&] {
        return std::any_of(boxes.Requests().begin(), boxes.Requests().end(), [](const auto& r) {
            return r.text == QStringLiteral("Load template success!");
        });
    }));
    ASSERT_TRUE(Delivered());
    const std::vector<QByteArray> frames = FramesOf(0x79);
    ASSERT_EQ(frames.size(), 3U);
    for (std::size_t chunk = 0; chunk < frames.size(); ++chunk) {
        EXPECT_EQ(frames[chunk].left(11).toHex(' '),
                  QByteArray("ea 01 79 01 a0 00 86 00 03 00 0") + char('0' + chunk));
    }
    // (10, 20, 30) in grey: (20 x 587 + 30 x 299 + 10 x 114) / 1000 = 21.
    EXPECT_EQ(frames[0].mid(11, 3).toHex(' '), "15 15 15");
    // Makes sure that the file for this pattern is missing, so the call reports that and sends
    // nothing.
    QFile::remove(folder.Path(QStringLiteral("Config/heart.bmp")));
    view->Osd().OnTestPattern(1, 0);
    std::vector<QString> keys = Keys();
    // The success box was shown with a plain text and has an empty key; it is taken out so that
    // the keyed messages can be compared.
    keys.erase(std::remove(keys.begin(), keys.end(), QString()), keys.end());
    EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("TemplateBusyText"),
                                          QStringLiteral("TemplateFileNExistText")}));
    ASSERT_TRUE(Delivered(100));
    EXPECT_EQ(FramesOf(0x79).size(), 3U);
}

} // namespace

TEST_F(OsdCommandsTest, PicturePropertySendsWhatChangedAndCloseAlwaysTellsTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(Start(HexBytes(QStringLiteral("E9 03 01 02 00 EF 0D 0A"))));
    std::vector<OsdPictureProperty::Inputs> shown;
    std::optional<OsdPictureProperty::Answer> answer;
    OsdDialogs dialogs;
    // Records what the dialog would have been opened with and returns the prepared answer; an
    // empty answer means Cancel.
    dialogs.pictureProperty = [&](const OsdPictureProperty::Inputs& inputs) {
        shown.push_back(inputs);
        return answer;
    };
    view->Osd().SetDialogs(dialogs);
    WallState& wall = view->Session().Wall();
    const int current = wall.m_screenLayout.currentWall;
    // The picture has index 2, scroll mode 0, speed 10 and its start at (0, 0). The answers below
    // are measured against these values, so they decide what counts as changed.
    wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 400, 100, 2, 0, current, 0, 10, 0, 0, false, 0, 0, 0, 0, QStringLiteral("a.bmp")));
    view->View().grab();
    // The click selects the picture that the property and close commands then act on.
    Mouse(QEvent::MouseButtonPress, {60, 55}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {60, 55}, Qt::LeftButton, Qt::NoButton);
    ASSERT_NO_FATAL_FAILURE(SettleAndForget());
    const auto property = [&](const char* x, int mode, const char* speed) {
        answer = OsdPictureProperty::Answer{2, QLatin1String(x), QStringLiteral("0"), mode,
                                            QLatin1String(speed)};
        Command(OsdPictureCommands::ID_PICTURE_PROPERTY);
    };
    const auto sent = [&] {
        // Groups the frames by command number, not by time of arrival. Where the order matters,
        // the device's own record is read instead.
        std::vector<QByteArray> frames;
        for (int command = 0x50; command <= 0x54; ++command) {
            for (const QByteArray& frame : FramesOf(command, 0xE9)) {
                frames.push_back(frame);
            }
        }
        return frames;
    };

    // Cancel and an unchanged OK leave the picture and send nothing.
    const CBMPPicture* before = Pictures().At(0);
    const QString file = before->GetFileName();
    // Repeats the values the picture already has, so OK has nothing to send.
    property("0", 0, "10");
    answer.reset();
    Command(OsdPictureCommands::ID_PICTURE_PROPERTY);
    ASSERT_TRUE(Delivered(300));
    EXPECT_TRUE(sent().empty());
    // Comparing the pointers shows that the picture object itself was kept and not replaced by an
    // equal one.
    EXPECT_EQ(Pictures().At(0), before);
    ASSERT_EQ(shown.size(), 2U);
    ASSERT_EQ(shown[0].pictures.size(), 1U);
    EXPECT_EQ(shown[0].selectedOsdIndex, 2);
    EXPECT_EQ(shown[0].speed, QLatin1String("10"));
    EXPECT_EQ(shown[0].horizontalRange, wall.m_screenLayout.totalWidthText.toInt());

    property("0", 0, "30");
    ASSERT_TRUE(SpinEventLoop([&] { return sent().size() == 1; }));
    // Just the speed changed, so a single frame with command 54 goes out, with 1E for 30.
    EXPECT_EQ(sent()[0], HexBytes(QStringLiteral("E9 01 54 01 1E 5D 0D 0A")));
    EXPECT_EQ(Pictures().At(0)->GetScrollSpeed(), 30);
    device.ClearRecord();

    // A new start and no scrolling: the start, the mode and the speed as 0, 200 ms apart.
    property("300", 4, "50");
    ASSERT_TRUE(SpinEventLoop([&] { return sent().size() == 3; }));
    ASSERT_TRUE(Delivered(300));
    const std::vector<QByteArray> all = device.Frames();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0], HexBytes(QStringLiteral("E9 01 51 01 2C 68 0D 0A")));
    EXPECT_EQ(all[1], HexBytes(QStringLiteral("E9 01 53 01 04 42 0D 0A")));
    EXPECT_EQ(all[2], HexBytes(QStringLiteral("E9 01 54 01 00 3F 0D 0A")));
    const auto times = device.FrameTimes();
    // The pauses are 200 ms long, with 10 ms allowed for timing.
    EXPECT_GE(times[1] - times[0], std::chrono::milliseconds(190));
    EXPECT_GE(times[2] - times[1], std::chrono::milliseconds(190));
    const CBMPPicture& moved = *Pictures().At(0);
    EXPECT_EQ(moved.GetStart(), QPoint(300, 0));
    EXPECT_EQ(moved.GetScrollMode(), 4);
    EXPECT_EQ(moved.GetFileName(), file);
    EXPECT_GT(moved.GetCanvasPos().x(), 0);
    device.ClearRecord();

    // Close takes the picture under the cursor off (the moved one has left it) and closes the
    // layer; with none left under the cursor the device is still told.
    wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(0, 0, 400, 100, 2, 0, current, 0, 10,
                                                              0, 0, false, 0, 0, 0, 0, file));
    // The first close removes the picture just added and leaves the one that was moved to 300. The
    // second finds nothing to remove, yet sends the same frame again, so the record ends with two
    // equal frames.
    Command(OsdPictureCommands::ID_CLOSE_PICTURE);
    ASSERT_EQ(Pictures().Count(), 1);
    EXPECT_EQ(Pictures().At(0)->GetStart(), QPoint(300, 0));
    Command(OsdPictureCommands::ID_CLOSE_PICTURE);
    EXPECT_EQ(Pictures().Count(), 1);
    ASSERT_TRUE(SpinEventLoop([&] { return sent().size() == 2; }));
    EXPECT_EQ(sent()[0], HexBytes(QStringLiteral("E9 01 50 01 02 3D 0D 0A")));
    EXPECT_EQ(sent()[1], sent()[0]);
}

// The special-shaped window's dialog opens on the stored choice; OK stores the new one and sends
// its frame, Cancel stores and sends nothing.
TEST_F(OsdCommandsTest, AllotypeWindowStoresTheChoiceAndSendsItsFrame)
{
    ASSERT_NO_FATAL_FAILURE(Start(kHelloAnswer729));
    // The first 0 stands for on, the second picks the first template and 4 is the source.
    std::optional<AllotypeWindow::Choice> answer = AllotypeWindow::Choice{0, 0, 4};
    std::vector<AllotypeWindow::Choice> openedOn;
    OsdDialogs dialogs;
    dialogs.allotypeWindow = [&](const AllotypeWindow::Opening& opening) {
        openedOn.push_back(opening.choice);
        return answer;
    };
    view->Osd().SetDialogs(dialogs);
    ASSERT_TRUE(
        view->Session().Device().Commands().State(OsdController::ID_ALLOTYPE_WINDOW)->enabled);

    Command(OsdController::ID_ALLOTYPE_WINDOW);
    // On, template 0 (shape 5) and source 4 (code 10): E9 01 65 15 10, sum 74.
    ASSERT_TRUE(SpinEventLoop([&] { return FramesOf(0x65, 0xE9).size() == 1; }));
    EXPECT_EQ(FramesOf(0x65, 0xE9)[0], HexBytes(QStringLiteral("E9 01 65 15 10 74 0D 0A")));
    const AllotypeSettings& stored = view->Session().Allotype();
    EXPECT_EQ(stored.allotype, 0);
    EXPECT_EQ(stored.allotypeTemplate, 0);
    EXPECT_EQ(stored.allotypeInput, 4);

    answer = std::nullopt;
    Command(OsdController::ID_ALLOTYPE_WINDOW);
    // The dialog first opened with the switch at 1, which is off. The second time it showed what
    // the first OK had stored: on, with source 4.
    ASSERT_EQ(openedOn.size(), 2U);
    EXPECT_EQ(openedOn[0].switchIndex, 1);
    EXPECT_EQ(openedOn[1].switchIndex, 0);
    EXPECT_EQ(openedOn[1].sourceIndex, 4);
    // The record is given time to fill before it is counted, so a frame sent despite Cancel would
    // be noticed.
    ASSERT_TRUE(Delivered(200));
    EXPECT_EQ(FramesOf(0x65, 0xE9).size(), 1U);
    EXPECT_EQ(view->Session().Allotype().allotypeInput, 4);
}
