#pragma once

#include <QString>

// The titles of the frame's docked bars in the three languages: the caption tables name their
// pages, not the bars.
namespace DockTitles {

enum class Bar
{
    Shortcuts, // the outlook bar of pages and trees
    View,      // the display and pre-edit bars
};

// The bar's title in `language` (1 simplified Chinese, 2 traditional Chinese, any other English).
QString Title(Bar bar, int language);

} // namespace DockTitles
