#pragma once

#include "shell/frame/RibbonLayout.h"

#include <QString>

// Which picture of the icon set each image number of the ribbon's strips shows, as the path of
// the compiled-in SVG file, and the commands that show one of their own: a strip's number may
// stand for commands of different meanings, which the operator must tell apart.
namespace RibbonImages {

// Picture `index` of a category's strip; empty when the strip has no such picture.
QString Path(RibbonLayout::ImageList list, int index);

// The command's own picture; empty for a command that shows its strip's.
QString CommandPath(int command);

// What a button of the command shows with picture `index` of the strip: its own picture, else
// the strip's.
QString ButtonPath(int command, RibbonLayout::ImageList list, int index);

// Picture `index` of the panel strip (the panels' icons and the About button); empty when none.
QString PanelPath(int index);

// The status bar's picture of the link state.
QString LinkStatePath(bool connected);

} // namespace RibbonImages
