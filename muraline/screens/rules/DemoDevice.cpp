/*
 * Converts between a grid of port cells, a flat table of source records and the input-card frame.
 * CellTexts turns entries into cell texts; ReadCells turns texts back into entries and record
 * counts per card, which BuildFrame writes out card by card. ReadBackup checks and parses the same
 * layout. Writer and reader share RecordSizeOf, PortsPerOutputCard and OutputSectionBytes, so a
 * layout change must suit both. No state is kept between calls: earlier entries come in as
 * arguments.
 */
#include "screens/rules/DemoDevice.h"

#include "link/protocol/FrameWriter.h"

#include <algorithm>
#include <numeric>

namespace DemoDevice {

namespace {

// The position is the list index, not the code's order: 103 stands at index 6. Index 3 must stay
// the entry of 105, since ListIndexOf and ReadBackup fall back to it.
constexpr std::array<DeviceType, 9> kDeviceTypes = {{{"VQ3300", 101},
                                                     {"VQ3500", 102},
                                                     {"VQ3500E", 104},
                                                     {"VQ3700", 105},
                                                     {"VQ3750A", 106},
                                                     {"VQ3750B", 107},
                                                     {"VQ3300E", 103},
                                                     {"VQ3350", 108},
                                                     {"VQ3550", 109}}};
constexpr int kOutsideListIndex = 3;

// The order is part of the data format: BuildFrame writes index plus one, and the named option
// constants point into this table.
constexpr std::array<const char*, kInputTypeCount> kOptions = {
    "CVBS",     "DVI",           "VGA",     "HDMI",   "SDI", "YPBPR",
    "SVIDEO",   "Dual link DVI", "4K HDMI", "DP",     "NET", "FIBER",
    "HD BaseT", "CVBS_2",        "USB",     "HDDP4K", "HS",  "HDDP4K30"};

// The source tree's type names of the options that the tree names otherwise than the grid.
struct TreeName
{
    const char* name;
    int option;
};
// The trailing blank in "CVBS " matters: without it the name would match here before OptionOf
// could give option 0 for plain "CVBS".
constexpr std::array<TreeName, 3> kTreeNames = {{{"D_DVI", 7}, {"HDMI4K", 8}, {"CVBS ", 13}}};

constexpr int kNetOption = 10;
constexpr int kUsbOption = 14;
constexpr int kHddp4kOption = 15;
constexpr int kHddp4k30Option = 17;

// Bytes before the first card, and after the records: checksum, 0D, 0A.
constexpr int kHeaderBytes = 8;
constexpr int kTailBytes = 3;
constexpr std::uint8_t kHeader = 0xEA;
constexpr std::uint8_t kCommand = 0x15;

bool IsModel101(ModelCode code)
{
    return code == 101 || code == 102;
}

bool IsModel106(ModelCode code)
{
    return code >= 106 && code <= 109;
}

// Output ports per card in the frame's port total.
int PortsPerOutputCard(ModelCode code)
{
    return IsModel101(code) ? 4 : 6;
}

// The output section's length for o output cards.
int OutputSectionBytes(ModelCode code, int outputs)
{
    // Two bytes hold the card count and the ports per card, then comes one byte per port. Models
    // 106 to 109 repeat the card count at the end, so two cards there take 2 + 12 + 1 = 15 bytes.
    if (IsModel101(code)) {
        return 2 + 4 * outputs;
    }
    if (IsModel106(code)) {
        return 2 + 6 * outputs + 1;
    }
    return 0;
}

QString OptionText(int option)
{
    // An index outside the table shows as "DVI" instead of reading past the array.
    return QString::fromLatin1(
        kOptions[std::size_t(option >= 0 && option < kInputTypeCount ? option : kDviOption)]);
}

} // namespace

std::span<const DeviceType> DeviceTypes()
{
    return kDeviceTypes;
}

int ListIndexOf(ModelCode code)
{
    for (std::size_t index = 0; index < kDeviceTypes.size(); ++index) {
        if (kDeviceTypes[index].modelCode == code) {
            return int(index);
        }
    }
    return kOutsideListIndex;
}

bool IsDemoModel(ModelCode code)
{
    return code >= 101 && code <= 109;
}

int ColumnsOf(ModelCode code)
{
    return IsModel101(code) ? 3 : 4;
}

int RecordSizeOf(ModelCode code)
{
    return IsModel106(code) ? 6 : 5;
}

CardLimits LimitsOf(ModelCode code)
{
    if (IsModel101(code)) {
        return {8, 8};
    }
    if (IsModel106(code)) {
        return {15, 64};
    }
    return {255 / 6, 64};
}

int ClampCount(long long value, int maximum)
{
    // The inner max keeps the upper bound from falling below 1, as std::clamp requires ordered
    // bounds.
    return int(std::clamp<long long>(value, 1, std::max(maximum, 1)));
}

int ClampCount(const QString& text, int maximum)
{
    bool number = false;
    const long long value = text.trimmed().toLongLong(&number);
    // Text that does not parse counts as 0, which the clamp lifts to 1.
    return ClampCount(number ? value : 0, maximum);
}

std::span<const char* const> InputTypeOptions()
{
    return kOptions;
}

std::optional<int> OptionOf(const QString& text)
{
    for (int option = 0; option < kInputTypeCount; ++option) {
        if (text.compare(QLatin1String(kOptions[std::size_t(option)]), Qt::CaseInsensitive) == 0) {
            return option;
        }
    }
    return std::nullopt;
}

int OptionOfTreeName(const QString& name)
{
    // The tree's own names go first, since OptionOf knows only the grid's names.
    for (const TreeName& tree : kTreeNames) {
        if (name.compare(QLatin1String(tree.name), Qt::CaseInsensitive) == 0) {
            return tree.option;
        }
    }
    // The grid's own names of the other options are the tree's names, but for the three above
    // (whose grid names the tree never shows).
    const std::optional<int> option = OptionOf(name);
    // A grid name whose option the tree calls otherwise is refused: "4K HDMI" finds option 8, but
    // 8 belongs to "HDMI4K", so the result is "DVI".
    const bool renamed = std::any_of(kTreeNames.begin(), kTreeNames.end(),
                                     [&](const TreeName& tree) { return option == tree.option; });
    return option && !renamed ? *option : kDviOption;
}

bool IsSingleRecord(ModelCode code, int option)
{
    return IsModel106(code) && (option == kHddp4kOption || option == kHddp4k30Option ||
                                option == kNetOption || option == kUsbOption);
}

Entries DefaultEntries()
{
    Entries entries;
    entries.fill(kDviOption);
    return entries;
}

QStringList DialogTypeNames(ModelCode code, const QStringList& childTypeNames)
{
    QStringList names;
    for (const QString& name : childTypeNames) {
        names.append(name);
        const bool twice = name.compare(QLatin1String("NET"), Qt::CaseInsensitive) == 0 ||
                           name.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0;
        if (twice && !IsModel106(code)) {
            names.append(name);
        }
    }
    return names;
}

Entries EntriesOfTreeNames(const QStringList& typeNames)
{
    Entries entries = DefaultEntries();
    // Names past the table are ignored, which keeps the index below within the array.
    const int count = std::min(int(typeNames.size()), kSourceEntries);
    for (int k = 0; k < count; ++k) {
        entries[std::size_t(k)] = OptionOfTreeName(typeNames[k]);
    }
    return entries;
}

std::vector<QStringList> CellTexts(ModelCode code, int rows, const Entries& entries)
{
    // Ports beyond the table read as "DVI", so a grid with many rows never indexes outside
    // entries.
    const auto entryAt = [&entries](long long k) {
        return k >= 0 && k < kSourceEntries ? entries[std::size_t(k)] : kDviOption;
    };
    const int ports = ColumnsOf(code) - 1;
    std::vector<QStringList> cells(std::size_t(std::max(rows, 0)));
    long long singles = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < ports; ++c) {
            const long long n = (long long)ports * r + c;
            // A port normally takes two records, so port n starts at 2n, less one for each
            // single-record port before it. On model 106, if port 0 is "NET", port 1 starts at
            // record 1 and, when it is an ordinary port, port 2 starts at record 3.
            const long long k = 2 * n - singles;
            const int option = entryAt(k);
            // Counted after k is worked out, so a single-record port shifts only the ports that
            // follow it.
            if (IsSingleRecord(code, option)) {
                ++singles;
            }
            // HDMI followed by SDI within one port is shown as "HS"; for other options only the
            // port's first record decides the text.
            const bool pair = option == kHdmiOption && entryAt(k + 1) == kSdiOption;
            cells[std::size_t(r)].append(pair ? OptionText(kHdmiSdiOption) : OptionText(option));
        }
    }
    return cells;
}

GridRead ReadCells(ModelCode code, const std::vector<QStringList>& cells, const Entries& previous)
{
    // Starting from previous is what lets entries after the last record written keep their values.
    GridRead read{previous, std::vector<int>(cells.size(), 0)};
    int k = 0;
    const auto put = [&](int option, std::size_t card) {
        // Once the table is full, a record is neither stored nor counted, so the card counts
        // always add up to the records written.
        if (k < kSourceEntries) {
            read.entries[std::size_t(k++)] = option;
            ++read.sourcesPerCard[card];
        }
    };
    for (std::size_t card = 0; card < cells.size(); ++card) {
        for (const QString& text : cells[card]) {
            const std::optional<int> option = OptionOf(text);
            if (!option) {
                continue;
            }
            // "HS" is stored as its two parts, never as option 16. On model 106 a card with "HS"
            // and "NET" gives the entries 3, 4, 10 and a count of 3.
            if (*option == kHdmiSdiOption) {
                put(kHdmiOption, card);
                put(kSdiOption, card);
                continue;
            }
            put(*option, card);
            // An ordinary port fills both its records with the same option, matching the step of
            // two in CellTexts.
            if (!IsSingleRecord(code, *option)) {
                put(*option, card);
            }
        }
    }
    return read;
}

QByteArray BuildFrame(const Configuration& configuration, const GridRead& grid)
{
    const ModelCode code = configuration.modelCode;
    const int inputs = configuration.inputCards;
    const int outputs = configuration.outputCards;
    const int recordSize = RecordSizeOf(code);
    // Input cards beyond the grid's rows are written with no records.
    const auto sourcesOf = [&grid](int card) {
        return card < int(grid.sourcesPerCard.size()) ? grid.sourcesPerCard[std::size_t(card)] : 0;
    };
    long long records = 0;
    for (int card = 0; card < inputs; ++card) {
        records += sourcesOf(card);
    }
    // Checked before writing, because the record loop reads entries by a running index that must
    // stay below kSourceEntries.
    if (inputs < 0 || outputs < 0 || records > kSourceEntries) {
        return {};
    }
    // The length covers the whole frame, tail included. Model 101 with one input card of four
    // records and one output card gives 8 + 1 + 20 + 6 + 3 = 38.
    const long long length = kHeaderBytes + inputs + records * recordSize +
                             OutputSectionBytes(code, outputs) + kTailBytes;

    FrameWriter frame;
    frame.U8(kHeader).U8(code).U8(kCommand).U16(length).U8(inputs);
    frame.MaskedU8((long long)outputs * PortsPerOutputCard(code)).U8(configuration.reserved);
    // k runs on across cards, as entries is one flat table and the card counts alone mark where
    // each card ends.
    int k = 0;
    for (int card = 0; card < inputs; ++card) {
        const int count = sourcesOf(card);
        frame.U8(count);
        for (int record = 0; record < count; ++record, ++k) {
            frame.U8(grid.entries[std::size_t(k)] + 1);
            // The extra byte sits between type and size; ReadBackup steps over it through the
            // record size.
            if (recordSize == 6) {
                frame.U8(0x01);
            }
            // Each record carries this same size, and ReadBackup does not take it back.
            frame.U16(1920).U16(1080);
        }
    }
    if (IsModel101(code) || IsModel106(code)) {
        const int ports = PortsPerOutputCard(code);
        frame.U8(outputs).U8(ports);
        frame.Raw(QByteArray(outputs * ports, '\x01'));
        // This repeated count is the final + 1 in OutputSectionBytes.
        if (IsModel106(code)) {
            frame.U8(outputs);
        }
    }
    frame.Seal();
    return frame.Bytes();
}

BackupRead ReadBackup(QByteArrayView file, const Entries& current)
{
    const auto refused = [](const char* key) {
        return BackupRead{std::nullopt, QString::fromLatin1(key)};
    };
    const qsizetype size = file.size();
    if (size > kMaxFrameBytes) {
        return refused("DemoFileSizeText");
    }
    const auto at = [&file](qsizetype pos) {
        return std::uint8_t(file[pos]);
    };
    // The size test must come first: the fixed offsets and the tail can only be read once the file
    // has at least 11 bytes. The length field is high byte first.
    if (size < kHeaderBytes + kTailBytes || at(0) != kHeader || at(2) != kCommand ||
        ((at(3) << 8) | at(4)) != size || at(size - 2) != 0x0D || at(size - 1) != 0x0A) {
        return refused("DemoFileDamagedText");
    }
    // The sum runs over every byte before the tail, modulo 256.
    const std::uint8_t sum = std::uint8_t(
        std::accumulate(file.begin(), file.end() - kTailBytes, 0u,
                        [](unsigned total, char byte) { return total + std::uint8_t(byte); }));
    if (sum != at(size - kTailBytes)) {
        return refused("DemoFileDamagedText");
    }
    // A code outside the separation family reads as the list's entry 3, whose records and
    // absent output section it is read with: the dialog then shows and applies that entry.
    const ModelCode code = IsDemoModel(at(1)) ? at(1) : kDeviceTypes[kOutsideListIndex].modelCode;

    // The output count from byte 6 is provisional for models with an output section, which
    // replaces it below; for 103 to 105 it stands, so 252 ports give 42 cards.
    Backup backup{{code, at(5), at(6) / PortsPerOutputCard(code), at(7)}, current};
    const qsizetype end = size - kTailBytes;
    const qsizetype recordSize = RecordSizeOf(code);
    qsizetype pos = kHeaderBytes;
    int k = 0;
    for (int card = 0; card < backup.configuration.inputCards; ++card) {
        if (pos >= end) {
            return refused("DemoFileDamagedText");
        }
        const int count = at(pos++);
        // Both bounds are checked before the records are read, so the loop below can neither run
        // into the tail nor past the entry table.
        if (count * recordSize > end - pos || k + count > kSourceEntries) {
            return refused("DemoFileDamagedText");
        }
        for (int record = 0; record < count; ++record, pos += recordSize) {
            const int type = at(pos);
            if (type < 1 || type > kInputTypeCount) {
                return refused("DemoFileDamagedText");
            }
            backup.entries[std::size_t(k++)] = type - 1;
        }
    }
    // What follows the cards is the output section, whole, or nothing for the models without.
    if (IsModel101(code) || IsModel106(code)) {
        if (pos >= end) {
            return refused("DemoFileDamagedText");
        }
        const int outputs = at(pos);
        // The length test goes first, so the ports byte is read only when the section is known to
        // be whole.
        if (end - pos != OutputSectionBytes(code, outputs) ||
            at(pos + 1) != PortsPerOutputCard(code)) {
            return refused("DemoFileDamagedText");
        }
        // The section's own count: the port total of byte 6 is cut to one byte.
        backup.configuration.outputCards = outputs;
    } else if (pos != end) {
        return refused("DemoFileDamagedText");
    }
    // Clamping waits until the end because the walk above needs the file's own card count. A file
    // with 0 input cards is thus read without records and then reported as 1 card.
    const CardLimits limits = LimitsOf(code);
    Configuration& configuration = backup.configuration;
    configuration.inputCards = ClampCount(configuration.inputCards, limits.inputs);
    configuration.outputCards = ClampCount(configuration.outputCards, limits.outputs);
    return {backup, QString()};
}

QString BackupFileName(const QString& chosen)
{
    // "plan.INI" becomes "plan.INI.ini", as the case differs.
    return chosen.endsWith(QLatin1String(".ini"), Qt::CaseSensitive)
               ? chosen
               : chosen + QLatin1String(".ini");
}

} // namespace DemoDevice
