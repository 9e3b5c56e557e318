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
    data.setData(Format(), QByteArray::number(source.selected) + ' ' +
                               QByteArray::number(source.group) + ' ' +
                               QByteArray::number(source.item));
}

std::optional<DropSource> Read(const QMimeData& data)
{
    if (!data.hasFormat(Format())) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = data.data(Format()).split(' ');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    DropSource source;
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
