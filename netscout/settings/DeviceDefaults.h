#pragma once

#include <QString>

// The user name and password that the single-device dialog offers for a device's login. They are
// read from "etc/netscout.ini" below the data folder (section [DeviceDefaults], keys Username and
// Password); the tool never writes that file, so a password stays where the operator put it.
struct DeviceDefaults
{
    static inline const QString kUsername = QStringLiteral("ad");
    static inline const QString kPassword = QStringLiteral("pw");

    QString username = kUsername;
    QString password = kPassword;

    static QString path(const QString& dataFolder);
    // The file's values; a missing file or key keeps the built-in default.
    static DeviceDefaults read(const QString& path);
};
