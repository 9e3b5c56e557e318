#include "maintenance/onvif/OnvifClient.h"

#include "FakeCamera.h"
#include "maintenance/onvif/OnvifReplies.h"
#include "maintenance/onvif/UsernameToken.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The nonce, time and password of the hand-computed digest below.
const QByteArray kNonce = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
const QString kCreated = QStringLiteral("2026-01-02T03:04:05Z");
const QString kPassword = QStringLiteral("camera-pw");
// Base64(SHA-1(nonce + created + password)), worked out apart from the code under test.
const QByteArray kDigest = "fmdJhz8zDTLm6WEcY3imoc642t8=";

// Runs the event loop until the call has given its result, within a generous bound.
std::optional<std::optional<QJsonArray>> Await(const std::function<void(OnvifClient::Result)>& call)
{
    std::optional<std::optional<QJsonArray>> result;
    call([&result](std::optional<QJsonArray> value) { result = std::move(value); });
    const QDeadlineTimer deadline(10000);
    while (!result && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return result;
}

struct ClientRig
{
    FakeCamera camera;
    OnvifClient client{2000};

    ClientRig()
    {
        camera.password = kPassword;
        client.SetTokenMaker([](const QString& user, const QString& password) {
            return MakeUsernameToken(user, password, kNonce, kCreated);
        });
    }
};

} // namespace

TEST(UsernameToken, DigestMatchesTheOneWorkedOutByHand)
{
    EXPECT_EQ(PasswordDigest(kNonce, kCreated, kPassword), kDigest);
    const QString header =
        SecurityHeader(MakeUsernameToken(QStringLiteral("a<b"), kPassword, kNonce, kCreated));
    EXPECT_TRUE(header.contains(QStringLiteral("<wsse:Username>a&lt;b</wsse:Username>")));
    EXPECT_TRUE(header.contains(QStringLiteral(">AQIDBAUGBwgJCgsMDQ4PEA==</wsse:Nonce>")));
    EXPECT_FALSE(header.contains(kPassword));
}

// The login's token is the one worked out by hand; the camera gives both profiles' stream
// addresses and its two resolutions.
TEST(OnvifClient, StreamAddressesAndResolutionsOfTheFakeCamera)
{
    ClientRig rig;
    const OnvifClient::Handle login =
        rig.client.Login(QUrl(rig.camera.DeviceService()), QStringLiteral("admin"), kPassword);
    const auto uris =
        Await([&](OnvifClient::Result done) { rig.client.GetStreamUri(login, done); });
    ASSERT_TRUE(uris && *uris);
    EXPECT_EQ(**uris, (QJsonArray{"rtsp://127.0.0.1:8554/main", "rtsp://127.0.0.1:8554/sub"}));
    ASSERT_EQ(rig.camera.requests.size(), 3u);
    EXPECT_TRUE(rig.camera.requests[0].contains(
        "<wsse:Username>admin</wsse:Username><wsse:Password Type=\"http://docs.oasis-open.org/"
        "wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest\">"
        "fmdJhz8zDTLm6WEcY3imoc642t8=</wsse:Password>"));
    EXPECT_TRUE(rig.camera.requests[0].contains("<wsu:Created>2026-01-02T03:04:05Z</wsu:Created>"));
    EXPECT_FALSE(rig.camera.requests[0].contains(kPassword.toUtf8()));

    const auto sizes = Await(
        [&](OnvifClient::Result done) { rig.client.GetVideoEncoderConfigurations(login, done); });
    ASSERT_TRUE(sizes && *sizes);
    EXPECT_EQ(QJsonDocument(**sizes).toJson(QJsonDocument::Compact),
              QByteArray("[{\"Resolution\":{\"Height\":1080,\"Width\":1920}},"
                         "{\"Resolution\":{\"Height\":360,\"Width\":640}}]"));
    rig.client.Logout(login);
    const auto after =
        Await([&](OnvifClient::Result done) { rig.client.GetStreamUri(login, done); });
    ASSERT_TRUE(after);
    EXPECT_FALSE(*after);
}

// A wrong password, and a camera that never answers, give nothing; the silent one within the
// client's time bound.
TEST(OnvifClient, ARefusedOrSilentCameraGivesNothing)
{
    ClientRig rig;
    const OnvifClient::Handle wrong = rig.client.Login(
        QUrl(rig.camera.DeviceService()), QStringLiteral("admin"), QStringLiteral("other"));
    const auto refused =
        Await([&](OnvifClient::Result done) { rig.client.GetStreamUri(wrong, done); });
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);

    rig.camera.silent = true;
    OnvifClient quick(200);
    const OnvifClient::Handle login =
        quick.Login(QUrl(rig.camera.DeviceService()), QStringLiteral("admin"), kPassword);
    const auto silent = Await([&](OnvifClient::Result done) { quick.GetStreamUri(login, done); });
    ASSERT_TRUE(silent);
    EXPECT_FALSE(*silent);
}

// Replies are clamped: six profiles give five tokens, broken XML gives nothing, a resolution that
// is no number is left out, and a probe match gives its addresses under "XAddrs".
TEST(OnvifReplies, CountsAreClampedAndBadValuesDropped)
{
    QByteArray profiles = "<r>";
    for (int k = 0; k < 6; ++k) {
        profiles += "<Profiles token=\"p" + QByteArray::number(k) + "\"/>";
    }
    profiles += "</r>";
    EXPECT_EQ(OnvifReplies::ProfileTokens(profiles), (QStringList{"p0", "p1", "p2", "p3", "p4"}));
    EXPECT_TRUE(OnvifReplies::ProfileTokens("<r><Profiles token=\"a\"/>").isEmpty());
    EXPECT_EQ(OnvifReplies::EncoderResolutions(
                  "<r><C><Resolution><Width>x</Width><Height>9</Height></Resolution></C>"
                  "<C><Resolution><Width>4</Width><Height>3</Height></Resolution></C></r>"),
              (QJsonArray{QJsonObject{{"Resolution", QJsonObject{{"Width", 4}, {"Height", 3}}}}}));
    const std::vector<QJsonObject> matches = OnvifReplies::ProbeMatches(
        "<e><ProbeMatch><XAddrs>http://127.0.0.7:8080/onvif/device_service "
        "http://[::1]/onvif/device_service</XAddrs></ProbeMatch></e>");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].value("XAddrs").toArray().at(0).toString(),
              QStringLiteral("http://127.0.0.7:8080/onvif/device_service"));
    EXPECT_EQ(matches[0].value("XAddrs").toArray().size(), 2);
}
