/*
 * Keeps the cameras that a search finds. FromDevice takes the service address and host from a
 * device's answer, Add makes a record of them with a login, and the store functions fill its
 * streams and resolutions by position. Hosts and stream texts are compared without regard to case.
 * Find and WithStream return pointers to the stored records, not copies.
 */
#include "maintenance/CameraRecords.h"

#include "ProfileIni.h"
#include "maintenance/MonitorCard.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcCamera, "muraline.maintenance.camera")

const QString kDeviceService = QStringLiteral("/onvif/device_service");

} // namespace

CameraLogin CameraLoginDefaults(const QString& path)
{
    const QString section = QStringLiteral("ONVIF");
    return {ProfileIni::GetString(path, section, QStringLiteral("DefaultUserName")),
            ProfileIni::GetString(path, section, QStringLiteral("DefaultPassword"))};
}

std::optional<CameraRecords::Found> CameraRecords::FromDevice(const QJsonObject& device)
{
    // Only the first address is used. A missing or differently typed value becomes an empty array
    // and ends in the same refusal.
    const QJsonArray addresses = device.value(QStringLiteral("XAddrs")).toArray();
    if (addresses.isEmpty() || !addresses.at(0).isString()) {
        return std::nullopt;
    }
    const QString url = addresses.at(0).toString();
    const qsizetype start = url.indexOf(QStringLiteral("//"));
    if (start < 0) {
        return std::nullopt;
    }
    const qsizetype end = url.indexOf(kDeviceService, start + 2);
    // From "cam:8080" followed by the service path this takes "cam:8080", and the cut at the colon
    // leaves "cam". Without the service path, the length -1 takes the rest of the address; Add
    // later ignores such a device.
    QString host = url.mid(start + 2, end < 0 ? -1 : end - start - 2);
    host = host.left(host.indexOf(QLatin1Char(':')) < 0 ? host.size()
                                                        : host.indexOf(QLatin1Char(':')));
    if (host.isEmpty()) {
        return std::nullopt;
    }
    return Found{url, host};
}

void CameraRecords::Add(const Found& found, const CameraLogin& defaults, const MonitorCard& card)
{
    const qsizetype service = found.url.indexOf(kDeviceService);
    if (service < 0) {
        return;
    }
    CameraRecord record;
    record.host = found.host;
    record.login = defaults;
    // A host already recorded starts from a copy of its earlier record, so its login, streams and
    // resolutions carry over.
    if (const CameraRecord* earlier = Find(found.host)) {
        record = *earlier;
    }
    // Cells count from 1. The first cell whose stream names this host supplies the login, which
    // takes precedence over both the defaults and an earlier record's.
    for (int cell = 1; cell <= MonitorCard::kCellCount; ++cell) {
        const CellStream stream = card.Cell(cell);
        if (stream.stream.contains(found.host, Qt::CaseInsensitive)) {
            record.login = {stream.user, stream.password};
            break;
        }
    }
    // Drops whatever follows the service path in the address.
    record.deviceService = found.url.left(service + kDeviceService.size());
    m_records.push_back(record);
}

CameraRecord* CameraRecords::Find(const QString& host)
{
    for (CameraRecord& record : m_records) {
        if (record.host.compare(host, Qt::CaseInsensitive) == 0) {
            return &record;
        }
    }
    return nullptr;
}

const CameraRecord* CameraRecords::WithStream(const QString& text) const
{
    for (const CameraRecord& record : m_records) {
        for (const QString& stream : record.streams) {
            // Unused slots hold empty texts; without the first test, a search for an empty text
            // would match one.
            if (!stream.isEmpty() && stream.compare(text, Qt::CaseInsensitive) == 0) {
                return &record;
            }
        }
    }
    return nullptr;
}

std::vector<QString> CameraRecords::StoreStreams(CameraRecord& record, const QJsonArray& uris)
{
    if (uris.size() > CameraRecord::kMaxStreams) {
        qCWarning(lcCamera) << record.host << "gave" << uris.size()
                            << "stream addresses; a camera keeps" << CameraRecord::kMaxStreams
                            << "and the others are not listed";
    }
    std::vector<QString> stored;
    // The second bound keeps the index inside the record's fixed number of slots. An entry that is
    // not a string is stored as an empty text, so later entries keep their positions.
    for (qsizetype i = 0; i < uris.size() && i < CameraRecord::kMaxStreams; ++i) {
        record.streams[std::size_t(i)] = uris.at(i).toString();
        stored.push_back(record.streams[std::size_t(i)]);
    }
    return stored;
}

void CameraRecords::StoreResolutions(CameraRecord& record, const QJsonArray& configurations)
{
    // Position i here belongs to stream i of StoreStreams, so both lists must come in the same
    // order. A missing width or height becomes 0.
    for (qsizetype i = 0; i < configurations.size() && i < CameraRecord::kMaxStreams; ++i) {
        const QJsonObject resolution =
            configurations.at(i).toObject().value(QStringLiteral("Resolution")).toObject();
        record.resolutions[std::size_t(i)] = {resolution.value(QStringLiteral("Width")).toInt(),
                                              resolution.value(QStringLiteral("Height")).toInt()};
    }
}
