#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class MonitorCard;

// The login a camera starts with; a configuration value, empty unless the operator set one.
struct CameraLogin
{
    QString user;
    QString password;
};

// The login cameras start with, from section "ONVIF" (keys "DefaultUserName" and
// "DefaultPassword") of the configuration file at path; empty where the file says nothing, since
// the program holds no password of its own.
CameraLogin CameraLoginDefaults(const QString& path);

// What the monitor-card dialog knows of one network camera.
struct CameraRecord
{
    static constexpr int kMaxStreams = 5;

    QString host;
    QString deviceService; // ends in "/onvif/device_service"
    std::array<QString, kMaxStreams> streams;
    std::array<std::pair<int, int>, kMaxStreams> resolutions{};
    CameraLogin login;
};

// The cameras found, in the order found. A record found again after the camera tree was cleared
// starts as a copy of its earlier one. UI thread only.
class CameraRecords
{
public:
    // The camera's device-service address and host from a discovery answer: element 0 of
    // "XAddrs", the host being the text between "//" and "/onvif/device_service" cut before any
    // ":". None when the answer holds no such text or the host is empty.
    struct Found
    {
        QString url;
        QString host;
    };
    static std::optional<Found> FromDevice(const QJsonObject& device);

    // Records a camera whose URL holds "/onvif/device_service", with the defaults as login, or
    // the whole earlier record of the same host (case ignored), then the login of the first
    // layout cell whose stream names the host.
    void Add(const Found& found, const CameraLogin& defaults, const MonitorCard& card);

    // The first record of the host, case ignored; null when none.
    CameraRecord* Find(const QString& host);
    // The first record with a stream equal to text, case ignored; null when none.
    const CameraRecord* WithStream(const QString& text) const;

    // Stores the texts of the array as the record's streams, at most five (more are logged and left
    // out); gives those stored.
    static std::vector<QString> StoreStreams(CameraRecord& record, const QJsonArray& uris);
    // Stores the "Resolution" of each element, at most five.
    static void StoreResolutions(CameraRecord& record, const QJsonArray& configurations);

private:
    std::vector<CameraRecord> m_records;
};
