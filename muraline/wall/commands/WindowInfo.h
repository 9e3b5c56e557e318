#pragma once

#include <QStringList>

struct WallParts;

// The information lines of every visible window of the current wall, in list order, eleven per
// window: its number and source, name, position, size, source type, signal or resolution, full or
// part display, 3D mode, transparency, edge feathering and matting, labelled from the language
// file's "ViewName" section. Reads the parts only.
QStringList WindowInfoLines(const WallParts& parts);
