#pragma once

#include <algorithm>

// A wall's rows and columns as a port map can number its screens.
struct ScreenGridLimit
{
    int rows = 1;
    int columns = 1;

    // Columns held to 1 to mostScreens, rows to 1 and to as many as fit mostScreens screens, so
    // that no screen lies past the map's table.
    static ScreenGridLimit Of(int rows, int columns, int mostScreens)
    {
        const int heldColumns = std::clamp(columns, 1, mostScreens);
        return {std::clamp(rows, 1, mostScreens / heldColumns), heldColumns};
    }
};
