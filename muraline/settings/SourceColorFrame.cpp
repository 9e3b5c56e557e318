/*
 * Holds colour level texts to the byte range and packs them into the device's frame. Clamped and
 * Build both go through Level, so a stored text of "300" is kept as 255 and sent as 255.
 */
#include "settings/SourceColorFrame.h"

#include "DecimalText.h"
#include "link/protocol/FrameFields.h"
#include "link/protocol/LongFrame.h"

#include <algorithm>

namespace SourceColorFrame {

int Level(const QString& text)
{
    return std::clamp(DecimalText::Leading(text), 0, SourceColorInfo::kMaxLevel);
}

SourceColorInfo Clamped(SourceColorInfo info)
{
    for (auto* levels : {&info.brightness, &info.contrast}) {
        for (QString& level : *levels) {
            level = QString::number(Level(level));
        }
    }
    return info;
}

QString Build(int card, int port, int subIndex, const SourceColorInfo& info)
{
    FrameFields data;
    data.Byte(9).Byte(card).Byte(port).Byte(subIndex);
    for (const auto* levels : {&info.brightness, &info.contrast}) {
        for (const QString& level : *levels) {
            // Held again here, so a record that never went through Clamped still fits its bytes.
            data.Byte(Level(level));
        }
    }
    return BuildLongFrame(QStringLiteral("01"), QStringLiteral("67"), data.Text());
}

} // namespace SourceColorFrame
