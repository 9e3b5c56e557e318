#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two connected pseudo terminals made by socat, with links "A" (the console's side) and "B" (the
// device's side) in a temporary folder of their own. socat ends with the object.
class PtyPair
{
public:
    PtyPair(); // waits up to 5 s for both links
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool IsReady() const { return m_error.isEmpty(); }
    // Why the pair is not ready (socat missing, did not start, no links in time).
    const QString& Error() const { return m_error; }

    // Ends socat now: both sides hang up, as when the device is unplugged.
    void Kill();

    QString ConsoleSide() const { return m_folder.filePath(QStringLiteral("A")); }
    QString DeviceSide() const { return m_folder.filePath(QStringLiteral("B")); }

private:
    QTemporaryDir m_folder;
    QProcess m_socat;
    QString m_error;
};
