#pragma once

#include "models/ScreenGroupInfo.h"
#include "models/TimingBlock.h"

#include <QString>

#include <array>

// The values a screen-group page edits: its output format and timing, its grid, the size of each
// cell and the output port that drives each cell (from 1; 0 when no port is present).
struct GroupPage
{
    static constexpr int kCells = ScreenGroupInfo::kCellCapacity;

    int formatIndex = 0;
    bool lcdMode = false;
    int refreshIndex = 0;
    TimingBlock timing;
    int rows = 1;
    int columns = 1;
    std::array<QString, kCells> cellWidthTexts;
    std::array<QString, kCells> cellHeightTexts;
    std::array<int, kCells> ports{};

    // rows x columns, 0 for a negative grid, at most kCells.
    int CellCount() const;
};

// The page of a group's record, with the ports its cells start from.
GroupPage PageOf(const ScreenGroupInfo& group, const std::array<int, GroupPage::kCells>& ports);
