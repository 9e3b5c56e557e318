/*
 * Checks how subtitle text becomes a numbered bitmap in a model folder. The canvas tests cover
 * sizes, drawing, font heights and the bytes of a saved file. The golden tests run the path of a
 * real send: split the text, build a font, render through a canvas, then decode the file and
 * compare it with a stored picture. The send tests look at the picture counter and at results when
 * the text is too large or the file cannot be written. The last group calls the SubtitleRules
 * functions with plain values and needs neither canvas nor folder.
 */
#include "BitmapBytes.h"
#include "BmpFile.h"
#include "ProfileIni.h"
#include "TestDataFolder.h"
#include "osd/CBmpDat.h"
#include "osd/OsdDialogs.h"
#include "osd/SubtitleRules.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using SubtitleRules::StyleIcon;

// --- the canvas -------------------------------------------------------------------------------

struct ResetRow
{
    // Becomes the suffix of the test's name, so it must be unique in its suite and hold only
    // letters, digits and underscores.
    const char* name;
    QSize asked;
    // The size after the reset, with each side brought separately into 1 to 11520 for the width
    // and 1 to 2400 for the height.
    QSize kept;
};

class CanvasResetTest : public testing::TestWithParam<ResetRow>
{};

// The size is read both from the canvas and from its surface, because drawing goes to the surface
// while callers may ask the canvas; the two must agree after clamping.
TEST_P(CanvasResetTest, KeepsTheSizeWithinOneAndTheLimits)
{
    CBmpDat canvas;
    canvas.Reset(GetParam().asked.width(), GetParam().asked.height());
    EXPECT_EQ(QSize(canvas.Width(), canvas.Height()), GetParam().kept);
    EXPECT_EQ(canvas.Surface().size(), GetParam().kept);
}

// 20000 x 3000 is cut to 11520 x 2400, while 9601 x 2161 lies inside both limits and stays. Zero
// and negative sides become 1, so a reset canvas always has a pixel to save.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CanvasResetTest,
    testing::Values(ResetRow{"AboveBoth", {20000, 3000}, {11520, 2400}},
                    ResetRow{"Within", {640, 90}, {640, 90}},
                    ResetRow{"BeyondTheBackground", {9601, 2161}, {9601, 2161}},
                    ResetRow{"Zero", {0, 0}, {1, 1}}, ResetRow{"Negative", {-5, -7}, {1, 1}}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(CanvasTest, StartsEmptyInRedAndSavesNothingBeforeAReset)
{
    TestDataFolder folder;
    CBmpDat canvas;
    EXPECT_EQ(canvas.GetTextColour(), MakeColorRef(255, 0, 0));
    EXPECT_EQ(QSize(canvas.Width(), canvas.Height()), QSize(0, 0));
    // Without a reset there is no surface to draw on, and the call must simply do nothing.
    canvas.DrawLines({QStringLiteral("x")}, 1, 0, 0, 10);
    EXPECT_FALSE(canvas.SaveBmp(folder.Path(QStringLiteral("empty.bmp"))));
    // A refused save must not leave an empty file behind either.
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("empty.bmp"))));
}

struct SavedRow
{
    const char* name;
    int width;
    int height;
    // Three bytes a pixel, then zeros up to a multiple of four: one pixel takes 3 + 1 bytes, five
    // pixels take 15 + 1, four pixels need no padding with 12.
    QByteArray whiteRow; // one row as the file holds it
};

class CanvasSaveTest : public testing::TestWithParam<SavedRow>
{};

// Builds the expected 54-byte header by hand and compares the file with it byte for byte. Header
// fields not set here, such as the compression, are expected to be zero.
TEST_P(CanvasSaveTest, WritesWhiteRowsPaddedToFourBytes)
{
    TestDataFolder folder;
    CBmpDat canvas;
    canvas.Reset(GetParam().width, GetParam().height);
    const QString path = folder.Path(QStringLiteral("saved.bmp"));
    ASSERT_TRUE(canvas.SaveBmp(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // All rows are equal, so this test does not show the order in which rows are stored.
    const QByteArray rows = Repeated(GetParam().whiteRow, GetParam().height);
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    // The arguments are the offset, the value and its length in bytes. For FivePixels the one row
    // has 16 bytes, so the file size written at offset 2 is 54 + 16 = 70.
    PutLittleEndian(header, 2, std::uint32_t(54 + rows.size()), 4);
    PutLittleEndian(header, 10, 54, 4);
    PutLittleEndian(header, 14, 40, 4);
    PutLittleEndian(header, 18, std::uint32_t(GetParam().width), 4);
    // The height is written as a positive number, which in a BMP means that the bottom row comes
    // first.
    PutLittleEndian(header, 22, std::uint32_t(GetParam().height), 4);
    PutLittleEndian(header, 26, 1, 2);
    PutLittleEndian(header, 28, 24, 2);
    PutLittleEndian(header, 34, std::uint32_t(rows.size()), 4);
    // Compared as spaced hex, so that a failure shows which header byte is wrong.
    EXPECT_EQ(bytes.left(54).toHex(' '), header.toHex(' '));
    EXPECT_EQ(bytes.size(), 54 + rows.size());
    // A plain truth check: the Wide row alone has 120000 bytes of pixels, which EXPECT_EQ would
    // print on a failure.
    EXPECT_TRUE(bytes.mid(54) == rows);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, CanvasSaveTest,
    testing::Values(SavedRow{"Wide", 1000, 40, QByteArray(3000, char(0xFF))},
                    SavedRow{"OnePixel", 1, 3, Bytes({0xFF, 0xFF, 0xFF, 0})},
                    SavedRow{"FourPixels", 4, 2, QByteArray(12, char(0xFF))},
                    SavedRow{"FivePixels", 5, 1, QByteArray(15, char(0xFF)) + QByteArray(1, '\0')}),
    [](const auto& named) { return std::string(named.param.name); });

// Counts the pixels that are not pure white, so the pale edge pixels of smoothed letters count as
// ink too.
int InkPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    return ink;
}

// Draws the same letter at x 0, 100 and 50. The places are far enough apart not to overlap, so the
// ink must grow by the same amount each time if earlier text is left alone.
TEST(CanvasTest, DrawsOverEarlierTextUntilAResetMakesItWhite)
{
    CBmpDat canvas;
    canvas.Reset(200, 40);
    canvas.SetFont(SubtitleRules::BuildFont(QStringLiteral("WenQuanYi Zen Hei"), 20, {}, false));
    canvas.DrawLines({QStringLiteral("l")}, 1, 0, 0, 20);
    const int one = InkPixels(canvas.Surface());
    // Without this check a font that draws nothing would pass the comparisons below, as 2 * 0
    // equals 0.
    ASSERT_GT(one, 0);
    canvas.DrawLines({QStringLiteral("l")}, 1, 100, 0, 20);
    EXPECT_EQ(InkPixels(canvas.Surface()), 2 * one);
    // A count beyond the list draws the lines it has.
    canvas.DrawLines({QStringLiteral("l")}, 5, 50, 0, 20);
    EXPECT_EQ(InkPixels(canvas.Surface()), 3 * one);
    // The size is the one the canvas already has; a reset that skipped equal sizes would leave the
    // old text.
    canvas.Reset(200, 40);
    EXPECT_EQ(InkPixels(canvas.Surface()), 0);
}

// The last argument of BuildFont picks the sign of the height. At -72 only the characters are 72
// high and the measured line, which includes the leading, is taller; at 72 the whole line is
// fitted to 72, give or take 2 for rounding. Measuring needs a font but no reset.
TEST(CanvasTest, PositiveHeightsAreCellHeightsNegativeOnesCharacterHeights)
{
    CBmpDat canvas;
    const QString face = QStringLiteral("WenQuanYi Zen Hei");
    canvas.SetFont(SubtitleRules::BuildFont(face, 72, {}, false));
    const int characterHeight = canvas.MeasureText(QStringLiteral("Ag")).height();
    canvas.SetFont(SubtitleRules::BuildFont(face, 72, {}, true));
    const int cellHeight = canvas.MeasureText(QStringLiteral("Ag")).height();
    EXPECT_GT(characterHeight, 72);
    EXPECT_LE(std::abs(cellHeight - 72), 2);
}

// --- rendered subtitles against pictures of them ---------------------------------------------

// The share of pixels in which any channel differs by more than a rendering's smoothing may
// change between builds of the same font.
constexpr int kChannelTolerance = 64;
// Of 10000 pixels up to 200 may differ.
constexpr double kDifferingShare = 0.02;

// One text with the settings to render it. The golden name serves both for the picture to compare
// with and for the copy written on request.
struct GoldenRow
{
    const char* name;
    const char16_t* text;
    const char* golden;
    int size;
    bool italic;
};

class SubtitleGoldenTest : public testing::TestWithParam<GoldenRow>
{};

// Renders the text as a send would and compares the decoded file, not the canvas, so the saving is
// covered as well. The size must match exactly, the pixels only within the two tolerances above.
TEST_P(SubtitleGoldenTest, MatchesThePictureWithinTolerance)
{
    TestDataFolder folder;
    const QString model = folder.Path(QStringLiteral("Model"));
    QDir().mkpath(model + QStringLiteral("/Config"));
    CBmpDat canvas;
    canvas.Reset(1024, 768);
    // Blue leaves the red channel low where there is text and high on the white ground, which the
    // ink count below relies on.
    canvas.SetTextColour(MakeColorRef(0, 0, 255));
    const GoldenRow& row = GetParam();
    SubtitleRules::FontStyle style;
    style.italic = row.italic;
    canvas.SetFont(
        SubtitleRules::BuildFont(QStringLiteral("WenQuanYi Zen Hei"), row.size, style, false));
    const QStringList lines = SubtitleRules::SplitLines(QString::fromUtf16(row.text));
    QString path;
    // Italic is passed twice: in the font's style, which slants the letters, and here as an
    // argument of its own.
    const std::optional<TextBitmapInfo> info =
        SubtitleRules::RenderSubtitle(canvas, lines, row.italic, {}, row.size, model, path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->path, model + QStringLiteral("/Bitmap_0.bmp"));
    EXPECT_EQ(info->textColour, MakeColorRef(0, 0, 255));

    QFile rendered(path);
    ASSERT_TRUE(rendered.open(QIODevice::ReadOnly));
    const QByteArray renderedBytes = rendered.readAll();
    // When the variable names an existing folder, the rendering is written there under the
    // golden's name. This comes before the comparison, so the picture is available even when the
    // test then fails.
    if (const QByteArray out = qgetenv("MURALINE_GOLDEN_OUT"); !out.isEmpty()) {
        QFile copy(QString::fromLocal8Bit(out) + u'/' + QLatin1String(row.golden));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(renderedBytes);
    }
    QFile golden(QStringLiteral(OSD_GOLDEN_DIR "/") + QLatin1String(row.golden));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QSize limit(4096, 4096);
    const auto expected = BmpFile::Decode(golden.readAll(), limit);
    const auto actual = BmpFile::Decode(renderedBytes, limit);
    ASSERT_TRUE(expected && actual);
    // Another face has other metrics: a missing font shows first in the size.
    ASSERT_EQ(QSize(actual->width, actual->height), QSize(expected->width, expected->height));
    EXPECT_EQ(QSize(info->width, info->height), QSize(actual->width, actual->height));
    std::size_t differing = 0;
    std::size_t ink = 0;
    // Steps through both pictures three bytes at a time with one index, which is only valid
    // because the sizes were asserted equal above.
    for (std::size_t at = 0; at < expected->bgr.size(); at += 3) {
        bool differs = false;
        for (std::size_t c = 0; c < 3; ++c) {
            // The bytes are widened to int so that the difference can be negative. One channel is
            // enough: 255 against 190 differs by 65 and marks the pixel, 255 against 191 does not.
            differs |=
                std::abs(int(expected->bgr[at + c]) - int(actual->bgr[at + c])) > kChannelTolerance;
        }
        differing += differs ? 1 : 0;
        ink += expected->bgr[at + 2] < 128 ? 1 : 0; // blue text: little red
    }
    const std::size_t pixels = expected->bgr.size() / 3;
    // Two blank pictures would match perfectly, so the golden must have more than 2 percent of its
    // pixels inked.
    EXPECT_GT(ink, pixels / 50) << "the picture holds hardly any text";
    EXPECT_LE(double(differing), kDifferingShare * double(pixels))
        << differing << " of " << pixels << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Languages, SubtitleGoldenTest,
                         testing::Values(GoldenRow{"English", u"Welcome to the wall\r\nLine 2",
                                                   "subtitle_english.bmp", 36, false},
                                         GoldenRow{"Chinese", u"欢迎使用拼接墙\n字幕测试",
                                                   "subtitle_chinese.bmp", 36, false},
                                         GoldenRow{"EnglishItalic", u"Italic text",
                                                   "subtitle_italic.bmp", 28, true}),
                         [](const auto& named) { return std::string(named.param.name); });

// The counter in Setting.ini holds the number for the next picture: the first send writes Bitmap_0
// and stores 1, the second writes Bitmap_1. The canvas is never reset here, so RenderSubtitle has
// to size it itself.
TEST(SubtitleSendTest, CountsItsPicturesInTheModelsSettings)
{
    TestDataFolder folder;
    const QString model = folder.Path(QStringLiteral("Model"));
    QDir().mkpath(model + QStringLiteral("/Config"));
    const QString settings = model + QStringLiteral("/Config/Setting.ini");
    CBmpDat canvas;
    canvas.SetFont(SubtitleRules::BuildFont(QStringLiteral("WenQuanYi Zen Hei"), 20, {}, false));
    QString path;
    ASSERT_TRUE(
        SubtitleRules::RenderSubtitle(canvas, {QStringLiteral("a")}, false, {}, 20, model, path));
    EXPECT_EQ(path, model + QStringLiteral("/Bitmap_0.bmp"));
    // The fallback of -1 tells a missing entry from a stored number.
    EXPECT_EQ(ProfileIni::GetInt(settings, QStringLiteral("Save_Bitmap_Number"),
                                 QStringLiteral("number"), -1),
              1);
    ASSERT_TRUE(
        SubtitleRules::RenderSubtitle(canvas, {QStringLiteral("b")}, false, {}, 20, model, path));
    EXPECT_EQ(path, model + QStringLiteral("/Bitmap_1.bmp"));
    EXPECT_TRUE(QFile::exists(model + QStringLiteral("/Bitmap_0.bmp")));
}

// The size handed over must be that of the file, not the larger one the text asks for; otherwise
// the receiver would expect pixels the file does not hold.
TEST(SubtitleSendTest, HandsOverTheSavedSizeWhenTheTextExceedsTheCanvas)
{
    TestDataFolder folder;
    const QString model = folder.Path(QStringLiteral("Model"));
    QDir().mkpath(model + QStringLiteral("/Config"));
    CBmpDat canvas;
    canvas.SetFont(SubtitleRules::BuildFont(QStringLiteral("WenQuanYi Zen Hei"), 96, {}, false));
    QStringList lines(25, QStringLiteral("W"));
    // The long line is not the first, so the width must come from a search over the lines.
    lines[3] = QString(160, u'W');
    // Makes sure the text really exceeds the limit with this font; if it did not, the test would
    // prove nothing about the cut.
    ASSERT_GT(canvas.MeasureText(lines[3]).width(), CBmpDat::kMaxWidth);
    QString path;
    const std::optional<TextBitmapInfo> info =
        SubtitleRules::RenderSubtitle(canvas, lines, false, {}, 96, model, path);
    ASSERT_TRUE(info);
    EXPECT_EQ(QSize(info->width, info->height), QSize(CBmpDat::kMaxWidth, CBmpDat::kMaxHeight));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header keeps the width at offset 18 and the height at offset 22.
    const QByteArray header = file.read(54);
    EXPECT_EQ(QSize(qFromLittleEndian<qint32>(header.constData() + 18),
                    qFromLittleEndian<qint32>(header.constData() + 22)),
              QSize(info->width, info->height));
}

TEST(SubtitleSendTest, MakesTheModelFolderButHandsNothingOverThatWasNotWritten)
{
    TestDataFolder folder;
    // A model folder not made yet is made; a folder in the picture's place cannot be replaced.
    const QString model = folder.Path(QStringLiteral("new/model"));
    CBmpDat canvas;
    QString path;
    ASSERT_TRUE(
        SubtitleRules::RenderSubtitle(canvas, {QStringLiteral("a")}, false, {}, 12, model, path));
    // Creates a directory with the name of the next picture, so that opening the file for writing
    // fails.
    QDir().mkpath(model + QStringLiteral("/Bitmap_1.bmp"));
    EXPECT_FALSE(
        SubtitleRules::RenderSubtitle(canvas, {QStringLiteral("a")}, false, {}, 12, model, path));
    // The path is filled in even on failure, so callers must judge by the returned value and not
    // by the path.
    EXPECT_EQ(path, model + QStringLiteral("/Bitmap_1.bmp"));
}

// --- the window's rules -----------------------------------------------------------------------

TEST(SubtitleRulesTest, SplitsAtLineFeedsDroppingTheirCarriageReturns)
{
    using List = QStringList;
    EXPECT_EQ(SubtitleRules::SplitLines(QStringLiteral("one")), List{QStringLiteral("one")});
    EXPECT_EQ(SubtitleRules::SplitLines(QStringLiteral("ab\r\ncd\nef")),
              (List{QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")}));
    // A line feed at the end opens one more, empty line; in general n line feeds give n + 1 lines.
    EXPECT_EQ(SubtitleRules::SplitLines(QStringLiteral("x\n")), (List{QStringLiteral("x"), {}}));
    // Only a carriage return is dropped: a typed character before the line feed stays.
    EXPECT_EQ(SubtitleRules::SplitLines(QStringLiteral("ab\ncd")),
              (List{QStringLiteral("ab"), QStringLiteral("cd")}));
    EXPECT_EQ(SubtitleRules::SplitLines(QStringLiteral("\n\n")), (List{{}, {}, {}}));
}

TEST(SubtitleRulesTest, RefusesMoreThanThirtyLinesOrMoreThan1023Characters)
{
    using SubtitleRules::TextFit;
    // 29 line feeds make 30 lines, the most allowed, and 30 make 31.
    EXPECT_EQ(SubtitleRules::CheckText(QString(29, u'\n')), TextFit::Fits);
    EXPECT_EQ(SubtitleRules::CheckText(QString(30, u'\n')), TextFit::TooManyLines);
    EXPECT_EQ(SubtitleRules::CheckText(QString(1023, u'a')), TextFit::Fits);
    EXPECT_EQ(SubtitleRules::CheckText(QString(1024, u'a')), TextFit::TooManyCharacters);
}

// Only a strictly larger width replaces the current one, so ties keep the lower index. An empty
// list also gives 0, which is then no valid index.
TEST(SubtitleRulesTest, TheWidestLineIsTheFirstOfTheLargestWidth)
{
    EXPECT_EQ(SubtitleRules::WidestLine({30, 70}), 1);
    EXPECT_EQ(SubtitleRules::WidestLine({50, 50}), 0);
    EXPECT_EQ(SubtitleRules::WidestLine({0, 0, 0}), 0);
    EXPECT_EQ(SubtitleRules::WidestLine({20, 90, 40, 90}), 1);
    EXPECT_EQ(SubtitleRules::WidestLine({}), 0);
}

// The arguments are the widest line's size, its character count, italic and the number of lines.
// Half of an average character is 40 / 4 / 2 = 5, so the width is 45 and the height 3 * 20 = 60. A
// count of zero must not be divided by.
TEST(SubtitleRulesTest, ItalicAddsHalfACharacterToTheWidestLine)
{
    EXPECT_EQ(SubtitleRules::PictureSize({40, 20}, 4, true, 3), QSize(45, 60));
    EXPECT_EQ(SubtitleRules::PictureSize({40, 20}, 4, false, 3), QSize(40, 60));
    // Line breaks only: no width, no italic part, the lines' height.
    EXPECT_EQ(SubtitleRules::PictureSize({0, 20}, 0, true, 4), QSize(0, 80));
}

// The style's flags are bold, italic and underline in this order. Bold shows as weight 700 against
// 400, and a face name of 40 characters is cut to 31.
TEST(SubtitleRulesTest, BuildsTheFontFromTheListsOrAsCellHeightFromTheIcons)
{
    const LogFont font =
        SubtitleRules::BuildFont(QString(40, u'f'), 72, {true, false, true}, false);
    EXPECT_EQ(font.height, -72);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.underline, 1);
    EXPECT_EQ(font.clipPrecision, 16);
    EXPECT_EQ(font.faceName, QString(31, u'f'));
    const LogFont cell = SubtitleRules::BuildFont(QStringLiteral("Face"), 72, {}, true);
    EXPECT_EQ(cell.height, 72);
    EXPECT_EQ(cell.weight, 400);
}

// The points probe the edges, which belong to the icon: Bold reaches from x 168 to 193 and y 13 to
// 37. Beside an icon but within the row's height the answer is None; above or below the row it is
// Outside.
TEST(SubtitleRulesTest, FindsTheIconUnderAClick)
{
    const struct
    {
        QPoint at;
        StyleIcon icon;
    } rows[] = {
        {{168, 13}, StyleIcon::Bold},      {{193, 37}, StyleIcon::Bold},
        {{194, 20}, StyleIcon::None},      {{196, 20}, StyleIcon::Italic},
        {{249, 20}, StyleIcon::Underline}, {{252, 20}, StyleIcon::Colour},
        {{277, 20}, StyleIcon::Colour},    {{300, 20}, StyleIcon::None},
        {{180, 12}, StyleIcon::Outside},   {{180, 38}, StyleIcon::Outside},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SubtitleRules::IconAt(row.at), row.icon) << row.at.x() << "," << row.at.y();
    }
}

// Centred, x is 100 + (800 - 380) / 2 = 310 and y is 50 + (600 - 230) / 2 = 235. Over the small
// view the same sum gives -90 and -65, which are raised to 0.
TEST(SubtitleRulesTest, CentresTheWindowOverTheViewNeverOffTheScreen)
{
    EXPECT_EQ(SubtitleRules::WindowPosition({100, 50, 800, 600}, {380, 230}), QPoint(310, 235));
    EXPECT_EQ(SubtitleRules::WindowPosition({0, 0, 200, 100}, {380, 230}), QPoint(0, 0));
}

} // namespace
