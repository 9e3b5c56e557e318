/*
 * Fills a layout's cell sizes from a model's resolution list and sums them into the wall's total
 * size. Cell sizes are held as texts, so the totals parse them back into numbers. Sums run in 64
 * bits and are cut to the int range only at the end, and counts from the layout are limited before
 * they index its arrays.
 */
#include "models/LayoutCells.h"

#include "models/DeviceType_State.h"
#include "models/ScreenLayout.h"

#include <QSize>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int HeldToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A negative count gives no cells, and one above the capacity stops at the last cell of the
// arrays.
int CellLimit(int count)
{
    return std::clamp(count, 0, ScreenLayout::kCellCapacity);
}

} // namespace

int LayoutNumber(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace()) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+'))) {
        negative = text.at(at) == QLatin1Char('-');
        ++at;
    }
    // Past 2^32 the value is out of range either way; stopping there keeps the sum exact.
    constexpr std::int64_t kStop = std::int64_t{1} << 32;
    std::int64_t value = 0;
    while (at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9')) {
        // Later digits are still skipped but no longer added. The last value accepted is below
        // 2^32, so times ten plus nine still fits in 64 bits.
        if (value < kStop) {
            value = value * 10 + (text.at(at).unicode() - u'0');
        }
        ++at;
    }
    return HeldToInt(negative ? -value : value);
}

void FillLayoutCells(int resolutionIndex, const DeviceType_State& model, ScreenLayout& layout)
{
    layout.currentWall = 1;
    layout.previousWall = 1;
    QSize size;
    // The custom size is passed as 0 by 0, so the list's custom entry gives cells of size zero.
    model.GetResolution(size, layout.modeId, resolutionIndex, 0, 0);
    layout.cellWidth = size.width();
    layout.cellHeight = size.height();
    const QString width = QString::number(size.width());
    const QString height = QString::number(size.height());
    for (int cell = 0; cell < CellLimit(layout.cellCount); ++cell) {
        layout.cellWidthTexts[cell] = width;
        layout.cellHeightTexts[cell] = height;
    }
    layout.scrollWidth = 0;
    layout.scrollHeight = 0;
    layout.zoomX = 10;
    layout.zoomY = 10;
}

void UpdateLayoutTotals(ScreenLayout& layout)
{
    std::int64_t width = 0;
    for (int column = 0; column < CellLimit(layout.columns); ++column) {
        width += LayoutNumber(layout.cellWidthTexts[column]);
    }
    std::int64_t height = 0;
    for (int row = 0; row < CellLimit(layout.rows); ++row) {
        // Cells are stored row by row, so with 4 columns row 2 starts at cell 8. The product is
        // taken in 64 bits because large counts could overflow an int.
        const std::int64_t cell = std::int64_t{row} * std::max(layout.columns, 0);
        if (cell >= ScreenLayout::kCellCapacity) {
            break;
        }
        height += LayoutNumber(layout.cellHeightTexts[cell]);
    }
    layout.totalWidthText = QString::number(HeldToInt(width));
    layout.totalHeightText = QString::number(HeldToInt(height));
}
