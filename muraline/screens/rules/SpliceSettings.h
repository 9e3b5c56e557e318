#pragma once

#include "screens/rules/GroupWriteBack.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class LanguageText;

// What the splice settings dialog edits of one screen group: its monitor resolution (a
// position of the splice pages' names), its monitors as rows by columns, and its two monitor
// intervals. Texts as the edits hold them.
struct SpliceBlock
{
    int resolutionIndex = 0;
    QString rowsText;
    QString columnsText;
    QString intervalText1;
    QString intervalText2;

    bool operator==(const SpliceBlock&) const = default;
};

// The splice settings dialog edits groups 1 to 4; groups 5 to 8 are never touched.
inline constexpr int kSpliceGroups = 4;
using SpliceBlocks = std::array<SpliceBlock, kSpliceGroups>;

// What the opener asks of the wall while it stores the dialog's result; both must be set.
struct SpliceWall
{
    // Whether a wall window lies on the group (from 1).
    std::function<bool(int group)> hasWindows;
    // Removes every wall window of the group.
    std::function<void(int group)> dropWindows;
};

namespace SpliceSettings {

// The most positions of the resolution slider (0 to kResolutions - 1).
inline constexpr int kResolutions = 14;

// The dialog's blocks from groups 1 to 4.
SpliceBlocks Blocks(const ScreenGroups& groups);

// The first group (from 1) whose rows or columns the operator changed into something that is
// no grid: each a whole number from 1, together at most ScreenGroupInfo::kCellCapacity screens.
// Texts left as the opener handed them are not judged, so a group never set up stays as it is.
std::optional<int> InvalidGrid(const SpliceBlocks& edited, const SpliceBlocks& given);

// Stores the confirmed dialog into groups 1 to 4, group after group: a grid whose texts
// changed while windows lie on the group needs the operator's consent (confirmDrop, true for
// OK), which drops those windows; refused, the group keeps its grid. Resolution and intervals
// are stored whatever was answered.
void Store(const SpliceBlocks& edited, const SpliceWall& wall,
           const std::function<bool(int group)>& confirmDrop, ScreenGroups& groups);

// The opener's question before the windows of a group go: "ScreenWallInfoText" with the group
// number, OK and Cancel with the exclamation icon. True for OK.
bool AskDrop(const LanguageText& texts, int group);

} // namespace SpliceSettings
