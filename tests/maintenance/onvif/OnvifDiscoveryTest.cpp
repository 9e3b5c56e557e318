#include "maintenance/onvif/OnvifDiscovery.h"

#include "FakeDiscovery.h"
#include "NetworkNamespaceCopy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>

#include <gtest/gtest.h>

// The probe finds the fake camera by multicast inside a network namespace of the test's own:
// of the two answers, one to another probe and one to this one, only the second reaches the
// callback, with every address of its XAddrs in order. The probe ends at its time bound.
TEST(OnvifDiscovery, FindsTheFakeCameraInsideANetworkNamespace)
{
    if (!network_namespace_copy::InCopy()) {
        network_namespace_copy::RunCurrentTestInCopy();
        return;
    }
    FakeDiscovery camera("http://127.0.0.1:8080/onvif/device_service "
                         "http://127.0.0.77/onvif/device_service");
    ASSERT_TRUE(camera.Listening());
    QObject dialog;
    std::vector<QJsonObject> found;
    bool finished = false;
    OnvifDiscovery discovery;
    ASSERT_TRUE(discovery.Probe(
        QStringLiteral("127.0.0.1"), &dialog,
        [&found](const QJsonObject& device) { found.push_back(device); }, 1000,
        [&finished] { finished = true; }));
    const QDeadlineTimer deadline(10000);
    while (!finished && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(finished);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].value(QStringLiteral("XAddrs")).toArray(),
              (QJsonArray{"http://127.0.0.1:8080/onvif/device_service",
                          "http://127.0.0.77/onvif/device_service"}));
}

// The probe message carries its MessageID; an answer's RelatesTo is read back.
TEST(OnvifDiscovery, ProbeMessageAndRelatesTo)
{
    const QByteArray probe = OnvifDiscovery::ProbeMessage(QStringLiteral("uuid:1-2"));
    EXPECT_TRUE(probe.contains("<a:MessageID>uuid:1-2</a:MessageID>"));
    EXPECT_TRUE(probe.contains("dn:NetworkVideoTransmitter"));
    EXPECT_EQ(OnvifDiscovery::RelatesTo(FakeDiscovery::Answer(QStringLiteral("uuid:9"), "x")),
              QStringLiteral("uuid:9"));
    EXPECT_TRUE(OnvifDiscovery::RelatesTo("<broken").isEmpty());
}
