#pragma once

#include <QString>

#include <optional>

class QMimeData;

// A screen thumbnail of the display pane dragged onto the wall: its number over all pages (from
// 1), and the group and item it shows (each from 1). The pane puts it into the drag's data; the
// view reads it back at the drop.
struct DropSource
{
    int selected = 0;
    int group = 0;
    int item = 0;

    friend bool operator==(const DropSource&, const DropSource&) = default;
};

namespace DropSourceMime {

// The drag data's format.
QString Format();
void Write(const DropSource& source, QMimeData& data);
// The thumbnail the data carries; none for other data or a malformed payload.
std::optional<DropSource> Read(const QMimeData& data);

} // namespace DropSourceMime
