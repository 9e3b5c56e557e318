/*
 * Checks how the EDID block to be burned is put together from a template file and one chosen item
 * for each of three lists. A mask in the template picks the parts and their order, the lists fill
 * the timing parts, and the result is closed with a checksum; the burn frame then wraps the same
 * block. The suites cover templates that are accepted, templates and choices that are refused with
 * a key and an insert, and the item lists themselves.
 */
#include "sources/edid/EdidBurnBlock.h"

#include "sources/edid/EdidBurnItems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each of these parts is 36 hex digits, or 18 bytes. Seven of them fill 126 bytes, and the
// extension byte and the checksum complete the block of 128.
const QByteArray kIdentity = "00FFFFFFFFFFFF00364C0250000000002C11";
const QByteArray kBasics = "010380793278E8F0459857519127FA545421";
const QByteArray kTimings = "0800A9408140A9C08180B30090409500D1C0";
const QByteArray kName = "000000FC00204C6F72696D6178205451350A";
const QByteArray kRow25 = "023A801071382D40582C450098658400001E";
const QByteArray kRow9 = "E56B00FCF0382D40582C4500FC65F400001E";
const QByteArray kRow17 = "60540030A3002A4060E013003054D800001E";
const QByteArray kRow22 = "C832008082002630188836008026A300001E";
const QByteArray kOther = "0102030405060708090A0B0C0D0E0F101112";

class EdidBurnBlockTest : public testing::Test
{
protected:
    // The file does not exist until WriteTemplate is called, so a test that skips the call runs on
    // the built-in defaults.
    QString TemplatePath() const { return QDir(m_dir.path()).filePath("EDIDConfig.ini"); }

    void WriteTemplate(const QByteArray& text) const
    {
        QFile file(TemplatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Leaves the custom sizes empty; a test with the custom entry sets them itself.
    static EdidBurnChoice Items(int a, int b, int c) { return {{a, b, c}, {}}; }

    QByteArray BlockHex(const EdidBurnChoice& choice) const
    {
        const EdidComposition composition = ComposeEdidBlock(TemplatePath(), choice);
        // A refusal is reported with its key but does not stop the helper, which then returns the
        // hex of whatever block it got.
        EXPECT_FALSE(composition.IsRefused()) << composition.refusalKey.toStdString();
        return composition.block.toHex().toUpper();
    }

    QTemporaryDir m_dir;
};

// The default template and item 25 in every list: the frame as the processor reads it.
TEST_F(EdidBurnBlockTest, DefaultTemplateFrameByteForByte)
{
    // The byte 87 is the length of the whole frame: 4 + 128 + 3 = 135. The block sums to 0 modulo
    // 256, so only the header counts in the frame's sum: EA + 01 + ED + 87 = 25F gives 5F.
    const BuiltFrame frame = ComposeEdidBurnFrame(TemplatePath(), Items(25, 25, 25));
    ASSERT_FALSE(frame.IsRefused());
    EXPECT_EQ(frame.text.toUpper(),
              QString::fromLatin1("EA01ED87" + kIdentity + kBasics + kTimings + kRow25 + kRow25 +
                                  kName + kRow25 + "00D7" + "5F0D0A"));
}

TEST_F(EdidBurnBlockTest, ListsFillTheirPartsInMaskOrder)
{
    // Three different items show which list lands where: the first two stand before the name and
    // the third after it.
    EXPECT_EQ(BlockHex(Items(9, 17, 22)),
              kIdentity + kBasics + kTimings + kRow9 + kRow17 + kName + kRow22 + "004B");
    // Parts 0 to 6: the three timings before the name.
    WriteTemplate("[EDIDConfig]\nEdidData0=1111111000\n");
    const QByteArray block = BlockHex(Items(9, 17, 22));
    // Two hex digits stand for a byte, so the first 54 bytes are skipped with 54 * 2, and four
    // parts of 36 digits are taken.
    EXPECT_EQ(block.mid(54 * 2, 4 * 36), kRow9 + kRow17 + kRow22 + kName);
}

TEST_F(EdidBurnBlockTest, CustomEntryTakesItsListsSize)
{
    // Only the first list is on the custom entry, so the size given for the second must leave its
    // item 25 alone.
    EdidBurnChoice choice = Items(EdidBurnItems::kCustomItem, 25, 25);
    choice.customSizes[0] = {1920, 1080};
    choice.customSizes[1] = {640, 480}; // not the custom entry: unused
    EXPECT_EQ(BlockHex(choice).mid(54 * 2, 36), QByteArray("023A80C870385740141E3600488F8400001E"));
}

// Values the console's template files may hold, and what the block takes from them.
struct TemplateCase
{
    // Becomes the end of the test's name, where gtest takes only letters, digits and underscores
    // and wants no duplicates.
    const char* name;
    QByteArray text;
    QByteArray expectedBlock; // item 25 in every list
};

class EdidTemplateTest : public EdidBurnBlockTest, public testing::WithParamInterface<TemplateCase>
{};

// A mask or part that is too short falls back to its default, while one that is too long or not
// hex is refused in the suite further down. Keys and hex digits may be in either case. In the mask
// a1F1101009, the seven digits other than 0 stand at positions 0 to 4, 6 and 9, and each counts as
// on.
TEST_P(EdidTemplateTest, BlockFromTemplate)
{
    WriteTemplate(GetParam().text);
    const EdidComposition composition = ComposeEdidBlock(TemplatePath(), Items(25, 25, 25));
    ASSERT_FALSE(composition.IsRefused()) << composition.refusalKey.toStdString();
    ASSERT_EQ(composition.block.size(), 128);
    int sum = 0;
    for (const char b : composition.block) {
        sum += static_cast<unsigned char>(b);
    }
    EXPECT_EQ(sum % 256, 0);
    // The checksum's two digits are cut off here because the sum above already covers them, which
    // spares each row from working out its own.
    EXPECT_EQ(composition.block.toHex().toUpper().chopped(2), GetParam().expectedBlock);
}

// Joined at start-up from the constants above, so it has to stay below them in the file.
const QByteArray kDefault25 =
    kIdentity + kBasics + kTimings + kRow25 + kRow25 + kName + kRow25 + "00";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, EdidTemplateTest, testing::Values(
    TemplateCase{"ShortMaskIsDefault", "[EDIDConfig]\nEdidData0=111\n", kDefault25},
    TemplateCase{"ShortPartIsDefault",
                 "[EDIDConfig]\nEdidData2=010380793278e8f0459857519127fa54542\n", kDefault25},
    TemplateCase{"LowerCaseKeeps", "[edidconfig]\nediddata2=" + kBasics.toLower() + "\n",
                 kDefault25},
    TemplateCase{"DataReplacesItsRow", "[EdidData]\nData25=" + kOther + "\n",
                 kIdentity + kBasics + kTimings + kOther + kOther + kName + kOther + "00"},
    TemplateCase{"PartReplaced", "[EDIDConfig]\nEdidData4=" + kOther + "\n",
                 kIdentity + kBasics + kTimings + kRow25 + kRow25 + kOther + kRow25 + "00"},
    TemplateCase{"MaskDigitsOtherThanZero", "[EDIDConfig]\nEdidData0=a1F1101009\n",
                 kDefault25}),
    [](const testing::TestParamInfo<TemplateCase>& row) { return std::string(row.param.name); });
// clang-format on

struct RefusalCase
{
    const char* name;
    const char* text;
    std::array<int, 3> items;
    // One size serves all three lists, but it matters only for a list on the custom entry.
    EdidSize custom;
    const char* key;
    // What the message shows for the refusal: the template key, the item's key, the custom size,
    // or the first ten characters of the mask.
    const char* insert;
};

class EdidRefusalTest : public EdidBurnBlockTest, public testing::WithParamInterface<RefusalCase>
{};

// A mask is refused when it does not switch on the seven parts that fill a block. G is not a hex
// digit and counts as off, which leaves 11G1101001 with six.
TEST_P(EdidRefusalTest, NothingComposed)
{
    const RefusalCase& c = GetParam();
    WriteTemplate(c.text);
    EdidBurnChoice choice{c.items, {c.custom, c.custom, c.custom}};
    const EdidComposition composition = ComposeEdidBlock(TemplatePath(), choice);
    EXPECT_EQ(composition.refusalKey, QLatin1String(c.key));
    EXPECT_EQ(composition.refusalInsert, QLatin1String(c.insert));
    EXPECT_TRUE(composition.block.isEmpty());
    // The frame must give the same reason and no text at all, so a refused block cannot be sent in
    // part.
    const BuiltFrame frame = ComposeEdidBurnFrame(TemplatePath(), choice);
    EXPECT_EQ(frame.refusalKey, QLatin1String(c.key));
    EXPECT_TRUE(frame.text.isEmpty());
}

constexpr std::array<int, 3> k25 = {25, 25, 25};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Template, EdidRefusalTest, testing::Values(
    RefusalCase{"PartTooLong", "[EDIDConfig]\nEdidData2=010380793278e8f0459857519127fa5454210\n",
                k25, {}, "EDIDTemplateValueText", "EdidData2"},
    RefusalCase{"PartNotHex", "[EDIDConfig]\nEdidData3=0800a9408140a9c08180b30090409500d1cg\n",
                k25, {}, "EDIDTemplateValueText", "EdidData3"},
    RefusalCase{"BlankInsidePart", "[EdidData]\nData25=023A8010 71382D40582C450098658400001E\n",
                k25, {}, "EDIDTemplateValueText", "Data25"},
    RefusalCase{"DataTooLong", "[EdidData]\nData25=023A801071382D40582C450098658400001E00\n",
                k25, {}, "EDIDTemplateValueText", "Data25"},
    RefusalCase{"MaskOfTen", "[EDIDConfig]\nEdidData0=1111111111\n",
                k25, {}, "EDIDTemplateMaskText", "1111111111"},
    RefusalCase{"MaskLetterIsOff", "[EDIDConfig]\nEdidData0=11G11010011\n",
                k25, {}, "EDIDTemplateMaskText", "11G1101001"},
    RefusalCase{"MaskOfFive", "[EDIDConfig]\nEdidData0=1111100000\n",
                k25, {}, "EDIDTemplateMaskText", "1111100000"},
    RefusalCase{"ItemPastCustomWithoutData", "", {25, 41, 25}, {}, "EDIDNoDescriptorText",
                "Data41"},
    RefusalCase{"CustomWithoutTiming", "", {40, 25, 25}, {3840, 2160}, "EDIDCustomTimingText",
                "3840*2160"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(EdidBurnBlockTest, ItemPastCustomTakesItsStoredDescriptor)
{
    // Item 41 lies past the custom entry at 40 and has no built-in descriptor, so the same choice
    // without this row is refused. Offset 72 is 54 + 18, the part of the second list.
    WriteTemplate("[EdidData]\nData41=" + kOther + "\n");
    EXPECT_EQ(BlockHex(Items(25, 41, 25)).mid(72 * 2, 36), kOther);
}

TEST(EdidBurnItems, ListsShowTheNamesLastFirst)
{
    EXPECT_EQ(EdidBurnItems::Text(0), QStringLiteral("4080*768"));
    EXPECT_EQ(EdidBurnItems::Text(8), QStringLiteral("3840*1200"));
    EXPECT_EQ(EdidBurnItems::Text(39), QStringLiteral("800*600"));
    EXPECT_EQ(EdidBurnItems::Size(25), (EdidSize{1920, 1080}));
    // The custom entry has neither size nor descriptor of its own; its size has to come from the
    // choice.
    EXPECT_FALSE(EdidBurnItems::Size(EdidBurnItems::kCustomItem).has_value());
    EXPECT_TRUE(EdidBurnItems::Descriptor(EdidBurnItems::kCustomItem).isEmpty());
}

} // namespace
