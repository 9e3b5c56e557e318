#include "osd/OsdPictureProperty.h"

#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"

namespace OsdPictureProperty {

namespace {

QString Byte(int value)
{
    return IntToHex(unsigned(value) & 0xFF, 1);
}

} // namespace

QString SpeedText(const QString& typed)
{
    bool ok = false;
    const qlonglong value = typed.trimmed().toLongLong(&ok);
    if (!ok || value < kMinimumSpeed) {
        return QString::number(kMinimumSpeed);
    }
    if (value > kMaximumSpeed) {
        return QString::number(kMaximumSpeed);
    }
    return typed;
}

QStringList ChangeFrames(DeviceKind kind, int modelCode, const Change& change)
{
    const QString slot = Byte(change.osdIndex - 1);
    const QString one = Byte(1);
    QStringList frames;
    if (change.start.x() != change.previousStart.x()) {
        frames.append(BuildShortFrame(kind, modelCode, QStringLiteral("51"), slot,
                                      Byte(change.start.x() >> 8), Byte(change.start.x())));
    }
    if (change.start.y() != change.previousStart.y()) {
        frames.append(BuildShortFrame(kind, modelCode, QStringLiteral("52"), slot,
                                      Byte(change.start.y() >> 8), Byte(change.start.y())));
    }
    if (change.mode != change.previousMode) {
        frames.append(
            BuildShortFrame(kind, modelCode, QStringLiteral("53"), one, slot, Byte(change.mode)));
    }
    if (change.speed != change.previousSpeed) {
        const int speed = change.mode == kNoScrolling ? 0 : change.speed;
        frames.append(
            BuildShortFrame(kind, modelCode, QStringLiteral("54"), one, slot, Byte(speed)));
    }
    return frames;
}

} // namespace OsdPictureProperty
