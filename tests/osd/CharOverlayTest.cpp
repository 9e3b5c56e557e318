/*
 * Checks how a character overlay, a caption drawn as a one-bit picture, turns into device frames,
 * from the bit mask up to the dialog. The first group builds small pictures and field sets by hand
 * and compares CharOverlayFrames' output byte for byte. The next calls PrepareCharOverlay, which
 * judges the size, writes the bitmap and returns frames with a verdict, and decodes the written
 * file to compare it with the mask inside the frames. The last group drives CCharactarOverlayDlg
 * over a MemoryLink, so written frames and recorded message boxes can be read back. Its fixture
 * installs the language files, opens the link and makes the model folder before a dialog is built.
 */
#include "BitmapBytes.h"
#include "BmpFile.h"
#include "RecordingMessageBox.h"
#include "ScreenshotFolder.h"
#include "ShippedLanguages.h"
#include "TestDataFolder.h"
#include "link/transport/LinkSettings.h"
#include "link/transport/MemoryLink.h"
#include "osd/CharOverlayFrames.h"
#include "osd/CharOverlaySend.h"
#include "osd/dialogs/CCharactarOverlayDlg.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Verdict = CharOverlayOutcome::Verdict;

// A picture of width x height in the background colour with the pixels the test names in the
// text colour.
BmpFile::Image Picture(int width, int height, const std::vector<QPoint>& textPixels)
{
    // The buffer holds three bytes a pixel in blue, green, red order with no padding at the row
    // ends, so pixel (x, y) starts at (y * width + x) * 3. Pixel (9, 1) of a 16 wide picture
    // starts at byte 75.
    BmpFile::Image image;
    image.width = width;
    image.height = height;
    image.bgr.assign(std::size_t(width) * 3 * std::size_t(height), 0xFF);
    for (const QPoint& at : textPixels) {
        const std::size_t offset = (std::size_t(at.y()) * std::size_t(width) + at.x()) * 3;
        image.bgr[offset] = 0x00;
        image.bgr[offset + 1] = 0x00;
        image.bgr[offset + 2] = 0x00;
    }
    return image;
}

// This must stay the colour Picture() fills with; otherwise the untouched pixels would count as
// text in each mask.
const ColorRef kWhite = MakeColorRef(255, 255, 255);

TEST(CharOverlayFramesTest, MaskBitsArePixelsFromTheTopFirstPixelInTheLowestBit)
{
    // Row 0: pixels 0 and 7; row 1: pixel 9 (second byte, bit 1).
    const BmpFile::Image image = Picture(16, 2, {{0, 0}, {7, 0}, {9, 1}});
    EXPECT_EQ(CharOverlayFrames::Mask(image, kWhite).toHex(' '), "81 00 00 02");
    // Any channel off the background counts as text.
    BmpFile::Image nearly = Picture(8, 1, {});
    // Byte 3 * 3 + 1 is the green channel of pixel 3. A difference of one in that single channel
    // sets bit 3, hence 08.
    nearly.bgr[3 * 3 + 1] = 0xFE;
    EXPECT_EQ(CharOverlayFrames::Mask(nearly, kWhite).toHex(' '), "08");
    // Against a red background, white is text and red is not.
    BmpFile::Image red = Picture(8, 1, {});
    // Clearing blue and green leaves pixel 0 pure red, which equals the background given below, so
    // its bit stays 0. The seven white pixels differ from red and set bits 1 to 7: FE.
    red.bgr[0] = 0x00;
    red.bgr[1] = 0x00;
    EXPECT_EQ(CharOverlayFrames::Mask(red, MakeColorRef(255, 0, 0)).toHex(' '), "fe");
}

TEST(CharOverlayFramesTest, TheRoomDependsOnTheGroup)
{
    // Group 0 and the group -1 get 8192 mask bytes, group 1 gets 512. With eight pixels to a byte,
    // 80 x 60 needs 600 bytes and is too much for group 1, while 64 x 64 needs exactly 512 and
    // still fits. 256 x 256 fills group 0 exactly, and eight more columns need 8448.
    EXPECT_EQ(CharOverlayFrames::MaskByteLimit(0), 8192);
    EXPECT_EQ(CharOverlayFrames::MaskByteLimit(-1), 8192);
    EXPECT_EQ(CharOverlayFrames::MaskByteLimit(1), 512);
    EXPECT_FALSE(CharOverlayFrames::Fits({80, 60}, 1));
    EXPECT_TRUE(CharOverlayFrames::Fits({80, 60}, 0));
    EXPECT_TRUE(CharOverlayFrames::Fits({64, 64}, 1));
    EXPECT_TRUE(CharOverlayFrames::Fits({256, 256}, 0));
    EXPECT_FALSE(CharOverlayFrames::Fits({264, 256}, 0));
    // Widths round up to a multiple of 8, so that each row fills whole mask bytes; a width already
    // on the boundary, and zero, stay as they are.
    EXPECT_EQ(CharOverlayFrames::AlignedWidth(90), 96);
    EXPECT_EQ(CharOverlayFrames::AlignedWidth(96), 96);
    EXPECT_EQ(CharOverlayFrames::AlignedWidth(1), 8);
    EXPECT_EQ(CharOverlayFrames::AlignedWidth(0), 0);
}

// Supplies the frame fields whose bytes ExampleHeader() spells out, so the two must be changed
// together. Both start positions are above 255, which makes adding them as numbers give another
// check byte than adding their two bytes. Mode 2 goes out as 1.
CharOverlayFrames::Fields ExampleFields(int width, int height)
{
    CharOverlayFrames::Fields fields;
    fields.width = width;
    fields.height = height;
    fields.card = 2;
    fields.input = 3;
    fields.group = 0;
    fields.startH = 300; // 01 2C: as a whole number the sum differs from its two bytes
    fields.startV = 0x0105;
    fields.mode = 2;
    fields.textColour = MakeColorRef(0x10, 0x20, 0x30);
    fields.backColour = MakeColorRef(0xF0, 0xE0, 0xD0);
    return fields;
}

// The header bytes of an example frame, written out: length, 96 x 18, card 2, input 3, group 0,
// start 300 and 261, mode 2 - 1, the colours, the packet number.
QByteArray ExampleHeader(int length, int width, int height, int packet)
{
    // The header takes 25 bytes, and two-byte values go high byte first. The tests below rely on
    // these offsets: the length at 3, start V at 14, the packet number at 23 and the mask from 25
    // on.
    return Bytes({0xEA,       0x01,         0x80,        length >> 8,   length & 0xFF,
                  width >> 8, width & 0xFF, height >> 8, height & 0xFF, 0x02,
                  0x03,       0x00,         0x01,        0x2C,          0x01,
                  0x05,       0x01,         0x10,        0x20,          0x30,
                  0xF0,       0xE0,         0xD0,        packet >> 8,   packet & 0xFF});
}

TEST(CharOverlayFramesTest, ANinetySixByEighteenPictureGoesOutAsOneFrameOf244Bytes)
{
    // 96 x 18 pixels are 1728 bits, or 216 bytes, which is 72 repeats of three. With 25 header
    // bytes, the check byte and CR LF that makes 244.
    const QByteArray mask = Repeated(Bytes({0x81, 0x00, 0x7E}), 72); // 216 bytes
    const std::vector<QByteArray> frames =
        CharOverlayFrames::DataFrames(ExampleFields(96, 18), mask);
    ASSERT_EQ(frames.size(), 1u);
    // The check byte adds the fields as numbers: EA + 01 + 80 + 244 + 96 + 18 + 2 + 3 + 0 + 300
    // + 261 + 1 + (10 + 20 + 30 + F0 + E0 + D0) + 0, then the mask: 72 x (81 + 7E).
    const unsigned sum = 0xEA + 0x01 + 0x80 + 244 + 96 + 18 + 2 + 3 + 0 + 300 + 261 + 1 + 0x10 +
                         0x20 + 0x30 + 0xF0 + 0xE0 + 0xD0 + 0 + 72 * (0x81 + 0x7E);
    // The sum is 20416, whose low byte is C0. Added byte by byte, 300 would count as 45 and 261 as
    // 6, which gives C2, so the two ways of summing can be told apart here.
    const QByteArray expected =
        ExampleHeader(244, 96, 18, 0) + mask + char(sum & 0xFF) + QByteArray("\r\n");
    EXPECT_EQ(frames[0].toHex(' '), expected.toHex(' '));
    EXPECT_EQ(frames[0].size(), 244);
    // Not the sum of the bytes that every other frame has.
    EXPECT_NE(frames[0].toHex(' '), Sealed(expected.left(expected.size() - 3)).toHex(' '));
}

TEST(CharOverlayFramesTest, AMaskOfWholeFramesGoesOutWithoutAShortLastOne)
{
    // A frame carries at most 400 mask bytes, so 1600 bytes split into exactly four. This is the
    // boundary where a wrong rounding would add an empty fifth frame. A full frame is 25 + 400 + 3
    // = 428 bytes long.
    const QByteArray mask(1600, char(0x01)); // 320 x 40
    const std::vector<QByteArray> frames =
        CharOverlayFrames::DataFrames(ExampleFields(320, 40), mask);
    ASSERT_EQ(frames.size(), 4u);
    for (int packet = 0; packet < 4; ++packet) {
        // The length adds 428, not 01 + AC; 400 mask bytes of 01 add 400.
        const unsigned sum = 0xEA + 0x01 + 0x80 + 428 + 320 + 40 + 2 + 3 + 300 + 261 + 1 + 0x10 +
                             0x20 + 0x30 + 0xF0 + 0xE0 + 0xD0 + unsigned(packet) + 400;
        // The mask is one repeated byte, so its first 400 bytes stand for the slice of any packet.
        // Between the four frames just the packet number and the check byte differ.
        const QByteArray expected = ExampleHeader(428, 320, 40, packet) + mask.left(400) +
                                    char(sum & 0xFF) + QByteArray("\r\n");
        EXPECT_EQ(frames[std::size_t(packet)].toHex(' '), expected.toHex(' ')) << packet;
    }
    // One byte more makes a fifth frame of 29 bytes, packet 4.
    const std::vector<QByteArray> more =
        CharOverlayFrames::DataFrames(ExampleFields(320, 40), mask + QByteArray(1, '\0'));
    ASSERT_EQ(more.size(), 5u);
    EXPECT_EQ(more[4].size(), 29);
    EXPECT_EQ(more[4].mid(23, 2).toHex(' '), "00 04");
}

TEST(CharOverlayFramesTest, TheOffFrameKeepsTheGroupsLowNibble)
{
    // Group 12 hex is cut to its low nibble, 2, in the second byte. The card and the input follow
    // the command byte.
    EXPECT_EQ(CharOverlayFrames::OffFrame(2, 3, 0x12).toHex(' '),
              Sealed(Bytes({0xE9, 0x02, 0x80, 0x02, 0x03})).toHex(' '));
}

// --- the picture and the send -----------------------------------------------------------------

class CharOverlaySendTest : public testing::Test
{
protected:
    // Builds a request for card 1 and input 4 and leaves the group at its default. The size is
    // stored as a negative height, which in the Windows font convention means the height of the
    // characters rather than of the whole line.
    CharOverlayRequest Request(int mode, int size, const QString& text = QStringLiteral("Abc"))
    {
        CharOverlayRequest request;
        request.card = 1;
        request.input = 4;
        request.settings.mode = mode;
        request.settings.text = text;
        request.settings.font.height = -size;
        request.settings.font.faceName = QStringLiteral("WenQuanYi Zen Hei");
        return request;
    }
    QString PicturePath() const { return folder.Path(QStringLiteral("1_Overlap.bmp")); }

    TestDataFolder folder;
};

TEST_F(CharOverlaySendTest, AnOverlayModeSendsTheMaskOfThePictureItWrote)
{
    const CharOverlayOutcome outcome = PrepareCharOverlay(Request(1, 24), PicturePath());
    ASSERT_EQ(outcome.verdict, Verdict::Upload);
    // The mask packs eight pixels to a byte, so the drawn width has to be a multiple of eight.
    EXPECT_EQ(outcome.size.width() % 8, 0);
    QFile file(PicturePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto picture = BmpFile::Decode(file.readAll(), {4096, 4096});
    ASSERT_TRUE(picture);
    EXPECT_EQ(QSize(picture->width, picture->height), outcome.size);
    const QByteArray mask = CharOverlayFrames::Mask(*picture, kWhite);
    // Without this check a blank picture would pass, since an empty mask matches an empty picture.
    EXPECT_NE(mask.count(char(0)), mask.size()) << "no text in the mask";
    // Rounds up to whole frames: 400 mask bytes give one, 401 give two.
    const std::size_t frames = std::size_t((mask.size() + 399) / 400);
    ASSERT_EQ(outcome.frames.size(), frames);
    QByteArray sent;
    for (const QByteArray& frame : outcome.frames) {
        // Cuts off the 25 header bytes and the three closing bytes. Joining what is left in frame
        // order must give back the mask of the file on disk, which ties the sent pixels to the
        // stored picture.
        sent += frame.mid(25, frame.size() - 28);
    }
    EXPECT_TRUE(sent == mask);
    // Drawn without smoothing: text and background only.
    for (std::size_t at = 0; at < picture->bgr.size(); ++at) {
        ASSERT_TRUE(picture->bgr[at] == 0 || picture->bgr[at] == 0xFF) << at;
    }
}

TEST_F(CharOverlaySendTest, ModeZeroWritesThePictureAndSendsOnlyTheOffFrame)
{
    const CharOverlayOutcome outcome = PrepareCharOverlay(Request(0, 24), PicturePath());
    EXPECT_EQ(outcome.verdict, Verdict::Off);
    EXPECT_TRUE(QFile::exists(PicturePath()));
    ASSERT_EQ(outcome.frames.size(), 1u);
    // The second byte is the group, 0 here, followed by the command 80, card 1 and input 4. No
    // picture data goes along, although the picture file was written.
    EXPECT_EQ(outcome.frames[0].toHex(' '),
              Sealed(Bytes({0xE9, 0x00, 0x80, 0x01, 0x04})).toHex(' '));
}

TEST_F(CharOverlaySendTest, TooLargeForTheGroupDrawsAndSendsNothing)
{
    // Group 1 holds 512 mask bytes, or 4096 pixels. A picture 60 pixels high could then be at most
    // 64 wide, far less than this text needs.
    CharOverlayRequest request = Request(1, 60, QStringLiteral("Wide text"));
    request.group = 1;
    const CharOverlayOutcome outcome = PrepareCharOverlay(request, PicturePath());
    EXPECT_EQ(outcome.verdict, Verdict::TooLarge);
    EXPECT_TRUE(outcome.frames.empty());
    // The missing file shows that the size is judged before anything is written.
    EXPECT_FALSE(QFile::exists(PicturePath()));
    EXPECT_EQ(CharOverlayMessageKey(outcome.verdict), QStringLiteral("CharOverlayLimitText"));
}

TEST_F(CharOverlaySendTest, APictureThatCannotBeWrittenIsReportedAndNothingSent)
{
    // A folder where the picture should be: the file cannot replace it.
    QDir().mkpath(PicturePath());
    const CharOverlayOutcome outcome = PrepareCharOverlay(Request(1, 24), PicturePath());
    EXPECT_EQ(outcome.verdict, Verdict::WriteFailed);
    EXPECT_TRUE(outcome.frames.empty());
    EXPECT_EQ(CharOverlayMessageKey(outcome.verdict), QStringLiteral("CharOverlayWriteFailText"));
    // Mode 0 needs no picture: the overlay still goes off.
    EXPECT_EQ(PrepareCharOverlay(Request(0, 24), PicturePath()).verdict, Verdict::Off);
}

TEST(CharOverlayFontTest, TheSizeBoxSetsTheCharacterHeight)
{
    // A typed size equal to the stored character height returns the font untouched, with its width
    // 5 and quality 4. Another size gives the negated number as height and resets the width to 0
    // and the quality to 1. The size text shows the height with its sign while a width is set, and
    // without the sign once the width is 0.
    LogFont font;
    font.height = -24;
    font.width = 5;
    font.quality = 4;
    const LogFont same = CharOverlayFont(font, QStringLiteral("24"));
    EXPECT_EQ(same, font);
    const LogFont other = CharOverlayFont(font, QStringLiteral("30"));
    EXPECT_EQ(other.height, -30);
    EXPECT_EQ(other.width, 0);
    EXPECT_EQ(other.quality, 1);
    EXPECT_EQ(CharOverlaySizeText(font), QStringLiteral("-24"));
    font.width = 0;
    EXPECT_EQ(CharOverlaySizeText(font), QStringLiteral("24"));
}

// --- the dialog -------------------------------------------------------------------------------

class CharOverlayDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InstallShippedLanguages(folder));
        // Open() gives back an error on failure, so a false result means that the link is up.
        ASSERT_FALSE(link.Open(UdpLinkSettings{}, {}));
        opening.card = 1;
        opening.input = 4;
        opening.settings.mode = 1;
        opening.settings.text = QStringLiteral("Hi");
        opening.settings.font.height = -20;
        opening.settings.font.faceName = QStringLiteral("WenQuanYi Zen Hei");
        opening.modelFolder = folder.Path(QStringLiteral("Model"));
        // The dialog writes its bitmap into this folder, so the folder has to exist before a send.
        QDir().mkpath(opening.modelFolder);
        // The dialog gets a pointer to the fixture's link. The dialogs are locals of the test
        // bodies and are gone before the link is destroyed.
        opening.link = DeviceLinkRef{&link, false};
    }

    TestDataFolder folder;
    MemoryLink link;
    CharOverlayOpening opening;
    RecordingMessageBox boxes;
};

TEST_F(CharOverlayDialogTest, ShowsTheStoredSettingsAndTheModesOfTheLanguageFile)
{
    // A font width other than zero makes the size box show the raw height, -20, instead of 20.
    opening.settings.font.width = 3;
    opening.settings.startH = 12;
    CCharactarOverlayDlg dialog(opening);
    EXPECT_EQ(dialog.Control<QLineEdit>(CCharactarOverlayDlg::IDC_SIZE)->text(),
              QStringLiteral("-20"));
    EXPECT_EQ(dialog.Control<QLineEdit>(CCharactarOverlayDlg::IDC_START_H)->text(),
              QStringLiteral("12"));
    EXPECT_EQ(dialog.Control<QComboBox>(CCharactarOverlayDlg::IDC_MODE)->count(), 3);
    EXPECT_EQ(dialog.Control<QComboBox>(CCharactarOverlayDlg::IDC_MODE)->currentIndex(), 1);
    EXPECT_EQ(dialog.PicturePath(), opening.modelFolder + QStringLiteral("/1_Overlap.bmp"));
    EXPECT_FALSE(dialog.Sent());
}

TEST_F(CharOverlayDialogTest, SendsTheMaskFramesApartAndNamesTheOverlay)
{
    // Twelve wide letters at 40 pixels need more than 400 mask bytes, so at least two frames go
    // out and there is a pause to measure.
    opening.settings.text = QString(12, u'W');
    opening.settings.font.height = -40;
    CCharactarOverlayDlg dialog(opening);
    // Typed into the control and not into the opening settings, so the 77 (4D) found in the frames
    // shows that the send reads the controls.
    dialog.Control<QLineEdit>(CCharactarOverlayDlg::IDC_START_V)->setText(QStringLiteral("77"));
    QElapsedTimer took;
    took.start();
    dialog.OnSend();
    const std::vector<QByteArray> writes = link.Writes();
    ASSERT_GE(writes.size(), 2u);
    // The whole mask went out before the send returned, 200 ms after each full frame.
    EXPECT_GE(took.elapsed(), qint64(writes.size() - 1) * 200 - 20);
    for (const QByteArray& frame : writes) {
        EXPECT_EQ(frame.left(3).toHex(' '), "ea 01 80");
        EXPECT_EQ(frame.mid(14, 2).toHex(' '), "00 4d");
    }
    EXPECT_TRUE(dialog.Sent());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Character Overlay (overlaid)"));
    EXPECT_EQ(dialog.Settings().startV, 77);
    // What the opener stores is what went out, not what was typed after it.
    dialog.Control<QLineEdit>(CCharactarOverlayDlg::IDC_TEXT)->setText(QStringLiteral("later"));
    EXPECT_EQ(dialog.Settings().text, QString(12, u'W'));
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(CharOverlayDialogTest, RefusalsAndFailuresAreShownAndSendNothing)
{
    struct Row
    {
        const char* name;
        int group;
        bool blockFolder;
        const char* key;
    } rows[] = {{"limit", 1, false, "CharOverlayLimitText"},
                {"write", 0, true, "CharOverlayWriteFailText"}};
    // The box recorder keeps its entries from row to row, so each pass counts from where it
    // started. The folder made for the second row stays in place, which is why that row comes
    // last.
    for (const Row& row : rows) {
        opening.group = row.group;
        opening.settings.text = QStringLiteral("Overlay text");
        opening.settings.font.height = -40;
        if (row.blockFolder) {
            QDir().mkpath(opening.modelFolder + QStringLiteral("/1_Overlap.bmp"));
        }
        CCharactarOverlayDlg dialog(opening);
        const std::size_t before = boxes.Requests().size();
        dialog.OnSend();
        EXPECT_TRUE(link.Writes().empty()) << row.name;
        ASSERT_EQ(boxes.Requests().size(), before + 1) << row.name;
        EXPECT_EQ(boxes.TextKeys().back(), QLatin1String(row.key)) << row.name;
        // Sent() reports that a send was tried: it is true here although the link received
        // nothing.
        EXPECT_TRUE(dialog.Sent()) << row.name;
    }
}

TEST_F(CharOverlayDialogTest, ModeZeroSwitchesTheOverlayOffAndTheFontButtonResetsTheColour)
{
    opening.settings.mode = 0;
    opening.settings.textColour = MakeColorRef(1, 2, 3);
    CCharactarOverlayDlg dialog(opening);
    QFont chosenFont(QStringLiteral("WenQuanYi Zen Hei"));
    chosenFont.setPixelSize(33);
    // The choosers replace the modal font and colour dialogs, which would otherwise wait for a
    // user.
    dialog.SetChoosers([&](const QFont&, QWidget*) { return std::optional<QFont>(chosenFont); },
                       [](QColor, QWidget*) { return std::optional<QColor>(Qt::green); });
    dialog.Control<QPushButton>(CCharactarOverlayDlg::IDC_FONT)->click();
    EXPECT_EQ(dialog.Control<QLineEdit>(CCharactarOverlayDlg::IDC_SIZE)->text(),
              QStringLiteral("33"));
    // Picking a font puts the text colour back to black, whatever was stored; it was (1, 2, 3)
    // before.
    EXPECT_EQ(dialog.Settings().textColour, MakeColorRef(0, 0, 0));
    dialog.Control<QPushButton>(CCharactarOverlayDlg::IDC_BACK_COLOUR)->click();
    EXPECT_EQ(dialog.Settings().backColour, MakeColorRef(0, 255, 0));
    // Accepting the dialog sends as well. With mode 0 that is the single off frame, and the title
    // then says that nothing is overlaid.
    dialog.accept();
    ASSERT_EQ(link.Writes().size(), 1u);
    EXPECT_EQ(link.Writes()[0].toHex(' '),
              Sealed(Bytes({0xE9, 0x00, 0x80, 0x01, 0x04})).toHex(' '));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Character Overlay (not overlaid)"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The shipped texts name the dialog, its buttons and its modes in each language.
TEST_F(CharOverlayDialogTest, ShippedTextsInEveryLanguage)
{
    ScreenshotFolder pictures(QStringLiteral("char-overlay"));
    QStringList titles;
    for (int language = 0; language < 3; ++language) {
        opening.language = language;
        CCharactarOverlayDlg dialog(opening);
        dialog.show();
        titles << dialog.windowTitle();
        EXPECT_FALSE(dialog.windowTitle().isEmpty()) << language;
        EXPECT_EQ(dialog.Control<QComboBox>(CCharactarOverlayDlg::IDC_MODE)->count(), 3)
            << language;
        EXPECT_NE(dialog.Control<QPushButton>(CCharactarOverlayDlg::IDC_FONT)->text(),
                  QStringLiteral("Font"))
            << language;
        EXPECT_TRUE(pictures.Save(dialog.grab(), QStringLiteral("language-%1").arg(language)));
    }
    // removeDuplicates() returns how many entries it dropped, so zero means that the three titles
    // all differ.
    EXPECT_EQ(titles.removeDuplicates(), 0);
}

} // namespace
