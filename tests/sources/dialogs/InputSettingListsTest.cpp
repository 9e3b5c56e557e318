/*
 * Checks the functions behind the input settings without a device or an open dialog: colour
 * levels, list entries, hot backup choices, frame sync rows and frame rates. The frame sync tests
 * follow one path: a tree and a record table of the same shape become rows, ticked inputs and a
 * reference entry become a choice, Store writes it into the records, and the frame is built from
 * them.
 */
#include "FramedHex.h"
#include "link/frames/InputRecordFrames.h"
#include "link/protocol/HexText.h"
#include "settings/SourceColorFrame.h"
#include "shell/frame/PaneTreeAccess.h"
#include "sources/FrameSyncRows.h"
#include "sources/HotBackupLists.h"
#include "sources/InputOptionCommands.h"
#include "sources/SourceSettingLists.h"
#include "sources/api/InputTableSize.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Text that cannot be read as bytes becomes an empty string, which matches no Framed text, since
// that has at least a checksum and 0D 0A.
QString Spaced(const QString& frameText)
{
    return HexText(FrameTextToBytes(frameText).value_or(QByteArray()));
}

// Sets only the level texts. The flags keep their defaults, so two results can differ in nothing
// but their levels.
SourceColorInfo Levels(std::array<const char*, 3> brightness, std::array<const char*, 3> contrast)
{
    SourceColorInfo info;
    for (std::size_t c = 0; c < 3; ++c) {
        info.brightness[c] = QLatin1String(brightness[c]);
        info.contrast[c] = QLatin1String(contrast[c]);
    }
    return info;
}

// Cards with the given numbers of inputs, named "C<card>" and "S<card>_<input>".
struct CountedCardTree
{
    explicit CountedCardTree(const std::vector<int>& inputs)
    {
        for (std::size_t card = 0; card < inputs.size(); ++card) {
            auto* root =
                new QTreeWidgetItem(&widget, QStringList{QStringLiteral("C%1").arg(card + 1)});
            for (int input = 1; input <= inputs[card]; ++input) {
                new QTreeWidgetItem(root,
                                    QStringList{QStringLiteral("S%1_%2").arg(card + 1).arg(input)});
            }
        }
    }

    QTreeWidget widget;
    // Built from widget, so it has to be declared after it.
    PaneTreeAccess access{widget};
};

// The records of cards of the given input counts: each row carries its card.
std::array<InputRecord, kInputTableSize> CardRecords(const std::vector<int>& inputs)
{
    std::array<InputRecord, kInputTableSize> records{};
    std::size_t row = 0;
    for (std::size_t card = 0; card < inputs.size(); ++card) {
        // The <= gives one round more than the card has inputs, for the card's own row: {4, 4}
        // fills 2 x 5 = 10 records. Records that are not reached keep card 0 from the {} above.
        for (int i = 0; i <= inputs[card] && row < records.size(); ++i) {
            records[row++].card = int(card);
        }
    }
    return records;
}

} // namespace

// A level text is read as a decimal number as far as it goes, then held in 0 to 255: 300 becomes
// FF, 12abc becomes 0C, -5 and empty text become 00, and 0x10 stops at the x and gives 00.
TEST(SourceColorFrame, CarriesTheInputAndTheHeldLevels)
{
    const struct
    {
        int card, port, sub;
        SourceColorInfo info;
        const char* bytes;
    } rows[] = {
        {0, 0, 0, Levels({"128", "128", "128"}, {"128", "128", "128"}),
         "EA 01 67 00 12 09 00 00 00 80 80 80 80 80 80"},
        // Texts of a hand-edited file: above 255, trailing junk, empty, negative, hex.
        {2, 3, 1, Levels({"300", "12abc", ""}, {"-5", "255", "0x10"}),
         "EA 01 67 00 12 09 02 03 01 FF 0C 00 00 FF 00"},
        {1, 5, 2, Levels({"1", "2", "3"}, {"4", "5", "4095"}),
         "EA 01 67 00 12 09 01 05 02 01 02 03 04 05 FF"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Spaced(SourceColorFrame::Build(row.card, row.port, row.sub, row.info)),
                  Framed(row.bytes));
    }
    // The bytes add up to 1133, hex 46D, so the checksum is 6D.
    EXPECT_EQ(Framed(rows[0].bytes),
              QLatin1String("EA 01 67 00 12 09 00 00 00 80 80 80 80 80 80 6D 0D 0A"));
    EXPECT_EQ(SourceColorFrame::Clamped(rows[1].info),
              Levels({"255", "12", "0"}, {"0", "255", "0"}));
}

TEST(SourceSettingLists, EqCodesAndTheirEntries)
{
    const QStringList texts = SourceSettingLists::EqCodeTexts();
    EXPECT_EQ(texts, (QStringList{"0x9F", "0x7F", "0x7E", "0x3F", "0x3E", "0x1F", "0x1E", "0x0F",
                                  "0x0E", "0x07", "0x06", "0x03", "0x02", "0x01", "0x00"}));
    // An entry is the code's position in the list above: 07 is at 9. A code that is not listed,
    // such as 55 or -1, gives 0, the entry of 9F.
    const std::pair<int, int> entries[] = {{0x00, 14}, {0x9F, 0}, {0x07, 9}, {0x55, 0}, {-1, 0}};
    for (const auto& [value, entry] : entries) {
        EXPECT_EQ(SourceSettingLists::EqCodeEntry(value), entry) << value;
    }
    EXPECT_EQ(SourceSettingLists::ColourSpaceNames().at(2), QLatin1String("YCrCb"));
    EXPECT_EQ(SourceSettingLists::InputLabel(2, 0), QLatin1String("3"));
    EXPECT_EQ(SourceSettingLists::InputLabel(2, 1), QLatin1String("3_1"));
}

// The input's own card and port count from 0, the chosen card in Ports from 1. Own port 2 is
// therefore shown as 3 and is missing from card 1, while card 3 offers both its ports. Cards 4 and
// 0 do not exist and give no ports.
TEST(HotBackupLists, NeverOffersTheInputItself)
{
    const std::vector<int> ports = {4, 1, 2};
    // An input of card 1 (four ports): its own port is left out of its own card.
    EXPECT_EQ(HotBackupLists::Cards(ports, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(HotBackupLists::Ports(ports, 0, 2, 1), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(HotBackupLists::Ports(ports, 0, 2, 3), (QStringList{"1", "2"}));
    // The only port of card 2: that card is not offered at all.
    EXPECT_EQ(HotBackupLists::Cards(ports, 1), (QStringList{"1", "3"}));
    EXPECT_TRUE(HotBackupLists::Ports(ports, 0, 0, 4).isEmpty());
    EXPECT_TRUE(HotBackupLists::Ports(ports, 0, 0, 0).isEmpty());
    // No more than 64 cards are read.
    EXPECT_EQ(HotBackupLists::Cards(std::vector<int>(70, 2), 0).size(), 64);

    const QStringList cards = {"2", "10", "11"};
    // 1 finds 10, at entry 1. Text without a match falls back to entry 0, and an empty list gives
    // -1, which a combo box takes as no selection.
    EXPECT_EQ(HotBackupLists::Entry(cards, QStringLiteral("1")), 1) << "the first that begins so";
    EXPECT_EQ(HotBackupLists::Entry(cards, QStringLiteral("2")), 0);
    EXPECT_EQ(HotBackupLists::Entry(cards, QStringLiteral("7")), 0);
    EXPECT_EQ(HotBackupLists::Entry({}, QStringLiteral("7")), -1);
}

// Two cards of four inputs, frame sync on, inputs 2 and 3 of card 1 following input 1 of card 0.
TEST(FrameSyncRows, TheChosenRowsGoOutAsTheFrameSyncTable)
{
    const CountedCardTree tree({4, 4});
    // Rows pair tree items and records by index, so both need the same input counts.
    std::array<InputRecord, kInputTableSize> records = CardRecords({4, 4});
    const std::vector<FrameSyncRow> rows = FrameSyncRows::OfTree(tree.access, records);
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows[5], (FrameSyncRow{true, QStringLiteral("C2")}));
    EXPECT_EQ(rows[6].name, QLatin1String("S2_1"));
    EXPECT_EQ(FrameSyncRows::ReferenceEntries(rows).size(), 8);
    // Nothing synchronised yet: the list opens on card 0's first input.
    EXPECT_EQ(FrameSyncRows::EntryOf(rows, FrameSyncRows::OpeningReference(rows)), 0);

    // One flag per input, card rows not counted: flags 5 and 6 are the second and third input of
    // card 1, which are rows 7 and 8.
    const std::vector<bool> checks = {false, false, false, false, false, true, true, false};
    const auto chosen = FrameSyncRows::Chosen(rows, checks, 0);
    ASSERT_TRUE(chosen);
    // The frame is built from the records, so Store has to come first.
    FrameSyncRows::Store(*chosen, records);
    const BuiltFrame frame = BuildFrameSyncFrame(2, int(chosen->size()), records, true);
    EXPECT_EQ(Spaced(frame.text), Framed("EA 01 29 00 24 02 01 "
                                         "04 00 00 00 00 00 00 00 00 00 00 00 00 "
                                         "04 00 00 00 01 00 00 01 00 00 00 00 00"));
    EXPECT_EQ(FrameTextToBytes(frame.text)->size(), 10 + (1 + 3 * 4) * 2);

    // Reopened, the list shows the reference of the synchronised inputs.
    const std::vector<FrameSyncRow> reopened = FrameSyncRows::OfTree(tree.access, records);
    EXPECT_EQ(FrameSyncRows::OpeningReference(reopened), (FrameSyncReference{0, 0}));
    EXPECT_TRUE(reopened[7].synchronised);
}

// The middle card has no inputs, so the entries pass from card 0 straight to card 2: entry 1 is
// {0, 1} and entry 2 is {2, 0}. ReferenceOf and EntryOf have to undo each other.
TEST(FrameSyncRows, ReferencesAndTheirEntriesWalkTheInputRows)
{
    const CountedCardTree tree({2, 0, 3});
    std::array<InputRecord, kInputTableSize> records = CardRecords({2, 0, 3});
    std::vector<FrameSyncRow> rows = FrameSyncRows::OfTree(tree.access, records);
    ASSERT_EQ(rows.size(), 8U);
    const struct
    {
        int entry;
        FrameSyncReference reference;
    } table[] = {{0, {0, 0}}, {1, {0, 1}}, {2, {2, 0}}, {4, {2, 2}}};
    for (const auto& row : table) {
        EXPECT_EQ(FrameSyncRows::ReferenceOf(rows, row.entry), row.reference) << row.entry;
        EXPECT_EQ(FrameSyncRows::EntryOf(rows, row.reference), row.entry) << row.entry;
    }
    // No such input: no entry, and no reference for an entry past the list or none at all.
    EXPECT_EQ(FrameSyncRows::EntryOf(rows, {1, 0}), std::nullopt);
    for (const int entry : {-1, 5}) {
        EXPECT_EQ(FrameSyncRows::ReferenceOf(rows, entry), std::nullopt);
        EXPECT_EQ(FrameSyncRows::Chosen(rows, {true}, entry), std::nullopt);
    }
    // A card without inputs sends no triples.
    const auto chosen = FrameSyncRows::Chosen(rows, {false, true, false, false, true}, 2);
    ASSERT_TRUE(chosen);
    FrameSyncRows::Store(*chosen, records);
    // Card 1 gives just its count, 00. The two ticked inputs both read 01 02 00, for input 0 of
    // card 2. The 00 after 03 turns frame sync off, yet the triples still go out.
    EXPECT_EQ(Spaced(BuildFrameSyncFrame(3, 8, records, false).text),
              Framed("EA 01 29 00 1C 03 00 02 00 00 00 01 02 00 00 03 00 00 00 00 00 00 01 02 00"));
}

// 70 cards of 6 inputs would take 70 x 7 = 490 rows. The table ends with the last input of card
// 64, row 64 x 7 = 448, and the remaining cards are left out.
TEST(FrameSyncRows, TheWalkStopsAtTheTable)
{
    const CountedCardTree tree(std::vector<int>(70, 6));
    const std::array<InputRecord, kInputTableSize> records{};
    const std::vector<FrameSyncRow> rows = FrameSyncRows::OfTree(tree.access, records);
    EXPECT_EQ(rows.size(), std::size_t(kInputTableSize));
    EXPECT_EQ(rows.back().name, QLatin1String("S64_6"));
}

TEST(InputOptionCommands, FrameRateEntries)
{
    // A rate that is not in the list, such as 25, shows entry 0, which is 60.
    const std::pair<int, int> shown[] = {{30, 2}, {50, 1}, {60, 0}, {25, 0}};
    for (const auto& [rate, entry] : shown) {
        EXPECT_EQ(InputOptionCommands::FrameRateEntry(rate), entry) << rate;
    }
    const std::pair<int, std::optional<int>> chosen[] = {
        {0, 60}, {1, 50}, {2, 30}, {3, 60}, {4, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [entry, rate] : chosen) {
        EXPECT_EQ(InputOptionCommands::FrameRateOfEntry(entry), rate) << entry;
    }
}
