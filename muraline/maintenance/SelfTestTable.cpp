/*
 * Turns one self-test record into a flat list of cells with pixel positions, ready to paint in
 * list order. Build fixes the geometry first, from the card count and the extension flag, then
 * appends the header, the card rows and the closing control card row from top to bottom. Small
 * lookup functions turn the record's codes into language keys, signal names and icons on the way.
 * No state is kept between calls: the result depends on the record and the text function alone.
 */
#include "maintenance/SelfTestTable.h"

#include <algorithm>
#include <array>

namespace SelfTestTable {

namespace {

constexpr int kLeft = 30;
// The signal code whose long name is drawn from the cell's left edge.
constexpr int kLongSignal = 18;
// The record's bytes: kind, three signals, memory and video.
constexpr std::size_t kKindByte = 0;
// The three signal codes lie in bytes 1 to 3; bytes 4 to 6 are not read here.
constexpr std::size_t kFirstSignalByte = 1;
constexpr std::size_t kSignalCount = 3;
constexpr std::size_t kMemoryByte = 7;
constexpr std::size_t kVideoByte = 8;
constexpr int kNoneKind = 3;

// The pixels of a table: the unit d, the top and the heights of the header and of the rows.
struct Layout
{
    int unit;
    int top;
    int header;
    int row;
};

// Rows shrink as cards are added, so that the table's height stays bounded: 7 cards end at 90 + 7
// * 60 = 510, while 8 cards at 40 pixels end at 410, each before the closing row. The smaller unit
// makes room for the two extra status columns: the right edge is then 846, where a unit of 57
// would put it at 942.
Layout LayoutOf(int cards, bool extension)
{
    const int unit = extension ? 51 : 57;
    if (cards <= 7) {
        return {unit, 30, 60, 60};
    }
    if (cards <= 10) {
        return {unit, 30, 60, 40};
    }
    return {unit, 24, 40, 30};
}

// The header's status columns: the key and its text's offset from the cell's left, in units d
// divided by the divisor.
struct StatusColumn
{
    const char* key;
    // Whole division gives the offset: at a unit of 57, "Mem_OK" starts 19 pixels into its cell
    // and "Video_OK" 11. Longer captions take larger divisors to start further left.
    int divisor;
};
constexpr std::array<StatusColumn, 4> kStatusColumns = {{
    {"Mem_OK", 3},
    {"Video_OK", 5},
    {"Control_OK", 3},
    {"FlashSafe_OK", 10},
}};

// A cell with its outline only.
Cell Outline(int left, int top, int right, int bottom)
{
    Cell cell;
    cell.left = left;
    cell.top = top;
    cell.right = right;
    cell.bottom = bottom;
    return cell;
}

} // namespace

QString KindKey(int kindCode)
{
    switch (kindCode) {
    case 1:
    case 5:
        return QStringLiteral("OutputCard");
    case 2:
        return QStringLiteral("MonitorCard");
    case kNoneKind:
        return QStringLiteral("NoneCard");
    case 6:
        return QStringLiteral("ControlCard");
    case 7:
        return QStringLiteral("SyncCard");
    default:
        return QStringLiteral("InputCard");
    }
}

// Codes count from 1 and the array from 0. Code 14 differs from code 1 only by its trailing blank,
// so the entries must keep their places.
QString SignalName(int signalCode)
{
    static constexpr std::array<const char*, 18> kNames = {
        "CVBS", "DVI", "VGA",   "HDMI",  "SDI",   "YPBPR", "SVIDEO", "D_DVI", "HDMI4K",
        "DP",   "NET", "FIBER", "BaseT", "CVBS ", "USB",   "HDDP4K", "HS",    "DP1.1/HDMI1.4"};
    // The check must come before the index: code 0 would turn into a huge unsigned index.
    if (signalCode < 1 || signalCode > int(kNames.size())) {
        return QStringLiteral("XXXX");
    }
    return QLatin1String(kNames[std::size_t(signalCode - 1)]);
}

Icon MemoryIcon(int value)
{
    return value != 0 ? kPassIcon : kFailIcon;
}

Icon ControlIcon(int value)
{
    if (value <= 0) {
        return kPassIcon;
    }
    return value <= 100 ? kWarningIcon : kFailIcon;
}

Icon FlashSafetyIcon(int value)
{
    return value == 2 || value == 3 ? kPassIcon : kFailIcon;
}

Table Build(const DeviceTestRecord& record, const std::function<QString(const QString& key)>& text)
{
    Table table;
    // Bounds the index used on the record's arrays below. A count of zero or less leaves just the
    // header and the closing row.
    const int cards = std::clamp(record.cardCount, 0, DeviceTestRecord::kMaxCards);
    const Layout layout = LayoutOf(cards, record.extension);
    const int d = layout.unit;
    const int w = 2 * d;
    // Two units for the number and kind cells plus three signal columns of two units each make 8
    // units. With d = 57 the status columns start at 486 and, being two, end at 714.
    const int statusLeft = 8 * d + kLeft;
    const int statusColumns = record.extension ? 4 : 2;
    const int right = statusLeft + statusColumns * w;

    // The header.
    const int headerBottom = layout.top + layout.header;
    const int headerText = layout.top + layout.header / 3;
    table.cells.push_back({kLeft,
                           layout.top,
                           statusLeft,
                           headerBottom,
                           {},
                           text(QStringLiteral("Type")),
                           3 * d + kLeft,
                           headerText});
    // Without the extension only the first two entries of kStatusColumns are used, so the memory
    // and video columns must stay at the front.
    for (int k = 0; k < statusColumns; ++k) {
        const int left = statusLeft + k * w;
        const StatusColumn& column = kStatusColumns[std::size_t(k)];
        table.cells.push_back({left,
                               layout.top,
                               left + w,
                               headerBottom,
                               {},
                               text(QLatin1String(column.key)),
                               left + d / column.divisor,
                               headerText});
    }

    // The cards, the last one first.
    for (int row = 0; row < cards; ++row) {
        // With 5 cards, row 0 shows index 4, labelled "5", and the last row shows index 0,
        // labelled "1".
        const int card = cards - 1 - row;
        const std::size_t at = std::size_t(card);
        const int top = headerBottom + row * layout.row;
        const int bottom = top + layout.row;
        const int textY = top + layout.row / 3;
        const int kind = record.status[kKindByte][at];
        const bool none = kind == kNoneKind;
        table.cells.push_back(
            {kLeft, top, d / 2 + kLeft, bottom, {}, QString::number(card + 1), kLeft + 1, textY});
        // Both cells take their shared edge from the same d / 2, so the rounding for an odd unit
        // leaves no gap: at 57 the edge is 28 + 30 = 58.
        table.cells.push_back({d / 2 + kLeft,
                               top,
                               2 * d + kLeft,
                               bottom,
                               {},
                               text(KindKey(kind)),
                               d / 2 + kLeft + 1,
                               textY});
        for (std::size_t s = 0; s < kSignalCount; ++s) {
            const int left = 2 * d + kLeft + int(s) * w;
            Cell cell = Outline(left, top, left + w, bottom);
            // An empty slot keeps its outlines so that the grid stays whole, but gets no fill,
            // signal name or icon.
            if (!none) {
                const int signal = record.status[kFirstSignalByte + s][at];
                cell.fill = kSignalFill;
                cell.text = SignalName(signal);
                // Ordinary names start a third into the cell, 38 pixels at a width of 114; the
                // long one needs nearly the full width.
                cell.textX = left + (signal == kLongSignal ? 1 : w / 3);
                cell.textY = textY;
            }
            table.cells.push_back(cell);
        }
        // The order must match kStatusColumns, since one index k picks both the caption and the
        // icon. All four are worked out for each card, but only the first statusColumns of them
        // are drawn.
        std::array<Icon, 4> icons = {MemoryIcon(record.status[kMemoryByte][at]),
                                     MemoryIcon(record.status[kVideoByte][at]),
                                     ControlIcon(record.extensionValues[0][at]),
                                     FlashSafetyIcon(record.extensionValues[1][at])};
        for (int k = 0; k < statusColumns; ++k) {
            const int left = statusLeft + k * w;
            Cell cell = Outline(left, top, left + w, bottom);
            if (!none) {
                cell.icon = icons[std::size_t(k)];
                cell.iconX = left + w / 3;
                cell.iconY = top + 2;
            }
            table.cells.push_back(cell);
        }
    }

    // The device's own control card closes the table; its status cells stay empty.
    const int top = headerBottom + cards * layout.row;
    const int bottom = top + layout.row;
    const int textY = top + layout.row / 3;
    const QString control = text(QStringLiteral("ControlCard"));
    table.cells.push_back({kLeft, top, 2 * d + kLeft, bottom, {}, control, kLeft + 1, textY});
    // One cell spans the three signal columns. Its text starts two and a half units in: at d = 57
    // the cell runs from 144 to 486 and the text begins at 286.
    table.cells.push_back({2 * d + kLeft, top, statusLeft, bottom, kSignalFill, control,
                           2 * d + kLeft + 5 * d / 2, textY});
    for (int k = 0; k < statusColumns; ++k) {
        const int left = statusLeft + k * w;
        table.cells.push_back(Outline(left, top, left + w, bottom));
    }

    // Cells are outlined up to right - 1 and bottom - 1, while this frame includes its right and
    // bottom. Stepping back one pixel at the left and top puts it just outside the cells on all
    // four sides.
    table.left = kLeft - 1;
    table.top = layout.top - 1;
    table.right = right;
    table.bottom = bottom;
    return table;
}

} // namespace SelfTestTable
