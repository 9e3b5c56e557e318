#pragma once

#include "device/ModelCode.h"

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

// How the new processor models (codes 20 to 27, 30, 33 to 36) read a dropped thumbnail: in the
// processor kind its number is an input card, and the card's signal mode (which signal of a
// multi-signal card the wall's windows use: 0, 1 or 2) picks the input.
namespace DropSourceInput {

// The signal mode a window's source of the type gives its card on the model; none when the type
// leaves the mode as it was (and on models without card modes).
std::optional<int> CardSignalMode(ModelCode model, const QString& typeName, int sourceNumber);
// The input (from 1) that thumbnail shows with its card's signal mode; 1 for a thumbnail the
// model does not have.
int ThumbnailInput(ModelCode model, int thumbnail, int cardMode);

} // namespace DropSourceInput
