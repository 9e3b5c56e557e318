/*
 * Runs an RTSP server script as a child process for the length of a test. Unavailable tells
 * beforehand whether that can work here, FreeTcpPort supplies a port for Start, and Url gives the
 * matching address once Start has returned true. Pause and Resume stop and continue the process by
 * signal, so the stream stalls while its connections stay open. The destructor ends the process.
 */
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

// The GStreamer RTSP test server (rtsp_test_server.py under /usr/bin/python3, which has
// python3-gi) on 127.0.0.1, for the tests of streamtap and the stream decoder.
class RtspTestServer
{
public:
    // Why the server cannot run here, or an empty text.
    static QString Unavailable()
    {
        // execute gives the exit code, or a negative number if Python cannot be started, so a
        // missing interpreter, module or encoder all end in the text below.
        const int found = QProcess::execute(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import gi; gi.require_version('Gst', '1.0'); "
                 "gi.require_version('GstRtspServer', '1.0'); "
                 "from gi.repository import Gst, GstRtspServer; Gst.init(None); "
                 "import sys; sys.exit(0 if Gst.ElementFactory.find('x264enc') else 1)")});
        return found == 0 ? QString()
                          : QStringLiteral("the GStreamer RTSP test server needs python3-gi, "
                                           "gir1.2-gst-rtsp-server-1.0 and "
                                           "gstreamer1.0-plugins-ugly (x264enc)");
    }

    static int FreeTcpPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 from the zero initialisation, which lets bind pick a free one;
        // getsockname then reads its number back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    ~RtspTestServer() { Kill(); }

    bool Start(int port, const QStringList& options = {})
    {
        m_port = port;
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments(QStringList{QStringLiteral(RTSP_SERVER_SCRIPT),
                                           QStringLiteral("--port"), QString::number(port)} +
                               options);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000)) {
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        QByteArray output;
        while (clock.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(200);
            // The output is gathered over the turns because the word can arrive split between two
            // reads.
            output += m_process.readAll();
            if (output.contains("ready")) {
                return true;
            }
        }
        return false;
    }
    QString Url() const { return QStringLiteral("rtsp://127.0.0.1:%1/live").arg(m_port); }
    void Pause() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void Resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }
    void Kill()
    {
        // Without a running process processId() is 0, and a signal to pid 0 would go to the test's
        // own process group.
        if (m_process.state() != QProcess::NotRunning) {
            Resume();
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
    int m_port = 0;
};
