#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QProcess;

// Removes the device's entry from the host's address-resolution cache before a network connect,
// so that a device that changed its hardware is reached at once: "ip neigh flush to <address>",
// started with an argument vector (never through a shell) and not waited for. Removing needs the
// network-administration privilege; a refusal is logged and changes nothing else.
class ArpCacheCleaner : public QObject
{
    Q_OBJECT

public:
    // program: the ip tool, or a stand-in in tests.
    explicit ArpCacheCleaner(QString program = QStringLiteral("ip"));
    ~ArpCacheCleaner() override; // ends a run still going

    // Starts the removal when address is a dotted IPv4 address; false (nothing started) otherwise.
    bool RemoveEntry(const QString& address);

    // The argument vector for an address; empty when the address is not a dotted IPv4 address.
    static QStringList Arguments(const QString& address);

private:
    void OnFinished(int exitCode);

    QString m_program;
    std::unique_ptr<QProcess> m_process;
};
