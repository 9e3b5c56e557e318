#include "maintenance/onvif/OnvifDiscovery.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

// Set in the copy of this test that runs inside the network namespace it made.
const char* const kInNamespace = "MURALINE_ONVIF_NETNS";

QByteArray Answer(const QString& relatesTo, const QByteArray& addresses)
{
    return "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
           "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><e:Header>"
           "<w:RelatesTo>" +
           relatesTo.toUtf8() +
           "</w:RelatesTo></e:Header><e:Body><d:ProbeMatches><d:ProbeMatch><d:XAddrs>" + addresses +
           "</d:XAddrs></d:ProbeMatch></d:ProbeMatches></e:Body></e:Envelope>";
}

// The probe inside the namespace: the fake camera on the group answers once for another probe
// and once for this one; only the second reaches the callback.
void ProbeTheFakeCamera()
{
    QUdpSocket camera;
    ASSERT_TRUE(camera.bind(QHostAddress::AnyIPv4, OnvifDiscovery::kPort,
                            QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    ASSERT_TRUE(camera.joinMulticastGroup(QHostAddress(QStringLiteral("239.255.255.250")),
                                          QNetworkInterface::interfaceFromName("lo")));
    QObject::connect(&camera, &QUdpSocket::readyRead, [&camera] {
        while (camera.hasPendingDatagrams()) {
            const QNetworkDatagram probe = camera.receiveDatagram();
            const QByteArray text = probe.data();
            const qsizetype from = text.indexOf("<a:MessageID>") + 13;
            const QString id =
                QString::fromUtf8(text.mid(from, text.indexOf("</a:MessageID>") - from));
            camera.writeDatagram(Answer(QStringLiteral("uuid:someone-else"),
                                        "http://127.0.0.66/onvif/device_service"),
                                 probe.senderAddress(), probe.senderPort());
            camera.writeDatagram(Answer(id, "http://127.0.0.1:8080/onvif/device_service"),
                                 probe.senderAddress(), probe.senderPort());
        }
    });

    QObject dialog;
    std::vector<QJsonObject> found;
    bool finished = false;
    OnvifDiscovery discovery;
    ASSERT_TRUE(discovery.Probe(
        QStringLiteral("127.0.0.1"), &dialog,
        [&found](const QJsonObject& device) { found.push_back(device); }, 1500,
        [&finished] { finished = true; }));
    const QDeadlineTimer deadline(10000);
    while (!finished && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(finished);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].value(QStringLiteral("XAddrs")).toArray(),
              QJsonArray{"http://127.0.0.1:8080/onvif/device_service"});
}

} // namespace

// The probe finds the fake camera by multicast inside a network namespace this test makes, so
// that nothing leaves the machine; skipped where namespaces are not allowed.
TEST(OnvifDiscovery, FindsTheFakeCameraInsideANetworkNamespace)
{
    if (qEnvironmentVariableIsSet(kInNamespace)) {
        ProbeTheFakeCamera();
        return;
    }
    QProcess inside;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInNamespace), QStringLiteral("1"));
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start(QStringLiteral("unshare"),
                 {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("ip link set lo up && ip route add 224.0.0.0/4 dev lo || exit 77; "
                                 "exec \"$0\" --gtest_filter=OnvifDiscovery.*"),
                  QCoreApplication::applicationFilePath()});
    if (!inside.waitForStarted(5000)) {
        GTEST_SKIP() << "unshare is not available";
    }
    ASSERT_TRUE(inside.waitForFinished(60000));
    const QByteArray output = inside.readAll();
    if (!output.contains("[ RUN      ]")) {
        GTEST_SKIP() << "no network namespace could be made: " << output.toStdString();
    }
    EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
}

// The probe message carries its MessageID; an answer's RelatesTo is read back.
TEST(OnvifDiscovery, ProbeMessageAndRelatesTo)
{
    const QByteArray probe = OnvifDiscovery::ProbeMessage(QStringLiteral("uuid:1-2"));
    EXPECT_TRUE(probe.contains("<a:MessageID>uuid:1-2</a:MessageID>"));
    EXPECT_TRUE(probe.contains("dn:NetworkVideoTransmitter"));
    EXPECT_EQ(OnvifDiscovery::RelatesTo(Answer(QStringLiteral("uuid:9"), "x")),
              QStringLiteral("uuid:9"));
    EXPECT_TRUE(OnvifDiscovery::RelatesTo("<broken").isEmpty());
}
