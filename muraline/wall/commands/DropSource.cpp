/*
 * Carries a dragged thumbnail through the drag data as text and turns thumbnail numbers into input
 * numbers. Writing and reading share one format name and one layout of three numbers, so the two
 * must change together. The input side sorts model codes into families first, because both the
 * signal modes and the input numbering depend on the family.
 */
#include "wall/commands/DropSource.h"

#include <QByteArray>
#include <QList>
#include <QMimeData>

namespace DropSourceMime {

QString Format()
{
    return QStringLiteral("application/x-muraline-drop-source");
}

void Write(const DropSource& source, QMimeData& data)
{
    // Selected 3, group 1 and item 2 become the text "3 1 2"; the order is the one Read expects.
    data.setData(Format(), QByteArray::number(source.selected) + ' ' +
                               QByteArray::number(source.group) + ' ' +
                               QByteArray::number(source.item));
}

std::optional<DropSource> Read(const QMimeData& data)
{
    if (!data.hasFormat(Format())) {
        return std::nullopt;
    }
    // Splitting keeps empty parts, so a doubled space gives four fields and the payload is
    // refused.
    const QList<QByteArray> fields = data.data(Format()).split(' ');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    DropSource source;
    // A failed conversion also yields 0, so the flags are what tells a bad field from a real 0.
    bool ok[3] = {};
    source.selected = fields[0].toInt(&ok[0]);
    source.group = fields[1].toInt(&ok[1]);
    source.item = fields[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2]) {
        return std::nullopt;
    }
    return source;
}

} // namespace DropSourceMime

namespace DropSourceInput {

namespace {

enum class Family
{
    None,
    Model729, // 729, 723, 719, 715E, 713P, 717P, Z9
    Model3100,
    Model7Y7, // 7Y7, 721, 725, 731
};

Family FamilyOf(ModelCode model)
{
    switch (model) {
    case 20:
    case 21:
    case 22:
    case 24:
    case 25:
    case 26:
    case 30:
        return Family::Model729;
    case 23:
    case 27:
        return Family::Model3100;
    case 33:
    case 34:
    case 35:
    case 36:
        return Family::Model7Y7;
    default:
        return Family::None;
    }
}

bool Is(const QString& typeName, QLatin1String name)
{
    return typeName.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

// The same type can mean different modes: CVBS is 0 in the 729 family but 2 in the 3100 family. No
// value means the caller has no mode to set, which differs from mode 0.
std::optional<int> CardSignalMode(ModelCode model, const QString& typeName, int sourceNumber)
{
    switch (FamilyOf(model)) {
    case Family::Model729:
        if (Is(typeName, QLatin1String("CVBS"))) {
            return 0;
        }
        return Is(typeName, QLatin1String("VGA")) ? std::optional(1) : std::nullopt;
    case Family::Model3100:
        if (Is(typeName, QLatin1String("DVI"))) {
            return 0;
        }
        if (Is(typeName, QLatin1String("VGA"))) {
            return 1;
        }
        return Is(typeName, QLatin1String("CVBS")) ? std::optional(2) : std::nullopt;
    case Family::Model7Y7:
        if (Is(typeName, QLatin1String("HDDP4K"))) {
            return sourceNumber == 5 ? 0 : 1;
        }
        return std::nullopt;
    case Family::None:
        break;
    }
    return std::nullopt;
}

int ThumbnailInput(ModelCode model, int thumbnail, int cardMode)
{
    const int c = thumbnail;
    switch (FamilyOf(model)) {
    case Family::Model729:
        if (c >= 1 && c <= 3) {
            return c + cardMode;
        }
        // The numbering skips inputs here: with mode 0, thumbnails 3, 4, 5 and 6 give inputs 3, 5,
        // 7 and 8.
        if (c == 4) {
            return c + 1 + cardMode;
        }
        return c == 5 || c == 6 ? c + 2 + cardMode : 1;
    case Family::Model3100:
        // Each card takes three consecutive inputs, one per mode: thumbnail 3 with mode 2 gives 3
        // * 2 + 1 + 2 = 9.
        return c >= 1 && c <= 8 ? 3 * (c - 1) + 1 + cardMode : 1;
    case Family::Model7Y7:
        return c + cardMode;
    case Family::None:
        break;
    }
    return 1;
}

} // namespace DropSourceInput
