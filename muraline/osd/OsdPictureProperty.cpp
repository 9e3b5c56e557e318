/*
 * Prepares what the property dialog shows, corrects its speed text and turns the operator's change
 * into short frames. InputsOf reads the wall before the dialog opens; ChangeFrames works on a
 * Change alone, comparing old and new values, and gives an empty list when they are equal. None of
 * it keeps state or sends anything.
 */
#include "osd/OsdPictureProperty.h"

#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "wall/model/WallState.h"

namespace OsdPictureProperty {

Inputs InputsOf(const WallState& wall, const CBMPPicture& picture, int language)
{
    Inputs inputs;
    inputs.language = language;
    for (const auto& other : *wall.m_pPictureList) {
        // Pictures of other walls are left out, so the dialog offers just those of the current
        // one.
        if (other->GetPanel() == wall.m_screenLayout.currentWall) {
            inputs.pictures.push_back({other->GetFlag(), other->GetStart(), other->GetScrollMode(),
                                       other->GetScrollSpeed()});
        }
    }
    inputs.selectedOsdIndex = picture.GetFlag();
    inputs.startH = QString::number(picture.GetStart().x());
    inputs.startV = QString::number(picture.GetStart().y());
    inputs.scrollMode = picture.GetScrollMode();
    inputs.speed = QString::number(picture.GetScrollSpeed());
    return inputs;
}

namespace {

// Keeps the low 8 bits, so callers can pass a value shifted by 8 for its high byte and the plain
// value for its low byte.
QString Byte(int value)
{
    return IntToHex(unsigned(value) & 0xFF, 1);
}

} // namespace

QString SpeedText(const QString& typed)
{
    bool ok = false;
    // Read as 64 bits so that a number too large for int, such as 3000000000, is still cut to 255
    // instead of failing and becoming 1.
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
        // A start of 1920 is 0x0780 and goes out as 07, then 80.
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
        // The new mode decides: a speed changed to 20 together with mode 4 is sent as 0.
        const int speed = change.mode == kNoScrolling ? 0 : change.speed;
        frames.append(
            BuildShortFrame(kind, modelCode, QStringLiteral("54"), one, slot, Byte(speed)));
    }
    return frames;
}

} // namespace OsdPictureProperty
