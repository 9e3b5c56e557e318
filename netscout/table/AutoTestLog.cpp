/*
 * Reads a device list line by line and copies its fields into the records of devices already in
 * the table. NextLine() bounds how much of a line is held in memory, Split() assigns the fields by
 * their number, and Store() writes them through the model.
 */
#include "table/AutoTestLog.h"

#include "table/DataModel.h"

#include <QIODevice>

#include <optional>

namespace AutoTestLog {

namespace {

struct Fields
{
    QString uuid;
    QString internalModel;
    QString model;
    QString serialNumber;
};

// Needs at least two parts, which import() ensures by looking for a ':' first. "a:b:c" gives
// serial number "c"; "a:b:c:d:e" gives model "c" and serial number "d", and "e" is dropped.
Fields Split(const QByteArray& line)
{
    const QList<QByteArray> parts = line.split(':');
    Fields fields;
    fields.uuid = QString::fromUtf8(parts[0]);
    fields.internalModel = QString::fromUtf8(parts[1]);
    if (parts.size() == 3) {
        fields.serialNumber = QString::fromUtf8(parts[2]);
    } else if (parts.size() >= 4) {
        fields.model = QString::fromUtf8(parts[2]);
        fields.serialNumber = QString::fromUtf8(parts[3]);
    }
    return fields;
}

// The next line with its end, or nothing once a read gives nothing. A line longer than the limit
// is read to its end and given back empty, so that the caller passes it over.
std::optional<QByteArray> NextLine(QIODevice& file)
{
    // The extra byte leaves room for the line end, so a line of exactly 4096 bytes still comes
    // back whole.
    QByteArray line = file.readLine(kMaxLineBytes + 1);
    if (line.isEmpty()) {
        return std::nullopt;
    }
    if (line.endsWith('\n') || file.atEnd()) {
        return line;
    }
    // Reads on to the line end; otherwise the rest of the long line would be taken for a new line.
    for (QByteArray rest = line; !rest.isEmpty() && !rest.endsWith('\n');) {
        rest = file.readLine(kMaxLineBytes + 1);
    }
    return QByteArray();
}

void Store(DataModel& model, const QString& uuid, const QString& name, const QString& field)
{
    // The last field of a line still carries its line end, which trimmed() removes.
    if (!field.isEmpty()) {
        model.setValue(uuid, name, field.trimmed());
    }
}

} // namespace

QStringList import(QIODevice& file, DataModel& model)
{
    QStringList imported;
    for (std::optional<QByteArray> line = NextLine(file); line; line = NextLine(file)) {
        if (line->count(':') < 1) {
            continue;
        }
        const Fields fields = Split(*line);
        if (!model.hasDevice(fields.uuid)) {
            continue;
        }
        // None of these three names has a column, so the records change without a signal to the
        // views.
        Store(model, fields.uuid, QStringLiteral("Internal-Model"), fields.internalModel);
        Store(model, fields.uuid, QStringLiteral("Model"), fields.model);
        Store(model, fields.uuid, QStringLiteral("SN"), fields.serialNumber);
        // A Uuid listed twice is returned twice, and the later line's values replace the earlier
        // ones.
        imported << fields.uuid;
    }
    return imported;
}

} // namespace AutoTestLog
