#include "EdidDecodeRun.h"
#include "sources/edid/CustomEdid.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every EDID the custom EDID dialog builds is read back by edid-decode, a decoder nobody here
// wrote: the detailed timing it finds must be the size and clock asked for, and its conformity
// check may report only what the fixed blocks themselves carry.
namespace {

struct DecodeCase
{
    const char* name;
    const char* width;
    const char* height;
    const char* rate;
    // A clock the timing-detail dialog set, 0 for the clock of the rate.
    int detailClock = 0;
};

// What edid-decode --check reports of the fixed blocks whatever the timing: the base block has no
// range-limits descriptor, two fixed CEA-861 timings give smaller image sizes than the display's,
// the CEA-861 block has no video capability block, and the DisplayID section has no product and
// interface blocks.
const QStringList kFixedBaseFindings = {
    QStringLiteral("Missing Display Range Limits Descriptor."),
};
const QStringList kFixedCeaFindings = {
    QStringLiteral("Detailed Timing Descriptor #4: Mismatch of image size 480x270 mm vs display "
                   "size 620x340 mm."),
    QStringLiteral("Detailed Timing Descriptor #5: Mismatch of image size 320x180 mm vs display "
                   "size 620x340 mm."),
    QStringLiteral("Missing VCDB, needed for Set Selectable RGB Quantization to avoid interop "
                   "issues."),
};
const QStringList kFixedDisplayIdFindings = {
    QStringLiteral("DisplayID: Missing DisplayID Product Identification Data Block."),
    QStringLiteral("DisplayID: Missing DisplayID Display Interface Features Data Block."),
};

void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class EdidDecodeTest : public testing::TestWithParam<DecodeCase>
{};

TEST_P(EdidDecodeTest, DecodesToTheRequestedTiming)
{
    if (!EdidDecodeInstalled()) {
        GTEST_SKIP() << "edid-decode is not installed";
    }
    const DecodeCase& c = GetParam();
    const CustomEdidTexts texts{QStringLiteral("1"), QLatin1String(c.width),
                                QLatin1String(c.height), QLatin1String(c.rate)};
    CustomEdidForm form;
    form.Recompute(texts);
    if (c.detailClock != 0) {
        TimingBlock detail = form.Timing();
        detail.pixelClockKHz = c.detailClock;
        form.TakeDetail(detail, texts.rate);
        form.Recompute(texts);
    }
    ASSERT_EQ(form.Refusal(texts), std::nullopt);
    const int clock = form.Timing().pixelClockKHz;
    const CustomEdid::EdidBytes edid = form.Record(texts).bytes;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const EdidDecodeReport decoded = RunEdidDecode(
        QByteArray(reinterpret_cast<const char*>(edid.data()), qsizetype(edid.size())), dir.path());
    ASSERT_TRUE(decoded.ran);
    const QString& report = decoded.text;

    // The custom timing is the base block's first descriptor, or the DisplayID type I timing of
    // a wider picture; either states the clock in 10 kHz steps.
    const bool wide = QString::fromLatin1(c.width).toInt() > CustomEdid::kLargestDescriptorWidth;
    const QRegularExpression timingLine(
        QStringLiteral(R"(^\s+%1:\s+(\d+)x(\d+)\s.*\s([\d.]+) MHz)")
            .arg(wide ? QStringLiteral("DTD") : QStringLiteral("DTD 1")),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch timing = timingLine.match(report);
    ASSERT_TRUE(timing.hasMatch()) << report.toStdString();
    EXPECT_EQ(timing.captured(1), QLatin1String(c.width));
    EXPECT_EQ(timing.captured(2), QLatin1String(c.height));
    EXPECT_EQ(timing.captured(3), QString::number((clock / 10) / 100.0, 'f', 6));

    QStringList expected = kFixedBaseFindings;
    expected << (wide ? kFixedDisplayIdFindings : kFixedCeaFindings);
    QStringList failures = decoded.failures;
    failures.sort();
    expected.sort();
    EXPECT_EQ(failures, expected) << report.toStdString();
}

const DecodeCase kCases[] = {
    {"Fresh3840x2160At60", "3840", "2160", "60"},  {"At50Hz", "3840", "2160", "50"},
    {"Width4000", "4000", "2160", "60"},           {"Width4097", "4097", "2160", "60"},
    {"DetailClock", "3840", "2160", "60", 500000}, {"Size1920x1080", "1920", "1080", "60"},
    {"Size1280x720", "1280", "720", "60"},         {"Size2560x1440", "2560", "1440", "60"},
    {"Size4096x2160", "4096", "2160", "60"},       {"Size5120x2160", "5120", "2160", "50"},
    {"Largest8176x4088", "8176", "4088", "15"},
};

INSTANTIATE_TEST_SUITE_P(Sizes, EdidDecodeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DecodeCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
