/*
 * Writes the OSD state and one record for each of the two layers as command 51. A used and an
 * unused layer append the same sequence of fields, so the table's length does not depend on the
 * pictures.
 */
#include "wall/frames/OsdWindowFrame.h"

#include "link/protocol/FrameFields.h"
#include "link/protocol/LongFrame.h"

namespace {

const QString kUnit = QStringLiteral("01");

void AppendOsdWindow(FrameFields& data, const PictureList& pictures, int layer)
{
    data.Byte(layer - 1);
    for (const auto& picture : pictures) {
        if (picture->GetFlag() == layer) {
            // Source ids go out counted from 0, like the layer: id 3 is sent as 2. Returning here
            // keeps a later picture of the same layer from adding a second record.
            data.Byte(1).Byte(picture->GetSourceId() - 1);
            data.Word(picture->GetStart().x()).Word(picture->GetStart().y());
            data.Byte(picture->GetScrollMode()).Byte(picture->GetScrollSpeed());
            return;
        }
    }
    // An unused layer: no window, no start point, scroll mode 4 at speed 1.
    data.Byte(0).Byte(0xFF).Word(0).Word(0).Byte(4).Byte(1);
}

} // namespace

QString BuildOsdWindowFrame(const PictureList& pictures, bool osdShown)
{
    constexpr int kOsdLayers = 2;
    FrameFields data;
    data.Byte(kOsdLayers).Byte(osdShown ? 1 : 0);
    for (int layer = 1; layer <= kOsdLayers; ++layer) {
        AppendOsdWindow(data, pictures, layer);
    }
    return BuildLongFrame(kUnit, QStringLiteral("51"), data.Text());
}
