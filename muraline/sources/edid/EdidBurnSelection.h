#pragma once

#include <array>

// The width and height of one of the EDID burn dialog's three lists.
struct EdidSize
{
    int width = 0;
    int height = 0;

    friend bool operator==(const EdidSize&, const EdidSize&) = default;
};

// The view's record of the EDID burn dialog's last send, kept for the run and stored nowhere:
// the three list selections, then the width and height of lists 1, 2 and 3. Each send writes all
// of it; an opening takes over only the sizes.
struct EdidBurnSelection
{
    std::array<int, 3> selections = {};
    std::array<EdidSize, 3> sizes = {};
};
