/*
 * Checks the byte frame that holds a device's card setup, in both directions. Going out, ReadCells
 * turns the texts of a grid into source records and BuildFrame lays them out with the card counts,
 * a length and a checksum. Coming back, ReadBackup either yields a configuration with its entries,
 * which CellTexts turns into grid texts again, or yields no backup and a refusal key. The record
 * size, the output section and the card limits depend on the model code, so the cases are spread
 * over several codes. Tests that alter a built frame reseal it when the altered field itself must
 * be judged.
 */
#include "screens/rules/DemoDevice.h"

#include <gtest/gtest.h>

namespace {

using namespace DemoDevice;

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Builds a frame by the route an export takes: ReadCells resolves the texts against the default
// entries, and BuildFrame serialises the result. Each inner list is one input card with one text
// per port, so the number of lists has to agree with the input count.
QByteArray Frame(ModelCode code, int inputs, int outputs, const std::vector<QStringList>& cells)
{
    return BuildFrame({code, inputs, outputs, 0}, ReadCells(code, cells, DefaultEntries()));
}

// The frame with its length field and checksum made right again after a change.
QByteArray Resealed(QByteArray frame)
{
    // Bytes 3 and 4 hold the size of the whole frame, high byte first. They are written before the
    // sum is taken because the checksum covers them too.
    frame[3] = char(frame.size() >> 8);
    frame[4] = char(frame.size() & 0xFF);
    unsigned sum = 0;
    // The last three bytes are the checksum and the closing 0D 0A, so the sum stops before them.
    // Only its low byte is kept: the model 101 frame below adds up to 0x4B0 and carries B0.
    for (qsizetype i = 0; i < frame.size() - 3; ++i) {
        sum += std::uint8_t(frame[i]);
    }
    frame[frame.size() - 3] = char(sum & 0xFF);
    return frame;
}

const QString kDvi = QStringLiteral("DVI");

} // namespace

// In these frames byte 5 is the input card count, byte 6 the output port total, and byte 8 the
// record count of the first card; a later card has its own count just before its records. The last
// full frame adds up as 9 header bytes, 24 for four records, 1 for the next count, 36 for six
// records, 2 for the output cards and their ports, 90 port bytes, 1 repeated card count and 3
// closing bytes: 166, or 0xA6.
TEST(DemoDeviceTest, TheFramesOfTheThreeRecordForms)
{
    // Model 101: two ports of two five-byte records each, and the output section of four ports.
    EXPECT_EQ(Frame(101, 1, 1, {{kDvi, kDvi}}),
              Hex("EA 65 15 00 26 01 04 00 04 02 07 80 04 38 02 07 80 04 38 02 07 80 04 38"
                  " 02 07 80 04 38 01 04 01 01 01 01 B0 0D 0A"));
    // Model 105: three ports, no output section.
    EXPECT_EQ(Frame(105, 1, 1, {{kDvi, kDvi, kDvi}}),
              Hex("EA 69 15 00 2A 01 06 00 06 02 07 80 04 38 02 07 80 04 38 02 07 80 04 38"
                  " 02 07 80 04 38 02 07 80 04 38 02 07 80 04 38 3D 0D 0A"));
    // Model 106: six-byte records; "HS" is HDMI then SDI, "NET" one record.
    EXPECT_EQ(Frame(106, 1, 1, {{QStringLiteral("HS"), QStringLiteral("net"), kDvi}}),
              Hex("EA 6A 15 00 33 01 06 00 05 04 01 07 80 04 38 05 01 07 80 04 38 0B 01 07 80"
                  " 04 38 02 01 07 80 04 38 02 01 07 80 04 38 01 06 01 01 01 01 01 01 01 A2 0D"
                  " 0A"));
    // Two cards of different record counts, fifteen output cards (a port total of 90), types
    // above 0x0F, and a cell that names no option (it stands for nothing).
    EXPECT_EQ(Frame(106, 2, 15,
                    {{QStringLiteral("HDDP4K"), QStringLiteral("USB"), QStringLiteral("VGA"),
                      QStringLiteral("junk")},
                     {QStringLiteral("HS"), QStringLiteral("HS"), QStringLiteral("CVBS_2")}}),
              Hex("EA 6A 15 00 A6 02 5A 00 04 10 01 07 80 04 38 0F 01 07 80 04 38 03 01 07 80"
                  " 04 38 03 01 07 80 04 38 06 04 01 07 80 04 38 05 01 07 80 04 38 04 01 07 80"
                  " 04 38 05 01 07 80 04 38 0E 01 07 80 04 38 0E 01 07 80 04 38 0F 06") +
                  QByteArray(90, '\x01') + Hex("0F EE 0D 0A"));
    // Elsewhere "NET" stands for two records.
    EXPECT_EQ(ReadCells(105, {{QStringLiteral("NET")}}, DefaultEntries()).sourcesPerCard,
              std::vector<int>{2});
}

TEST(DemoDeviceTest, TheGridShowsTheEntriesOfItsCells)
{
    // The source tree's names: the renamed three, a name not listed, NET listed once on 106.
    const QStringList tree = {QStringLiteral("HDDP4K"), QStringLiteral("usb"),
                              QStringLiteral("VGA"),    QStringLiteral("VGA"),
                              QStringLiteral("HDMI"),   QStringLiteral("SDI"),
                              QStringLiteral("HDMI"),   QStringLiteral("SDI"),
                              QStringLiteral("CVBS "),  QStringLiteral("CVBS ")};
    // Ten names become six cells on model 106. The first card uses four of them, as HDDP4K and USB
    // take one each and VGA takes a pair; the second uses six, HDMI with SDI giving HS twice and
    // the two CVBS names giving CVBS_2.
    const Entries entries = EntriesOfTreeNames(DialogTypeNames(106, tree));
    EXPECT_EQ(CellTexts(106, 2, entries),
              (std::vector<QStringList>{
                  {QStringLiteral("HDDP4K"), QStringLiteral("USB"), QStringLiteral("VGA")},
                  {QStringLiteral("HS"), QStringLiteral("HS"), QStringLiteral("CVBS_2")}}));
    // These indexes pin the matching of names to options: lower case still matches, and the last
    // two names land on the DVI option.
    EXPECT_EQ(OptionOfTreeName(QStringLiteral("D_DVI")), 7);
    EXPECT_EQ(OptionOfTreeName(QStringLiteral("hdmi4k")), 8);
    EXPECT_EQ(OptionOfTreeName(QStringLiteral("CVBS")), 0);
    EXPECT_EQ(OptionOfTreeName(QStringLiteral("Dual link DVI")), kDviOption);
    EXPECT_EQ(OptionOfTreeName(QStringLiteral("RGB")), kDviOption);
    // On other models a NET child is listed twice, as it is two records there.
    EXPECT_EQ(DialogTypeNames(105, {QStringLiteral("NET"), kDvi}),
              (QStringList{QStringLiteral("NET"), QStringLiteral("NET"), kDvi}));
    // Two port columns for 101 and 102, three for the others; rows past the entries show DVI.
    EXPECT_EQ(CellTexts(102, 1, DefaultEntries()), (std::vector<QStringList>{{kDvi, kDvi}}));
    // The last of 64 rows is checked because it lies far beyond the default entries, where a
    // missing entry must still fill all three port columns.
    EXPECT_EQ(CellTexts(104, 64, DefaultEntries()).back(), (QStringList{kDvi, kDvi, kDvi}));
}

TEST(DemoDeviceTest, TheCardCountsAreClampedToTheModel)
{
    // One text is clamped against both limits of its model, since the two can differ: "64" on
    // model 105 stays 64 for inputs but becomes 42 for outputs. At six ports a card, 42 cards make
    // 252 ports, which still fits one byte, while 43 would make 258. Zero, negative and
    // non-numeric texts all end at 1.
    struct Row
    {
        ModelCode code;
        const char* text;
        int outputs;
        int inputs;
    };
    for (const Row& row :
         {Row{101, "9", 8, 8}, Row{102, "0", 1, 1}, Row{106, "16", 15, 16}, Row{109, "65", 15, 64},
          Row{105, "64", 42, 64}, Row{103, "x", 1, 1}, Row{104, "-3", 1, 1}}) {
        const CardLimits limits = LimitsOf(row.code);
        EXPECT_EQ(ClampCount(QLatin1String(row.text), limits.outputs), row.outputs)
            << row.code << " " << row.text;
        EXPECT_EQ(ClampCount(QLatin1String(row.text), limits.inputs), row.inputs)
            << row.code << " " << row.text;
    }
    EXPECT_EQ(ListIndexOf(103), 6);
    // A code without a list entry of its own falls back to entry 3, the one of model 105.
    EXPECT_EQ(ListIndexOf(9), 3);
}

TEST(DemoDeviceTest, AnExportedFileReadsBackToTheSameFrame)
{
    struct Row
    {
        ModelCode code;
        int inputs;
        int outputs;
    };
    // Three of the rows sit at the upper card limits of their models, so the largest frames make
    // the round trip as well.
    for (const Row& row : {Row{101, 8, 8}, Row{106, 64, 15}, Row{105, 64, 42}, Row{103, 3, 1}}) {
        std::vector<QStringList> cells;
        // One grid column is not a port, hence the subtraction.
        const int ports = ColumnsOf(row.code) - 1;
        for (int card = 0; card < row.inputs; ++card) {
            QStringList texts;
            for (int port = 0; port < ports; ++port) {
                // Walks through the first 18 options across ports and cards, so neighbouring cells
                // differ and a swapped port or card would show. With three ports, card 1 port 2
                // takes option 5, and card 6 port 0 starts again at option 0.
                texts.append(QLatin1String(InputTypeOptions()[(card * ports + port) % 18]));
            }
            cells.push_back(texts);
        }
        const QByteArray frame = Frame(row.code, row.inputs, row.outputs, cells);
        ASSERT_FALSE(frame.isEmpty()) << row.code;
        const BackupRead read = ReadBackup(frame, DefaultEntries());
        ASSERT_TRUE(read.backup) << row.code << " " << qPrintable(read.refusalKey);
        const Configuration& got = read.backup->configuration;
        EXPECT_EQ(got.modelCode, row.code);
        EXPECT_EQ(got.inputCards, row.inputs);
        EXPECT_EQ(got.outputCards, row.outputs);
        const std::vector<QStringList> shown =
            CellTexts(row.code, got.inputCards, read.backup->entries);
        EXPECT_EQ(shown, cells) << row.code;
        // Building again from what was read, with the entries from the file instead of the
        // defaults, also covers bytes that the grid texts do not show.
        EXPECT_EQ(BuildFrame(got, ReadCells(row.code, shown, read.backup->entries)), frame)
            << row.code;
    }
}

TEST(DemoDeviceTest, ADamagedFileIsRefusedWhole)
{
    // This frame has 51 bytes: HS and DVI give two records each and NET one, so five six-byte
    // records fill bytes 9 to 38 and the output section starts at byte 39. The offsets changed
    // below depend on that layout.
    const QByteArray good = Frame(106, 1, 1, {{QStringLiteral("HS"), QStringLiteral("NET"), kDvi}});
    QByteArray model100 = good;
    model100[1] = char(100);
    QByteArray model110 = good;
    model110[1] = char(110);
    QByteArray moreCards = good;
    moreCards[5] = char(2);
    QByteArray manyRecords = good;
    // A sixth record would take bytes 39 to 44, which belong to the output section.
    manyRecords[8] = char(6);
    QByteArray typeZero = good;
    typeZero[9] = char(0);
    QByteArray type19 = good;
    type19[9] = char(19);
    QByteArray badPorts = good;
    // Byte 40 holds the ports per output card, which is 6 for this model.
    badPorts[good.size() - 11] = char(4);
    QByteArray flipped = good;
    flipped[12] = char(flipped[12] ^ 0x40);
    QByteArray longer = good;
    // The extra byte goes in ahead of the checksum, so after resealing both length and sum agree
    // and only the leftover byte gives the file away.
    longer.insert(good.size() - 3, char(0));
    struct Row
    {
        const char* name;
        QByteArray file;
        const char* key;
    };
    // Resealed rows carry a matching length and checksum, which leaves the changed field as the
    // only ground for refusal. The oversized row has its own key although its content is no frame
    // either, so the size has to be judged before the content.
    const std::vector<Row> rows = {
        {"empty", {}, "DemoFileDamagedText"},
        {"short", good.left(10), "DemoFileDamagedText"},
        {"cut", good.left(good.size() - 1), "DemoFileDamagedText"},
        {"checksum", flipped, "DemoFileDamagedText"},
        {"header", Resealed(QByteArray(good).replace(0, 1, "\xE9")), "DemoFileDamagedText"},
        {"command", Resealed(QByteArray(good).replace(2, 1, "\x16")), "DemoFileDamagedText"},
        {"length", QByteArray(good).replace(4, 1, "\x34"), "DemoFileDamagedText"},
        // An unknown code is read with entry 3's five-byte records: six-byte ones do not fit.
        {"model 100", Resealed(model100), "DemoFileDamagedText"},
        {"model 110", Resealed(model110), "DemoFileDamagedText"},
        {"cards past the records", Resealed(moreCards), "DemoFileDamagedText"},
        {"records past the frame", Resealed(manyRecords), "DemoFileDamagedText"},
        {"type 0", Resealed(typeZero), "DemoFileDamagedText"},
        {"type 19", Resealed(type19), "DemoFileDamagedText"},
        {"output ports", Resealed(badPorts), "DemoFileDamagedText"},
        {"trailing byte", Resealed(longer), "DemoFileDamagedText"},
        {"oversized", QByteArray(kMaxFrameBytes + 1, '\x01'), "DemoFileSizeText"},
    };
    for (const Row& row : rows) {
        const BackupRead read = ReadBackup(row.file, DefaultEntries());
        EXPECT_FALSE(read.backup) << row.name;
        EXPECT_EQ(read.refusalKey, QLatin1String(row.key)) << row.name;
    }
    // The unchanged frame must still read, or the refusals above would prove nothing about the
    // changes.
    EXPECT_TRUE(ReadBackup(good, DefaultEntries()).backup);
}

// A file of a model outside 101 to 109 imports as list entry 3 (105): its five-byte records,
// no output section, the output cards of six ports.
TEST(DemoDeviceTest, AnUnknownModelImportsAsEntryThree)
{
    const std::vector<QStringList> cells = {{kDvi, QStringLiteral("HS"), kDvi},
                                            {QStringLiteral("NET"), kDvi, QStringLiteral("HS")}};
    const QByteArray known = Frame(105, 2, 3, cells);
    for (const int code : {0, 100, 110, 255}) {
        QByteArray file = known;
        file[1] = char(code);
        // The model code is part of the checksum, so each changed code needs resealing before the
        // fallback can be reached.
        const BackupRead read = ReadBackup(Resealed(file), DefaultEntries());
        ASSERT_TRUE(read.backup) << code << " " << qPrintable(read.refusalKey);
        const Configuration& got = read.backup->configuration;
        EXPECT_EQ(got.modelCode, 105) << code;
        EXPECT_EQ(ListIndexOf(got.modelCode), 3) << code;
        EXPECT_EQ(got.inputCards, 2) << code;
        // With no output section in the file, the count has to come from the port total in the
        // header: 18 ports at six a card make 3 cards.
        EXPECT_EQ(got.outputCards, 3) << code;
        EXPECT_EQ(CellTexts(got.modelCode, got.inputCards, read.backup->entries), cells) << code;
    }
}

// The suffix test is case-sensitive: a name ending in .INI still gets .ini appended, while one
// already ending in .ini is left alone.
TEST(DemoDeviceTest, TheBackupNameEndsInIni)
{
    EXPECT_EQ(BackupFileName(QStringLiteral("/tmp/demo.ini")), QStringLiteral("/tmp/demo.ini"));
    EXPECT_EQ(BackupFileName(QStringLiteral("/tmp/demo.INI")), QStringLiteral("/tmp/demo.INI.ini"));
    EXPECT_EQ(BackupFileName(QStringLiteral("/tmp/demo")), QStringLiteral("/tmp/demo.ini"));
}
