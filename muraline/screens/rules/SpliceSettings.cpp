/*
 * Carries resolution, grid and interval settings between the screen groups and the splice dialog.
 * Blocks copies them out, InvalidGrid compares the edited copy with the one given out, and Store
 * writes the edited copy back. Store does not judge the grids, so InvalidGrid has to come before
 * it. The wall and the operator's consent reach Store as callbacks; AskDrop puts the question that
 * such a consent needs.
 */
#include "screens/rules/SpliceSettings.h"

#include "MessageBoxSeam.h"
#include "shell/language/LanguageText.h"

#include <cstddef>
#include <cstdint>

namespace SpliceSettings {
namespace {

std::optional<int> GridNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok && number >= 1 ? std::optional<int>(number) : std::nullopt;
}

bool IsGrid(const SpliceBlock& block)
{
    const std::optional<int> rows = GridNumber(block.rowsText);
    const std::optional<int> columns = GridNumber(block.columnsText);
    // Multiplied in 64 bits because two numbers that each fit an int, such as 65536 and 65536, can
    // have a product that does not.
    return rows && columns && std::int64_t{*rows} * *columns <= ScreenGroupInfo::kCellCapacity;
}

} // namespace

SpliceBlocks Blocks(const ScreenGroups& groups)
{
    SpliceBlocks blocks;
    for (std::size_t g = 0; g < blocks.size(); ++g) {
        const ScreenGroupInfo& group = groups[g];
        // The values follow SpliceBlock's field order. Rows and columns are both texts, so
        // swapping them would still compile.
        blocks[g] = {group.resolutionIndex, group.rowCountText, group.columnCountText, group.text1,
                     group.text2};
    }
    return blocks;
}

std::optional<int> InvalidGrid(const SpliceBlocks& edited, const SpliceBlocks& given)
{
    for (std::size_t g = 0; g < edited.size(); ++g) {
        const bool changed = edited[g].rowsText != given[g].rowsText ||
                             edited[g].columnsText != given[g].columnsText;
        if (changed && !IsGrid(edited[g])) {
            return static_cast<int>(g) + 1;
        }
    }
    return std::nullopt;
}

void Store(const SpliceBlocks& edited, const SpliceWall& wall,
           const std::function<bool(int group)>& confirmDrop, ScreenGroups& groups)
{
    for (std::size_t g = 0; g < edited.size(); ++g) {
        ScreenGroupInfo& group = groups[g];
        const int number = static_cast<int>(g) + 1;
        // Must be worked out before the group's texts are overwritten below. Texts are compared,
        // not numbers, so "02" in place of "2" counts as a change.
        const bool changed = edited[g].columnsText != group.columnCountText ||
                             edited[g].rowsText != group.rowCountText;
        bool store = true;
        if (changed && wall.hasWindows(number)) {
            store = confirmDrop(number);
            if (store) {
                // The windows go while the group still holds its old grid; the new texts are
                // stored afterwards.
                wall.dropWindows(number);
            }
        }
        if (store) {
            group.rowCountText = edited[g].rowsText;
            group.columnCountText = edited[g].columnsText;
        }
    }
    // A separate pass, so these values are written only after the questions for all the groups are
    // answered.
    for (std::size_t g = 0; g < edited.size(); ++g) {
        groups[g].resolutionIndex = edited[g].resolutionIndex;
        groups[g].text1 = edited[g].intervalText1;
        groups[g].text2 = edited[g].intervalText2;
    }
}

bool AskDrop(const LanguageText& texts, int group)
{
    return texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONWARNING,
                                QStringLiteral("ScreenWallInfoText"),
                                QString::number(group)) == MessageBoxSeam::IDOK;
}

} // namespace SpliceSettings
