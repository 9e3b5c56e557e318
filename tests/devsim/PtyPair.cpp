/*
 * Runs socat as a child process and waits for its two links to appear. A step that fails leaves
 * its reason in m_error, which is all IsReady looks at, and ends the constructor early.
 */
#include "PtyPair.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

PtyPair::PtyPair()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty()) {
        m_error = QStringLiteral("socat is not installed");
        return;
    }
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder for the pty links");
        return;
    }
    // Raw mode without echo keeps the terminal layer from translating control bytes or sending
    // input back.
    const QString side = QStringLiteral("pty,raw,echo=0,link=%1");
    m_socat.start(socat, {side.arg(ConsoleSide()), side.arg(DeviceSide())});
    if (!m_socat.waitForStarted(5000)) {
        m_error = QStringLiteral("socat did not start: ") + m_socat.errorString();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    // A started process may not have made its links yet, so both paths are polled.
    while (!(QFileInfo::exists(ConsoleSide()) && QFileInfo::exists(DeviceSide()))) {
        if (timer.elapsed() > 5000 || m_socat.state() != QProcess::Running) {
            m_error = QStringLiteral("socat made no pty links within 5 s");
            return;
        }
        QThread::msleep(5);
    }
}

PtyPair::~PtyPair()
{
    Kill();
}

void PtyPair::Kill()
{
    // After an explicit Kill the destructor finds nothing left to end.
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.kill();
        m_socat.waitForFinished(5000);
    }
}
