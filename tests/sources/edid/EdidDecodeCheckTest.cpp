// Every block the EDID burn dialog composes, read by edid-decode, a reader nobody here wrote.
#include "EdidDecodeRun.h"
#include "sources/edid/EdidBurnBlock.h"
#include "sources/edid/EdidBurnItems.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The failures edid-decode reports for every block of the processor's fixed layout, which its
// firmware and the template files written for it rely on: the totals in the image-size fields,
// the template's feature byte without the preferred-timing flag, a timing after the name
// descriptor (the mask order) and no range-limits descriptor among the seven parts. Any other
// failure is a fault of the composition.
const std::array kLayoutFailures = {
    QStringLiteral("Mismatch of image size"),
    QStringLiteral("EDID 1.3 requires that the first detailed timing is the preferred timing."),
    QStringLiteral("Invalid detailed timing descriptor ordering."),
    QStringLiteral("Missing Display Range Limits Descriptor."),
    QStringLiteral("The DTD max image size is"),
};

struct Decoded
{
    QStringList timings;  // "WxH@clock MHz" of each detailed timing, in block order
    QStringList failures; // the failure lines not explained by the layout
    QString checksumLine;
    bool ran = false;
};

Decoded Decode(const QByteArray& block, const QString& folder)
{
    const EdidDecodeReport report = RunEdidDecode(block, folder);
    if (!report.ran) {
        return {};
    }
    Decoded decoded;
    decoded.ran = true;
    static const QRegularExpression timing(
        QStringLiteral("^\\s*DTD \\d+:\\s+(\\d+x\\d+)\\s.*kHz\\s+([\\d.]+) MHz"));
    for (const QString& line : report.text.split('\n')) {
        const QRegularExpressionMatch match = timing.match(line);
        if (match.hasMatch()) {
            decoded.timings << match.captured(1) + QLatin1Char('@') + match.captured(2);
        }
        if (line.startsWith(QLatin1String("Checksum:"))) {
            decoded.checksumLine = line;
        }
    }
    for (const QString& text : report.failures) {
        const bool explained =
            std::any_of(kLayoutFailures.begin(), kLayoutFailures.end(),
                        [&text](const QString& known) { return text.contains(known); });
        if (!explained) {
            decoded.failures << text;
        }
    }
    return decoded;
}

struct DecodeCase
{
    const char* name;
    std::array<int, 3> items;
    EdidSize custom; // the size of every list whose item is the custom entry
    // The timings edid-decode must read: lists 1, 2, then 3 as the default mask places them.
    std::array<const char*, 3> timings;
};

class EdidDecodeCheckTest : public testing::TestWithParam<DecodeCase>
{};

TEST_P(EdidDecodeCheckTest, DecodesToTheRequestedTimings)
{
    if (!EdidDecodeInstalled()) {
        GTEST_SKIP() << "edid-decode is not installed (scripts/setup-deps installs it)";
    }
    const DecodeCase& c = GetParam();
    QTemporaryDir folder;
    const EdidBurnChoice choice{c.items, {c.custom, c.custom, c.custom}};
    const EdidComposition composition =
        ComposeEdidBlock(QDir(folder.path()).filePath("EDIDConfig.ini"), choice);
    ASSERT_FALSE(composition.IsRefused()) << composition.refusalKey.toStdString();

    const Decoded decoded = Decode(composition.block, folder.path());
    ASSERT_TRUE(decoded.ran);
    EXPECT_EQ(decoded.timings, QStringList({c.timings[0], c.timings[1], c.timings[2]}));
    EXPECT_TRUE(decoded.failures.isEmpty()) << decoded.failures.join('\n').toStdString();
    EXPECT_FALSE(decoded.checksumLine.contains(QLatin1String("should be")))
        << decoded.checksumLine.toStdString();
}

constexpr int kCustom = EdidBurnItems::kCustomItem;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Blocks, EdidDecodeCheckTest, testing::Values(
    DecodeCase{"Item25", {25, 25, 25}, {},
               {"1920x1080@148.500000", "1920x1080@148.500000", "1920x1080@148.500000"}},
    DecodeCase{"Preset1", {9, 17, 22}, {},
               {"3840x1080@276.210000", "2560x1024@216.000000", "2048x768@130.000000"}},
    DecodeCase{"Preset2", {1, 6, 7}, {},
               {"3840x1024@324.000000", "3072x768@195.000000", "2400x600@120.000000"}},
    DecodeCase{"Opening", {8, 0, 39}, {},
               {"3840x1200@303.300000", "4080x768@256.500000", "800x600@40.000000"}},
    DecodeCase{"Items2To4", {2, 3, 4}, {},
               {"3840x960@324.000000", "3840x800@250.500000", "3840x768@238.500000"}},
    DecodeCase{"Items5To10", {5, 10, 11}, {},
               {"3840x720@222.750000", "3360x1050@267.360000", "3200x1200@291.600000"}},
    DecodeCase{"Items12To14", {12, 13, 14}, {},
               {"3200x900@216.000000", "2880x900@213.000000", "2800x1050@243.500000"}},
    DecodeCase{"Items15To18", {15, 16, 18}, {},
               {"2732x768@171.000000", "2720x768@171.000000", "2560x960@216.000000"}},
    DecodeCase{"Items19To21", {19, 20, 21}, {},
               {"2560x800@167.000000", "2560x768@159.000000", "2560x720@148.500000"}},
    DecodeCase{"Items23To26", {23, 24, 26}, {},
               {"1600x600@80.000000", "1920x1200@193.250000", "1680x1050@146.250000"}},
    DecodeCase{"Items27To29", {27, 28, 29}, {},
               {"1600x1200@162.000000", "1600x900@108.000000", "1440x900@106.500000"}},
    DecodeCase{"Items30To32", {30, 31, 32}, {},
               {"1400x1050@121.750000", "1366x768@85.000000", "1360x768@85.500000"}},
    DecodeCase{"Items33To35", {33, 34, 35}, {},
               {"1280x1024@108.000000", "1280x960@108.000000", "1280x800@83.500000"}},
    DecodeCase{"Items36To38", {36, 37, 38}, {},
               {"1280x768@79.500000", "1280x720@74.250000", "1024x768@65.000000"}},
    DecodeCase{"CustomFullHd", {kCustom, kCustom, kCustom}, {1920, 1080},
               {"1920x1080@148.500000", "1920x1080@148.500000", "1920x1080@148.500000"}},
    DecodeCase{"CustomHd", {kCustom, 25, kCustom}, {1280, 720},
               {"1280x720@148.500000", "1920x1080@148.500000", "1280x720@148.500000"}},
    DecodeCase{"CustomQhd", {kCustom, kCustom, 8}, {2560, 1440},
               {"2560x1440@297.000000", "2560x1440@297.000000", "3840x1200@303.300000"}},
    DecodeCase{"CustomMiddleClock", {kCustom, 25, 25}, {2000, 1200},
               {"2000x1200@216.000000", "1920x1080@148.500000", "1920x1080@148.500000"}},
    // A portrait blank of 50 pixels or less is the fixed porch and sync with no back porch,
    // which edid-decode refuses: this one leaves 37.
    DecodeCase{"CustomPortrait", {kCustom, kCustom, kCustom}, {1080, 1920},
               {"1080x1920@148.500000", "1080x1920@148.500000", "1080x1920@148.500000"}}),
    [](const testing::TestParamInfo<DecodeCase>& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
