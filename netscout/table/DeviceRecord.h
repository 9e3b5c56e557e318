#pragma once

#include <QMap>
#include <QString>

// One device's values by name: the header lines of its latest answer, what the operator entered
// for it and the tool's own marks. Names are case-sensitive; the empty name is a name like any
// other.
using DeviceRecord = QMap<QString, QString>;

// The names of the tool's own marks and of the header lines the tool reads or writes.
namespace RecordKey {
inline const QString Index = QStringLiteral("Index");
inline const QString Status = QStringLiteral("Stutas");
inline const QString LoginStatus = QStringLiteral("LoginStatus");
inline const QString Result = QStringLiteral("Result");
inline const QString DeviceName = QStringLiteral("Device-Name");
inline const QString Uuid = QStringLiteral("Uuid");
inline const QString Address = QStringLiteral("IPv4-Address");
inline const QString Netmask = QStringLiteral("IPv4-Netmask");
inline const QString Gateway = QStringLiteral("IPv4-Gateway");
inline const QString MacAddress = QStringLiteral("Mac-Address");
inline const QString Version = QStringLiteral("Version");
inline const QString SecurityToken = QStringLiteral("Security-Token");
inline const QString Username = QStringLiteral("Username");
inline const QString Password = QStringLiteral("Password");
} // namespace RecordKey

// The values of "LoginStatus" and "Result".
namespace RecordMark {
inline const QString New = QStringLiteral("new");
inline const QString Exist = QStringLiteral("exist");
inline const QString Closed = QStringLiteral("closed");
inline const QString Ok = QStringLiteral("OK");
inline const QString Pending = QStringLiteral("PENDING");
inline const QString Error = QStringLiteral("ERROR");
} // namespace RecordMark
