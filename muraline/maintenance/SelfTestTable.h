#pragma once

#include "maintenance/CardVersionTable.h"
#include "maintenance/replies/MonitoringReplies.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What the device self-test dialog draws of a self-test record: a header row, a row per card from
// the last card down to the first, and a closing row for the device's control card, each cell
// with its outline, fill, text and status icon in client pixels. QtCore only; the dialog paints it.
namespace SelfTestTable {

// The status icons (resource numbers): a green, a red and a yellow ball of kIconSize pixels.
enum Icon
{
    kNoIcon = 0,
    kPassIcon = 211,
    kFailIcon = 212,
    kWarningIcon = 213,
};
inline constexpr int kIconSize = 32;

// The fill of the signal cells and of the control card's row.
inline constexpr CardVersionTable::CellColour kSignalFill{191, 219, 255};

// The language key of a card kind's name: 1 and 5 "OutputCard", 2 "MonitorCard", 3 "NoneCard",
// 6 "ControlCard", 7 "SyncCard", any other code "InputCard".
QString KindKey(int kindCode);
// The name of a signal type code as it is drawn; "XXXX" for a code outside 1 to 18.
QString SignalName(int signalCode);

// The icon of each status: memory and video pass when non-zero; the control state passes at 0 or
// less, warns from 1 to 100 and fails above; flash safety passes at 2 or 3 only.
Icon MemoryIcon(int value);
Icon ControlIcon(int value);
Icon FlashSafetyIcon(int value);

// One cell: its outline from (left, top) to (right - 1, bottom - 1), the fill inside it, a text
// (drawn from its top-left point) and an icon.
struct Cell
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::optional<CardVersionTable::CellColour> fill;
    QString text;
    int textX = 0;
    int textY = 0;
    Icon icon = kNoIcon;
    int iconX = 0;
    int iconY = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The table: its cells in drawing order and the outline around all of them, from (left, top) to
// (right, bottom) inclusive.
struct Table
{
    std::vector<Cell> cells;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The table of the record; text gives the shown text of a language key. The reply has one form
// for every model that answers it, so every model gets its table.
Table Build(const DeviceTestRecord& record, const std::function<QString(const QString& key)>& text);

} // namespace SelfTestTable
