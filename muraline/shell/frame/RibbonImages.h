#pragma once

#include "shell/frame/RibbonLayout.h"

#include <QString>

// Which picture of the icon set each image number of the ribbon's strips shows, as the path of
// the compiled-in SVG file. Elements that share a number in one strip share its picture.
namespace RibbonImages {

// Picture `index` of a category's strip; empty when the strip has no such picture.
QString Path(RibbonLayout::ImageList list, int index);

// Picture `index` of the panel strip (the panels' icons and the About button); empty when none.
QString PanelPath(int index);

// The status bar's picture of the link state.
QString LinkStatePath(bool connected);

} // namespace RibbonImages
