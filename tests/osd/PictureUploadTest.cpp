/*
 * Tests the path of a picture from a 24-bit bitmap file to the frames a device receives. The first
 * group checks which headers are accepted, the row order after decoding and the bytes of a written
 * file. The second checks how one pixel becomes device bytes and how a chunk is framed. The last
 * runs whole uploads: a test writes a bitmap into a folder, Job joins it to a send callback, Run
 * starts the upload and waits, and the frames are read back from a simulated device over loopback
 * UDP.
 */
#include "osd/PictureUpload.h"

#include "BitmapBytes.h"
#include "BmpFile.h"
#include "DeviceSimulator.h"
#include "SpinEventLoop.h"
#include "SpinUntilDelivered.h"
#include "TestDataFolder.h"
#include "link/transport/UdpLink.h"
#include "osd/PictureChunks.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

namespace {

using namespace std::chrono_literals;

// --- the bitmap reader and writer -------------------------------------------------------------

// A 2 x 2 picture whose four pixels differ in every channel, stored bottom-up: the file's first
// row is the picture's bottom row. Rows are 6 bytes padded to 8.
const QByteArray kBottomUpRows = Bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0,   // bottom
                                        0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0, 0}); // top

TEST(BmpFileTest, DecodesBottomUpAndTopDownRowsTopRowFirst)
{
    // Pixels stay in blue, green, red order with the two padding bytes of each row dropped, so 16
    // stored bytes become 12.
    const std::vector<std::uint8_t> topFirst = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16,
                                                0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    const auto bottomUp = BmpFile::Decode(BitmapFile({2, 2}, kBottomUpRows), {16, 16});
    ASSERT_TRUE(bottomUp);
    EXPECT_EQ(bottomUp->bgr, topFirst);
    // Swapping the two 8-byte rows and negating the height describes the same picture, so both
    // files must decode to the same bytes.
    const QByteArray topDownRows = kBottomUpRows.mid(8) + kBottomUpRows.left(8);
    const auto topDown = BmpFile::Decode(BitmapFile({2, -2}, topDownRows), {16, 16});
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->bgr, topFirst);
    // The reported height is positive even though the header holds -2; the sign only selects the
    // row order.
    EXPECT_EQ(BmpFile::Judge(BitmapFile({2, -2}, topDownRows), {16, 16}).size, QSize(2, 2));
}

// One bitmap that must be refused, with the reason Judge must give for it.
struct RefusedBitmap
{
    // Becomes the suffix of the generated test's name, so it must be unique within the list and
    // hold only letters, digits and underscores.
    const char* name;
    QByteArray bytes;
    BmpFile::Verdict verdict;
};

class BmpFileRefusalTest : public testing::TestWithParam<RefusedBitmap>
{};

// Judge and Decode get the same bytes and the same 4096 x 4096 limit, so a header that one refuses
// cannot slip through the other.
TEST_P(BmpFileRefusalTest, IsRefusedBeforeAnyBufferIsSized)
{
    const BmpFile::Header header = BmpFile::Judge(GetParam().bytes, {4096, 4096});
    EXPECT_EQ(header.verdict, GetParam().verdict);
    EXPECT_FALSE(BmpFile::Decode(GetParam().bytes, {4096, 4096}));
}

// Exactly one stored row of a picture 2 pixels wide: 6 bytes of pixels and 2 of padding. A header
// of 2 x 1 therefore fits it, and each such case below fails only for the one thing it changes.
const QByteArray kRow = QByteArray(8, '\x40');

// Each row breaks one rule. Compression 0x10000 has a zero low half, so a 16-bit read would take
// it for uncompressed. INT_MIN has no positive counterpart in an int, so it cannot simply be
// negated. The 4097-pixel row carries its full 12292 bytes (12291 padded to a multiple of 4),
// which leaves the limit as the only ground for refusal. A pixel offset of 20 points into the
// 54-byte header, and 40 bytes are too few to hold that header.
INSTANTIATE_TEST_SUITE_P(
    Headers, BmpFileRefusalTest,
    testing::Values(
        RefusedBitmap{"bits32", BitmapFile({2, 1, 32}, kRow), BmpFile::Verdict::NotBits24},
        RefusedBitmap{"bits16", BitmapFile({2, 1, 16}, kRow), BmpFile::Verdict::NotBits24},
        RefusedBitmap{"compressed", BitmapFile({2, 1, 24, 1}, kRow), BmpFile::Verdict::NotBits24},
        RefusedBitmap{"compressionHighHalf", BitmapFile({2, 1, 24, 0x10000}, kRow),
                      BmpFile::Verdict::NotBits24},
        RefusedBitmap{"noWidth", BitmapFile({0, 1}, kRow), BmpFile::Verdict::BadSize},
        RefusedBitmap{"negativeWidth", BitmapFile({-2, 1}, kRow), BmpFile::Verdict::BadSize},
        RefusedBitmap{"noHeight", BitmapFile({2, 0}, kRow), BmpFile::Verdict::BadSize},
        RefusedBitmap{"smallestHeight", BitmapFile({2, INT_MIN}, kRow), BmpFile::Verdict::BadSize},
        RefusedBitmap{"overflowingSize", BitmapFile({INT_MAX, INT_MAX}, kRow),
                      BmpFile::Verdict::BadSize},
        RefusedBitmap{"aboveLimit", BitmapFile({4097, 1}, QByteArray(12292, '\0')),
                      BmpFile::Verdict::BadSize},
        RefusedBitmap{"rowMissing", BitmapFile({2, 2}, kRow), BmpFile::Verdict::BadSize},
        RefusedBitmap{"paddingMissing", BitmapFile({2, 1}, kRow.left(6)),
                      BmpFile::Verdict::BadSize},
        RefusedBitmap{"pixelsInsideHeader", BitmapFile({2, 1, 24, 0, 20}, kRow),
                      BmpFile::Verdict::BadSize},
        RefusedBitmap{"notBM", QByteArray("XX") + BitmapFile({2, 1}, kRow).mid(2),
                      BmpFile::Verdict::BadSize},
        RefusedBitmap{"headerOnly", BitmapFile({2, 1}, kRow).left(40), BmpFile::Verdict::BadSize}),
    [](const testing::TestParamInfo<RefusedBitmap>& row) { return row.param.name; });

// A 5 x 2 picture: rows of 15 bytes padded to 16, written bottom-up.
TEST(BmpFileTest, WritesTheWindowsLayoutByteForByte)
{
    BmpFile::Image image{5, 2, {}};
    // Every byte gets its own value, 0 to 29, so a swapped row or channel shows up in the
    // comparison.
    for (int i = 0; i < 30; ++i) {
        image.bgr.push_back(std::uint8_t(i));
    }
    // The file size is 86: 54 bytes of headers plus 32 of pixels, two rows of 16. These 38 bytes
    // end with the pixel data size, and the 16 zeros added next complete the headers.
    QByteArray expected = Bytes({'B', 'M', 86, 0, 0, 0, 0, 0, 0, 0,  54, 0, 0, 0, 40, 0,  0, 0, 5,
                                 0,   0,   0,  2, 0, 0, 0, 1, 0, 24, 0,  0, 0, 0, 0,  32, 0, 0, 0});
    expected += QByteArray(16, '\0');
    // Bytes 15 to 29 are the picture's bottom row and come first in the file; one zero then pads
    // the 15 bytes to 16.
    for (int i = 15; i < 30; ++i) {
        expected.append(char(i));
    }
    expected.append('\0');
    for (int i = 0; i < 15; ++i) {
        expected.append(char(i));
    }
    expected.append('\0');
    EXPECT_EQ(BmpFile::Encode(image).toHex(' '), expected.toHex(' '));
    // A 5 x 2 picture needs 30 bytes; with 29 the writer must return nothing rather than a short
    // file.
    EXPECT_TRUE(BmpFile::Encode({5, 2, std::vector<std::uint8_t>(29)}).isEmpty());
}

TEST(BmpFileTest, WrittenFilesOpenInQtAndImageMagick)
{
    TestDataFolder folder;
    const QString path = folder.Path(QStringLiteral("written.bmp"));
    // A width of 7 gives rows of 21 bytes padded to 24, so a reader that disagrees about padding
    // would see shifted rows.
    BmpFile::Image image{7, 3, std::vector<std::uint8_t>(7 * 3 * 3, 0)};
    // Red is the third byte of a pixel, after blue and green.
    image.bgr[2] = 0xFF; // the top-left pixel red
    ASSERT_TRUE(BmpFile::Write(path, image));
    const QImage opened(path);
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(opened.size(), QSize(7, 3));
    EXPECT_EQ(opened.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(opened.pixelColor(6, 2), QColor(0, 0, 0));
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    // The Qt checks above have already run by now, so a machine without the tool still gets that
    // part of the test.
    if (identify.isEmpty()) {
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    }
    QProcess process;
    process.start(identify, {QStringLiteral("-format"), QStringLiteral("%m %w %h %z"), path});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The last number is the depth per channel: 8 bits, which makes 24 for a pixel.
    EXPECT_EQ(process.readAllStandardOutput().trimmed(), QByteArray("BMP3 7 3 8"));
}

// --- pixel conversion and chunk frames --------------------------------------------------------

struct PixelCase
{
    const char* name;
    PixelConversion conversion;
    // The channels are listed here as red, green, blue, but AppendPixel takes blue first, as the
    // bitmap stores them; the test swaps them in its call.
    int red;
    int green;
    int blue;
    QByteArray sent;
};

class PixelConversionTest : public testing::TestWithParam<PixelCase>
{};

TEST_P(PixelConversionTest, SendsTheDeviceBytes)
{
    const PixelCase& c = GetParam();
    QByteArray data;
    AppendPixel(c.conversion, std::uint8_t(c.blue), std::uint8_t(c.green), std::uint8_t(c.red),
                data);
    EXPECT_EQ(data.toHex(' '), c.sent.toHex(' '));
}

// With the flag false, pure white goes out as 0xFFDF instead of 0xFFFF: the lowest green bit is
// cleared. Light grey (0xF0 in each channel) keeps its plain value 0xF79E.
constexpr PixelConversion kOpaque{PictureFormat::Colour565, false, 0};
// With the flag true, white keeps the full value 0xFFFF.
constexpr PixelConversion kTransparent{PictureFormat::Colour565, true, 0};
// The key colour holds red in its low byte, so 0x0000FF is red and not blue. Black goes to the key
// because it is nearer to red than to white.
constexpr PixelConversion kRedKey{PictureFormat::TwoColour, true, 0x0000FF};
// A key equal to white needs a second value to stay distinct: black is then sent as 0xDE, where
// the red key gives 0xC0, while white stays 0xFF.
constexpr PixelConversion kWhiteKey{PictureFormat::TwoColour, true, 0xFFFFFF};
constexpr PixelConversion kGrey{PictureFormat::Grey, false, 0};

// Grey is a weighted sum, not an average: 0.299 x 100 + 0.587 x 200 + 0.114 x 50 is 153, or 0x99,
// and pure red gives 76, or 0x4C. The value is sent three times per pixel.
INSTANTIATE_TEST_SUITE_P(
    Pixels, PixelConversionTest,
    testing::Values(
        // 10000 000100 00100: red, green and blue each in its own bits, low byte first.
        PixelCase{"colourChannels", kOpaque, 0x80, 0x40, 0x20, Bytes({0x04, 0x82})},
        PixelCase{"colourRed", kOpaque, 0xFF, 0, 0, Bytes({0x00, 0xF8})},
        PixelCase{"colourGreen", kOpaque, 0, 0xFF, 0, Bytes({0xE0, 0x07})},
        PixelCase{"colourBlue", kOpaque, 0, 0, 0xFF, Bytes({0x1F, 0x00})},
        PixelCase{"opaqueWhite", kOpaque, 0xFF, 0xFF, 0xFF, Bytes({0xDF, 0xFF})},
        PixelCase{"lightGrey", kOpaque, 0xF0, 0xF0, 0xF0, Bytes({0x9E, 0xF7})},
        PixelCase{"transparentWhite", kTransparent, 0xFF, 0xFF, 0xFF, Bytes({0xFF, 0xFF})},
        PixelCase{"twoColourWhite", kRedKey, 250, 250, 250, Bytes({0xFF})},
        PixelCase{"twoColourKey", kRedKey, 0, 0, 0, Bytes({0xC0})},
        // (255, 128, 127) lies as far from white as from red: the key colour wins.
        PixelCase{"twoColourTie", kRedKey, 255, 128, 127, Bytes({0xC0})},
        PixelCase{"whiteKeyIsNearWhite", kWhiteKey, 0, 0, 0, Bytes({0xDE})},
        PixelCase{"whiteWithWhiteKey", kWhiteKey, 255, 255, 255, Bytes({0xFF})},
        PixelCase{"greyChannels", kGrey, 100, 200, 50, Bytes({0x99, 0x99, 0x99})},
        PixelCase{"greyRed", kGrey, 255, 0, 0, Bytes({0x4C, 0x4C, 0x4C})}),
    [](const testing::TestParamInfo<PixelCase>& row) { return row.param.name; });

TEST(PictureChunksTest, FramesCarrySlotSizeAndChunkNumberBigEndian)
{
    // The arguments after the slot are width, height and chunk number, chosen with unequal high
    // and low bytes so that a swapped byte order fails. The length field 0x0010 counts the whole
    // frame: 11 bytes of header, 2 of pixels and the 3 that sealing adds.
    EXPECT_EQ(
        BuildChunkFrame(PictureFormat::Colour565, 1, 0x1234, 0x0102, 0x0A0B, Bytes({0x04, 0x82}))
            .toHex(' '),
        Sealed(
            Bytes({0xEA, 0x01, 0x77, 0x00, 0x10, 0x12, 0x34, 0x01, 0x02, 0x0A, 0x0B, 0x04, 0x82}))
            .toHex(' '));
    EXPECT_EQ(
        BuildChunkFrame(PictureFormat::TwoColour, 0, 3, 1, 0, Bytes({0xFF, 0xC0, 0xDE})).toHex(' '),
        Sealed(Bytes({0xEA, 0x00, 0x78, 0x00, 0x11, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xC0,
                      0xDE}))
            .toHex(' '));
    // A chunk holds 200 pixels in Colour565, 400 in TwoColour and 134 in Grey, so 201 and 135 each
    // spill one pixel into a second chunk. The full HD picture divides evenly: 2073600 / 200 is
    // 10368.
    EXPECT_EQ(ChunkCount(PictureFormat::Colour565, 201, 1), 2);
    EXPECT_EQ(ChunkCount(PictureFormat::TwoColour, 400, 1), 1);
    EXPECT_EQ(ChunkCount(PictureFormat::Grey, 135, 1), 2);
    EXPECT_EQ(ChunkCount(PictureFormat::Colour565, 1920, 1080), 10368);
}

// --- the upload against the simulated device --------------------------------------------------

// Uploads written by the test to a simulated device on loopback, over a real network link.
class PictureUploadTest : public testing::Test
{
protected:
    // The device must listen first, because the link is opened to the port it reports. Open
    // returns a value that tests false on success.
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        ASSERT_FALSE(link.Open(UdpLinkSettings{QStringLiteral("127.0.0.1"),
                                               QString::number(device.UdpPort()), QString(), 0},
                               {}));
    }

    QString Write(const char* name, const QByteArray& bytes)
    {
        folder.Write(QString::fromLatin1(name), bytes);
        return folder.Path(QString::fromLatin1(name));
    }

    // The callback captures the fixture and writes to its link, so a job must not be run after the
    // fixture is gone. A refused write is reported as Failed, never as LinkClosed; tests that need
    // that result replace the callback.
    UploadJob Job(const QString& path, PixelConversion conversion, int slot, int delayMs = 40)
    {
        UploadJob job;
        job.path = path;
        job.conversion = conversion;
        job.slot = slot;
        job.delayMs = delayMs;
        job.send = [this](QByteArrayView frame) {
            return link.Write(frame) ? ChunkSendResult::Sent : ChunkSendResult::Failed;
        };
        return job;
    }

    // Start is expected to return true even for a file that is refused later; the reason comes
    // from Wait. Waiting here also lets a test run several jobs in turn on the one upload object.
    UploadResult Run(const UploadJob& job)
    {
        EXPECT_TRUE(upload.Start(job));
        return upload.Wait();
    }

    TestDataFolder folder;
    DeviceSimulator device;
    UdpLink link;
    // Declared last and so destroyed first, before the link its callback writes to.
    PictureUpload upload;
};

// 67 x 3 = 201 pixels: a full chunk and one last pixel. Top row (0x80, 0x40, 0x20), middle row
// white, bottom row blue; rows of 201 bytes padded to 204, stored bottom-up.
QByteArray ColourPicture()
{
    const auto row = [](const QByteArray& bgr) {
        return Repeated(bgr, 67) + QByteArray(3, '\0');
    };
    return BitmapFile({67, 3}, row(Bytes({0xFF, 0, 0})) + row(Bytes({0xFF, 0xFF, 0xFF})) +
                                   row(Bytes({0x20, 0x40, 0x80})));
}

// The 200 pixels of the first chunk are 67 from the top row, 67 white and 66 blue, which shows
// that chunks run across row ends and that row padding is not sent. Its length is 11 + 400 + 3 =
// 414, or 0x019E; the last blue pixel travels alone as chunk 1.
TEST_F(PictureUploadTest, ColourPictureGoesOutTopRowFirstInChunksOf200)
{
    ASSERT_EQ(Run(Job(Write("colour.bmp", ColourPicture()), kOpaque, 1)), UploadResult::Completed);
    ASSERT_TRUE(device.WaitForFrames(2, 15000));
    const std::vector<QByteArray> frames = device.Frames();
    ASSERT_EQ(frames.size(), 2U);
    const QByteArray first =
        Bytes({0xEA, 0x01, 0x77, 0x01, 0x9E, 0x00, 0x43, 0x00, 0x03, 0x00, 0x00}) +
        Repeated(Bytes({0x04, 0x82}), 67) + Repeated(Bytes({0xDF, 0xFF}), 67) +
        Repeated(Bytes({0x1F, 0x00}), 66);
    EXPECT_EQ(frames[0].toHex(' '), Sealed(first).toHex(' '));
    EXPECT_EQ(frames[1].toHex(' '), Sealed(Bytes({0xEA, 0x01, 0x77, 0x00, 0x10, 0x00, 0x43, 0x00,
                                                  0x03, 0x00, 0x01, 0x1F, 0x00}))
                                        .toHex(' '));
}

// Runs two formats one after the other on the same upload object; the third frame byte changes
// with the format, 0x78 for two colours and 0x79 for grey.
TEST_F(PictureUploadTest, TwoColourAndGreyPicturesGoOutInTheirFormats)
{
    // 2 x 2: top row white and the tie pixel, bottom row black and a near white.
    const QByteArray twoColour = BitmapFile(
        {2, 2}, Bytes({0, 0, 0, 250, 250, 250, 0, 0, 0xFF, 0xFF, 0xFF, 127, 128, 255, 0, 0}));
    ASSERT_EQ(Run(Job(Write("two.bmp", twoColour), kRedKey, 0)), UploadResult::Completed);
    // 2 x 1 grey template number 2: the slot is the number itself.
    const QByteArray grey = BitmapFile({2, 1}, Bytes({50, 200, 100, 0, 0, 255, 0, 0}));
    ASSERT_EQ(Run(Job(Write("grey.bmp", grey), kGrey, 2)), UploadResult::Completed);
    ASSERT_TRUE(device.WaitForFrames(2, 15000));
    const std::vector<QByteArray> frames = device.Frames();
    ASSERT_EQ(frames.size(), 2U);
    // The pixels read white, tie, black, near white, which become FF C0 C0 FF.
    EXPECT_EQ(frames[0].toHex(' '), Sealed(Bytes({0xEA, 0x00, 0x78, 0x00, 0x12, 0x00, 0x02, 0x00,
                                                  0x02, 0x00, 0x00, 0xFF, 0xC0, 0xC0, 0xFF}))
                                        .toHex(' '));
    EXPECT_EQ(frames[1].toHex(' '),
              Sealed(Bytes({0xEA, 0x02, 0x79, 0x00, 0x14, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x99,
                            0x99, 0x99, 0x4C, 0x4C, 0x4C}))
                  .toHex(' '));
}

TEST_F(PictureUploadTest, PacesChunksWith200MsAfterTheFirstThenTheDelay)
{
    // 134 x 3 grey: three full chunks of 416 bytes.
    const QByteArray rows = Repeated(Repeated(Bytes({1, 2, 3}), 134) + QByteArray(2, '\0'), 3);
    ASSERT_EQ(Run(Job(Write("paced.bmp", BitmapFile({134, 3}, rows)), kGrey, 0, 100)),
              UploadResult::Completed);
    ASSERT_TRUE(device.WaitForFrames(3, 15000));
    const std::vector<QByteArray> frames = device.Frames();
    const auto times = device.FrameTimes();
    ASSERT_EQ(frames.size(), 3U);
    for (const QByteArray& frame : frames) {
        EXPECT_EQ(frame.size(), 416);
        // The length field holds 0x01A0, which is 416, the full size of the frame.
        EXPECT_EQ(frame.mid(3, 2).toHex(), "01a0");
    }
    // 200 ms, then 100 ms. A frame received late shortens the gap after it, so the bounds leave
    // the receiving thread 40 ms; a first pause of only the delay would give 200 ms in all.
    EXPECT_GE(times[1] - times[0], 160ms);
    EXPECT_GE(times[2] - times[0], 260ms);
}

TEST_F(PictureUploadTest, AbortStopsBeforeTheNextChunk)
{
    const QByteArray rows = Repeated(Repeated(Bytes({1, 2, 3}), 200), 5);
    int reported = 0;
    QObject::connect(&upload, &PictureUpload::Progress,
                     [&reported](int chunks) { reported = chunks; });
    // 1000 pixels make five chunks. The long delay and the pause after the first chunk leave time
    // to abort while four are still unsent.
    ASSERT_TRUE(upload.Start(Job(Write("long.bmp", BitmapFile({200, 5}, rows)), kOpaque, 0, 2000)));
    ASSERT_TRUE(device.WaitForFrames(1, 15000));
    upload.Abort();
    EXPECT_EQ(upload.Wait(), UploadResult::Cancelled);
    // A datagram can arrive after the upload has ended, so the frames are counted after this step
    // and not straight after Wait.
    ASSERT_TRUE(SpinUntilDelivered(link, device, 300));
    EXPECT_EQ(device.Frames().size(), 1U);
    EXPECT_FALSE(upload.IsRunning());
}

TEST_F(PictureUploadTest, AFailedChunkStopsTheUploadAndAClosedLinkSendsNothing)
{
    const QString path =
        Write("three.bmp", BitmapFile({200, 3}, Repeated(Repeated(Bytes({1, 2, 3}), 200), 3)));
    int sends = 0;
    UploadJob failing = Job(path, kOpaque, 0, 1);
    // The picture has three chunks and the second one fails; a count of exactly 2 proves that it
    // is not retried and that the third is not attempted.
    failing.send = [&sends](QByteArrayView) {
        return ++sends == 2 ? ChunkSendResult::Failed : ChunkSendResult::Sent;
    };
    EXPECT_EQ(Run(failing), UploadResult::SendFailed);
    EXPECT_EQ(sends, 2);

    UploadJob offline = Job(path, kOpaque, 0, 1000);
    // A link that is closed from the first chunk on counts as a completed upload, and without
    // pauses: pacing three chunks would take 200 + 1000 ms, above the limit checked below.
    offline.send = [](QByteArrayView) {
        return ChunkSendResult::LinkClosed;
    };
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(offline), UploadResult::Completed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1000ms);

    UploadJob droppedLater = Job(path, kOpaque, 0, 1);
    // The new callback shares this counter with the first one, so it must start again from zero.
    sends = 0;
    droppedLater.send = [&sends](QByteArrayView) {
        // Once a chunk has been sent, a closed link is a failure, unlike the upload above that
        // found it closed from the start.
        return ++sends == 1 ? ChunkSendResult::Sent : ChunkSendResult::LinkClosed;
    };
    EXPECT_EQ(Run(droppedLater), UploadResult::SendFailed);
}

// A wrong bit depth has its own result, while a file with a missing row and a file that does not
// exist both end as LoadFailed.
TEST_F(PictureUploadTest, RefusesFilesTheDeviceCannotTake)
{
    EXPECT_EQ(Run(Job(Write("bits.bmp", BitmapFile({2, 1, 32}, kRow)), kOpaque, 0)),
              UploadResult::NotBits24);
    EXPECT_EQ(Run(Job(Write("cut.bmp", BitmapFile({2, 2}, kRow)), kOpaque, 0)),
              UploadResult::LoadFailed);
    EXPECT_EQ(Run(Job(folder.Path(QStringLiteral("missing.bmp")), kOpaque, 0)),
              UploadResult::LoadFailed);
    ASSERT_TRUE(SpinUntilDelivered(link, device, 100));
    EXPECT_TRUE(device.Frames().empty());
    // 4096 x 4096 would need more chunks than the 16-bit chunk number counts.
    EXPECT_GT(ChunkCount(PictureFormat::Colour565, 4096, 4096), PictureUpload::kMaxChunks);
}

} // namespace
