/*
 * Checks the tables that turn device codes into names, images and characters, and back again. An
 * input type code gives a name, which InputTypeNames keeps per input position; name, signal size
 * and variant then choose an image number, from which a name can be read back. The GB2312 half
 * tests single characters in both directions and the order and content of the table behind them.
 */
#include "link/protocol/Gb2312.h"
#include "link/protocol/Gb2312Table.h"
#include "link/state/InputSignalTypes.h"
#include "link/state/InputTypeNames.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

TEST(InputTypeNameOfCode, NamesEveryCodeOfTheInputTypeReply)
{
    // The index is the code. Codes 0 and 19 both give "XXXX", the name that also stands for codes
    // out of range, and code 14 differs from code 1 just by its trailing blank.
    const char* names[] = {"XXXX",   "CVBS",  "DVI",    "VGA", "HDMI",     "SDI",   "YPBPR",
                           "SVIDEO", "D_DVI", "HDMI4K", "DP",  "NET",      "FIBER", "BaseT",
                           "CVBS ",  "USB",   "HDDP4K", "HS",  "HDDP4K30", "XXXX"};
    for (int code = 0; code <= 19; ++code) {
        EXPECT_EQ(InputTypeNameOfCode(code), QLatin1String(names[code])) << code;
    }
    EXPECT_EQ(InputTypeNameOfCode(-1), QLatin1String("XXXX"));
    EXPECT_EQ(InputTypeNameOfCode(255), QLatin1String("XXXX"));
}

TEST(InputTypeNames, ReplyStoresChangedNamesAndMarksThePaneStale)
{
    InputTypeNames table;
    for (int input = 0; input < 3; ++input) {
        table.OnInputTypeReply(input, 4); // HDMI
    }
    EXPECT_FALSE(table.IsStale()) << "appending leaves the flag";

    table.OnInputTypeReply(1, 4);
    EXPECT_FALSE(table.IsStale()) << "an equal name changes nothing";
    table.Set(2, QStringLiteral("hdmi"));
    EXPECT_FALSE(table.IsStale()) << "names compare without regard to case";
    EXPECT_EQ(table.Names()[2], QLatin1String("HDMI"));

    // Replacing a stored name by a different one is what marks the pane stale, unlike the
    // appending and the equal names above.
    table.OnInputTypeReply(0, 1); // CVBS
    table.OnInputTypeReply(1, 14);
    EXPECT_TRUE(table.IsStale());
    EXPECT_EQ(table.Names()[1], QLatin1String("CVBS ")) << "code 14 keeps its trailing blank";
    // Trimming would make codes 1 and 14 the same name, and they lead to different images.
    EXPECT_NE(table.Names()[0], table.Names()[1]);
}

TEST(InputTypeNames, AReplyPastTheEndLandsAtItsOwnPosition)
{
    InputTypeNames table;
    for (int input = 0; input < 3; ++input) {
        table.OnInputTypeReply(input, 2); // DVI
    }
    // Three names are stored and position 10 arrives, so positions 3 to 9 are filled with "XXXX"
    // and the list grows to 11.
    table.OnInputTypeReply(10, 3);
    ASSERT_EQ(table.Names().size(), 11);
    EXPECT_EQ(table.Names()[10], QLatin1String("VGA"));
    EXPECT_EQ(table.Names()[3], QLatin1String("XXXX"));
    EXPECT_EQ(table.Names()[9], QLatin1String("XXXX"));
    EXPECT_FALSE(table.IsStale());

    // kMaxPositions is itself the first position outside, the last valid one being one less.
    table.OnInputTypeReply(InputTypeNames::kMaxPositions, 3);
    table.OnInputTypeReply(-1, 3);
    EXPECT_EQ(table.Names().size(), 11) << "positions outside the tables are dropped";
}

TEST(GetInputTypeCode, ChoosesTheImageByNameSignalAndCard)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        int variant;
        int image;
    };
    // The size mostly decides between two images of a set: HDMI gives 11 at 201x201 but 10 once
    // the width is 200. Sizes such as 1924x1084, 480x270, 300x300 and 256x256 give 10 although
    // both sides exceed 200. The variant matters for the HDDP4K names and BaseT: HDDP4K at
    // 1920x1080 gives 50 with variant 2 and 38 with variant 3. Names without images, such as HS,
    // give 0.
    const Case cases[] = {
        {"HDMI", 1920, 1080, 0, 11},   {"HDMI", 1924, 1084, 0, 10},
        {"HDMI", 0, 0, 0, 10},         {"hdmi", 1920, 1080, 0, 11},
        {"HDMI", 300, 300, 0, 10},     {"HDMI", 480, 270, 0, 10},
        {"HDMI", 256, 256, 0, 10},     {"HDMI", 201, 201, 0, 11},
        {"HDMI", 200, 1080, 0, 10},    {"DVI", 1920, 1080, 0, 2},
        {"CVBS", 1920, 1080, 0, 6},    {"VGA", 1024, 768, 0, 8},
        {"SDI", 1920, 1080, 0, 14},    {"YPBPR", 0, 0, 0, 16},
        {"SVIDEO", 720, 576, 0, 20},   {"D_DVI", 1920, 1080, 0, 23},
        {"HDMI4K", 3840, 2160, 0, 26}, {"DP", 0, 0, 0, 28},
        {"NET", 1920, 1080, 0, 33},    {"FIBER", 1920, 1080, 0, 35},
        {"CVBS ", 720, 576, 0, 42},    {"USB", 1920, 1080, 0, 44},
        {"BaseT", 1920, 1080, 1, 56},  {"HDDP4K", 0, 0, 17, 55},
        {"HDDP4K", 1920, 1080, 2, 50}, {"BaseT", 0, 0, 18, 49},
        {"HDDP4K", 1920, 1080, 3, 38}, {"HDDP4K30", 1920, 1080, 1, 53},
        {"HDDP4K30", 0, 0, 17, 52},    {"HDDP4K30", 0, 0, 2, 46},
        {"HS", 1920, 1080, 0, 0},      {"OBELISK", 1920, 1080, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetInputTypeCode(QLatin1String(c.name), c.width, c.height, c.variant), c.image)
            << c.name << " " << c.width << "x" << c.height << " variant " << c.variant;
    }
}

TEST(GetInputTypeName, NamesEachImageSetAndDefaultsToDvi)
{
    struct Case
    {
        int image;
        const char* name;
    };
    // The sets are not contiguous: 46 and 52 are HDDP4K30 while 51 and 57 are HDDP4K. 57 is the
    // last image with a set of its own; 58 and negative numbers fall back to DVI.
    const Case cases[] = {
        {0, "DVI"},     {1, "DVI"},  {3, "DVI"},       {4, "CVBS"},    {9, "VGA"},
        {12, "HDMI"},   {13, "SDI"}, {18, "YPBPR"},    {21, "SVIDEO"}, {22, "D_DVI"},
        {27, "HDMI4K"}, {28, "DP"},  {33, "NET"},      {34, "FIBER"},  {37, "HDDP4K"},
        {42, "CVBS "},  {45, "USB"}, {46, "HDDP4K30"}, {51, "HDDP4K"}, {52, "HDDP4K30"},
        {57, "HDDP4K"}, {58, "DVI"}, {-3, "DVI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetInputTypeName(c.image), QLatin1String(c.name)) << c.image;
    }
    // BaseT shares the HDDP4K images, so it reads back as HDDP4K.
    EXPECT_EQ(GetInputTypeName(GetInputTypeCode(QStringLiteral("BaseT"), 1920, 1080, 0)),
              QLatin1String("HDDP4K"));
}

TEST(DecodeGbkChar, DecodesGb2312PairsAndPassesLowCodesThrough)
{
    struct Case
    {
        std::uint16_t code;
        std::uint16_t unicode;
    };
    // Codes up to 0x00A3 pass unchanged and 0x00A4 is the first refused. 0xB040 is a GBK pair, but
    // its second byte lies below 0xA1 and so outside GB2312. 0xFFFF marks a code without a
    // character.
    const Case cases[] = {
        {0x0041, 0x0041}, {0x00A3, 0x00A3}, {0x00A4, 0xFFFF}, {0xB0A1, 0x554A},
        {0xB040, 0xFFFF}, {0xA1A1, 0x3000}, {0xA1A4, 0x00B7}, {0xA1AA, 0x2014},
        {0xA1AB, 0xFF5E}, {0xF7FE, 0x9F44}, {0xA2A1, 0xFFFF}, {0xFFFF, 0xFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeGbkChar(c.code), c.unicode) << std::hex << c.code;
    }
}

TEST(EncodeGb2312Char, GivesEveryTableCharacterItsCodeBack)
{
    // The round trip also proves that no two entries share a character, since one of them would
    // then get the other's code back.
    for (const Gb2312Entry& entry : kGb2312Table) {
        ASSERT_EQ(EncodeGb2312Char(entry.unicode), entry.code) << std::hex << entry.unicode;
    }
    EXPECT_EQ(EncodeGb2312Char(u'A'), 0x0041);
    EXPECT_EQ(EncodeGb2312Char(u'\u00A3'), 0x00A3);
    EXPECT_EQ(EncodeGb2312Char(u'\u20AC'), 0xFFFF);
    EXPECT_EQ(EncodeGb2312Char(u'\uFFFF'), 0xFFFF);
}

TEST(Gb2312Table, HoldsEveryCodeOnceInOrder)
{
    // 7445 is the size of GB2312: 6763 Chinese characters and 682 other signs.
    ASSERT_EQ(std::size(kGb2312Table), 7445U);
    EXPECT_EQ(kGb2312Table[0].code, 0xA1A1);
    EXPECT_EQ(kGb2312Table[kGb2312TableSize - 1].code, 0xF7FE);
    for (int i = 1; i < kGb2312TableSize; ++i) {
        // Strictly ascending order rules out duplicates as well as misplaced codes.
        ASSERT_LT(kGb2312Table[i - 1].code, kGb2312Table[i].code) << i;
    }
}

TEST(Gb2312Table, AgreesWithTheSystemsGbkDecoder)
{
    QStringDecoder decoder("GBK");
    if (!decoder.isValid()) {
        GTEST_SKIP() << "this Qt has no GBK decoder";
    }
    int differences = 0;
    for (const Gb2312Entry& entry : kGb2312Table) {
        // The lead byte goes first: 0xB0A1 becomes B0, A1.
        const char bytes[2] = {static_cast<char>(entry.code >> 8),
                               static_cast<char>(entry.code & 0xFF)};
        const QString decoded = decoder.decode(QByteArrayView(bytes, 2));
        if (decoded.size() != 1 || decoded.at(0).unicode() != entry.unicode) {
            ++differences;
            ADD_FAILURE() << std::hex << entry.code;
        }
        // A systematic mismatch stops after six failures instead of flooding the log with
        // thousands.
        if (differences > 5) {
            break;
        }
    }
}
