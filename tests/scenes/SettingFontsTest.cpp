#include "scenes/dialogs/SettingFonts.h"

#include <QColor>
#include <QFont>

#include <gtest/gtest.h>

#include <limits>

namespace {

// What a font record keeps that a QFont can show: a record made from a QFont comes back with
// its character height, weight, styles, pitch, family and face.
struct FontCase
{
    const char* name;
    LogFont font;
};

class SettingFontsTest : public testing::TestWithParam<FontCase>
{};

TEST_P(SettingFontsTest, FontRecordsSurviveAQFont)
{
    const LogFont& font = GetParam().font;
    const QFont shown = ToQFont(font);
    EXPECT_EQ(shown.pixelSize(), -font.height);
    EXPECT_EQ(shown.weight(), font.weight);
    EXPECT_EQ(shown.family(), font.faceName);
    LogFont expected = font;
    expected.charSet = 1;
    expected.outPrecision = 0;
    expected.clipPrecision = 0;
    expected.quality = 0;
    expected.width = expected.escapement = expected.orientation = 0;
    EXPECT_EQ(ToLogFont(shown), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingFontsTest,
    testing::Values(
        FontCase{"BoldSwiss", {-72, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 1, 0x22, "System"}},
        FontCase{"ItalicUnderlinedRoman", {-24, 0, 0, 0, 400, 1, 1, 0, 134, 1, 2, 1, 0x12, "宋体"}},
        FontCase{"FixedModernStruck", {-13, 5, 900, 900, 300, 0, 0, 1, 1, 0, 0, 0, 0x31, "Mono"}}),
    [](const testing::TestParamInfo<FontCase>& row) { return std::string(row.param.name); });

TEST(SettingFontsEdgeTest, OutOfRangeRecordsStayDrawable)
{
    LogFont huge;
    huge.height = std::numeric_limits<std::int32_t>::min();
    huge.weight = 5000;
    const QFont shown = ToQFont(huge);
    EXPECT_EQ(shown.pixelSize(), 4096);
    EXPECT_EQ(shown.weight(), 1000);

    // A font given in points still yields a character height in pixels, and a family name
    // longer than a face name is cut.
    QFont points(QString(40, u'F'));
    points.setPointSize(12);
    const LogFont record = ToLogFont(points);
    EXPECT_LT(record.height, 0);
    EXPECT_EQ(record.faceName, QString(31, u'F'));
}

TEST(SettingFontsEdgeTest, ColoursKeepRedInTheLowByte)
{
    const ColorRef colour = MakeColorRef(1, 128, 255);
    EXPECT_EQ(colour, 0xFF8001u);
    EXPECT_EQ(ToQColor(colour), QColor(1, 128, 255));
    EXPECT_EQ(ToColorRef(QColor(1, 128, 255)), colour);
    EXPECT_EQ(ToColorRef(QColor::fromHsv(0, 255, 255)), MakeColorRef(255, 0, 0));
}

} // namespace
