/*
 * Cuts the monitor frame into thumbnail cells and finds a cell again by its two keys. Kind and
 * model first select a family, which then fixes the frame size, the grid and the meaning of the
 * keys. The cell list and the pane layout are built separately from the same sources, so a change
 * to a family's grid or frame must suit both.
 */
#include "wall/paint/PreviewCells.h"

#include <algorithm>
#include <cstdint>

namespace {

// The processor family's frame: one column of card thumbnails 240 pixels high.
constexpr int kCardFrameWidth = 320;
constexpr int kCardFrameHeight = 1920;
constexpr int kCardRows = 8;
// The separation family's frame and grids.
constexpr int kSourceFrameWidth = 1920;
constexpr int kSourceFrameHeight = 1080;

bool IsSmallSeparation(ModelCode code)
{
    return code == 101 || code == 102;
}

bool IsLargeSeparation(ModelCode code)
{
    return code >= 106 && code <= 109;
}

int CardLayoutValue(ModelCode code)
{
    switch (code) {
    case 23:
        return 4;
    case 27:
        return 7;
    default:
        return 6;
    }
}

int Clamped(int value, int count)
{
    // The upper bound is kept at 0 or more, since std::clamp is undefined when the upper bound
    // lies below the lower one.
    return std::clamp(value, 0, std::max(count - 1, 0));
}

} // namespace

PreviewFamily PreviewFamilyOf(DeviceKind kind, ModelCode code)
{
    if (kind == DeviceKind::Processor &&
        ((code >= 20 && code <= 27) || code == 30 || (code >= 33 && code <= 36))) {
        return PreviewFamily::ProcessorCards;
    }
    if (kind == DeviceKind::Separation && (IsSmallSeparation(code) || IsLargeSeparation(code))) {
        return PreviewFamily::SeparationSources;
    }
    return PreviewFamily::None;
}

IntRect PreviewCellRect(int row, int column, int width, int height, int columns, int rows)
{
    if (columns < 1 || rows < 1) {
        return {};
    }
    // 64-bit values keep the products below from overflowing before the division.
    const std::int64_t c = Clamped(column, columns);
    const std::int64_t r = Clamped(row, rows);
    // The right edge is computed as the left edge of the next cell, so neighbours meet without gap
    // or overlap even when the division leaves a remainder. A width of 100 in 3 columns gives 0 to
    // 33, 33 to 66 and 66 to 100.
    return {std::int32_t(c * width / columns), std::int32_t(r * height / rows),
            std::int32_t((c * width + width) / columns),
            std::int32_t((r * height + height) / rows)};
}

std::optional<PreviewLayout> GetPreviewLayout(DeviceKind kind, ModelCode code, bool livePreview,
                                              const PreviewSources& sources)
{
    switch (PreviewFamilyOf(kind, code)) {
    case PreviewFamily::ProcessorCards:
        // Given regardless of live preview, whereas BuildPreviewCells returns no cells for this
        // family while it is off.
        return PreviewLayout{sources.displaySourceCount, CardLayoutValue(code), kCardFrameWidth,
                             kCardFrameHeight, false};
    case PreviewFamily::SeparationSources:
        if (!livePreview) {
            return std::nullopt;
        }
        return PreviewLayout{sources.displaySourceCount, IsSmallSeparation(code) ? 4 : 6,
                             kSourceFrameWidth, kSourceFrameHeight, true};
    case PreviewFamily::None:
        break;
    }
    return std::nullopt;
}

std::vector<PreviewCell> BuildPreviewCells(DeviceKind kind, ModelCode code, bool livePreview,
                                           const PreviewSources& sources)
{
    std::vector<PreviewCell> cells;
    if (!livePreview) {
        return cells;
    }
    switch (PreviewFamilyOf(kind, code)) {
    case PreviewFamily::ProcessorCards: {
        const int count = std::clamp(sources.displaySourceCount, 0, kMaxPreviewCells);
        for (int i = 0; i < count; ++i) {
            // The key keeps counting past the eight rows while the rectangle stays at the last
            // one: source 9 has key 8 and shares 1680 to 1920 with source 8.
            cells.push_back({0, i,
                             PreviewCellRect(i, 0, kCardFrameWidth, kCardFrameHeight, 1, kCardRows),
                             QStringLiteral("S%1").arg(i + 1)});
        }
        break;
    }
    case PreviewFamily::SeparationSources: {
        const int columns = IsSmallSeparation(code) ? 4 : 6;
        // The grid is square until the groups outnumber its rows, then has twice the rows. With 4
        // columns, 4 groups get rows 270 pixels high and 5 groups get 8 rows of 135.
        const int rows = sources.displayGroupCount > columns ? 2 * columns : columns;
        int group = 0;
        for (const QStringList& children : sources.rootChildren) {
            // A root without children takes no group number, so the remaining groups stay
            // consecutive: children counts 2, 0, 3 give groups 0 and 1.
            if (children.isEmpty()) {
                continue;
            }
            // The cell limit is tested for each child, so the list can end in the middle of a
            // group.
            for (int c = 0; c < children.size() && int(cells.size()) < kMaxPreviewCells; ++c) {
                cells.push_back({group, c,
                                 PreviewCellRect(group, c, kSourceFrameWidth, kSourceFrameHeight,
                                                 columns, rows),
                                 children[c]});
            }
            ++group;
        }
        break;
    }
    case PreviewFamily::None:
        break;
    }
    return cells;
}

std::optional<IntRect> FindPreviewCell(const std::vector<PreviewCell>& cells, int keyA, int keyB)
{
    const auto found = std::find_if(cells.begin(), cells.end(), [&](const PreviewCell& cell) {
        return cell.keyA == keyA && cell.keyB == keyB;
    });
    if (found == cells.end()) {
        return std::nullopt;
    }
    return found->rect;
}
