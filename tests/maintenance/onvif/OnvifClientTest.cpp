#include "maintenance/onvif/OnvifClient.h"

#include "FakeCamera.h"
#include "maintenance/onvif/OnvifReplies.h"
#include "maintenance/onvif/UsernameToken.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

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

// The client's deadline is one a loaded machine cannot reach first: the calls here end for the
// camera's reasons, and a silent camera gets a client of its own with a short deadline.
struct ClientRig
{
    FakeCamera camera;
    OnvifClient client{60000};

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

namespace {

using Failure = OnvifClient::Failure;

// A GetStreamUri reply naming uri, inside MediaUri as a camera writes it.
QByteArray StreamReply(const QByteArray& uri)
{
    return FakeCamera::Envelope("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>" + uri +
                                "</tt:Uri></trt:MediaUri></trt:GetStreamUriResponse>");
}

const QByteArray kOneProfile = FakeCamera::Envelope(
    "<trt:GetProfilesResponse><trt:Profiles token=\"main\"/></trt:GetProfilesResponse>");

// A camera that trickles its whole (valid) answer, one byte every intervalMs.
void Trickle(QTcpSocket& socket, const QByteArray& answer, int intervalMs)
{
    auto* timer = new QTimer(&socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, &socket, [&socket, timer, answer, sent] {
        socket.write(answer.mid((*sent)++, 1));
        if (*sent >= answer.size()) {
            timer->stop();
        }
    });
    timer->start(intervalMs);
}

// A camera whose chunked answer never ends: a chunk of 64 KiB whenever the last has gone out, up
// to 64 MiB (the client must have given up long before).
void Endless(QTcpSocket& socket)
{
    socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml\r\n"
                 "Transfer-Encoding: chunked\r\n\r\n");
    const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, '<') + "\r\n";
    auto chunks = std::make_shared<int>(0);
    const auto more = [&socket, chunk, chunks] {
        if (socket.bytesToWrite() < 4 * chunk.size() && *chunks < 1024) {
            ++*chunks;
            socket.write(chunk);
        }
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
    more();
}

struct HostileCase
{
    const char* name;
    std::function<void(QTcpSocket&, const QByteArray& request)> respond;
    Failure failure;
    std::size_t requests; // that the camera saw
};

} // namespace

// A reply refused while it still arrives is handed over only once its connection is closed: a
// modal box shown from the result (here a nested event loop) does not keep taking in an endless
// reply.
TEST(OnvifClient, ARefusedReplysConnectionIsClosedBeforeItsResult)
{
    FakeCamera camera;
    camera.respond = [](QTcpSocket& socket, const QByteArray&) {
        Endless(socket);
    };
    OnvifClient client(60000); // ends for the size, never for the deadline
    const OnvifClient::Handle login =
        client.Login(QUrl(camera.DeviceService()), QStringLiteral("admin"), kPassword);
    bool closed = false;
    const auto result = Await([&](OnvifClient::Result done) {
        client.GetStreamUri(login, [&, done](std::optional<QJsonArray> uris) {
            const QDeadlineTimer bound(5000);
            while (camera.disconnections == 0 && !bound.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            closed = camera.disconnections > 0;
            done(std::move(uris));
        });
    });
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_EQ(client.LastFailure(login), Failure::TooLarge);
    EXPECT_TRUE(closed);
}

// Every way a camera can refuse to give a usable reply ends the call with nothing, for its own
// reason; a reply refused gives the next request nothing of it (a too long GetProfiles sends no
// GetStreamUri). Only the trickle is meant to meet the call's deadline (300 ms there); the others
// get one a loaded machine cannot reach first, so that each ends for its own reason.
TEST(OnvifClient, HostileRepliesEndTheCallWithTheirReason)
{
    const HostileCase cases[] = {
        {"a length over the bound",
         [](QTcpSocket& socket, const QByteArray&) {
             const QByteArray body =
                 FakeCamera::Envelope(QByteArray(OnvifClient::kMaxReplyBytes, ' '));
             socket.write(FakeCamera::Http(body));
         },
         Failure::TooLarge, 1},
        {"a profile token inside a reply too long",
         [](QTcpSocket& socket, const QByteArray&) {
             socket.write(FakeCamera::Http(FakeCamera::Envelope(
                 "<trt:GetProfilesResponse><trt:Profiles token=\"main\"/>" +
                 QByteArray(OnvifClient::kMaxReplyBytes, ' ') + "</trt:GetProfilesResponse>")));
         },
         Failure::TooLarge, 1},
        {"an endless chunked reply", [](QTcpSocket& socket, const QByteArray&) { Endless(socket); },
         Failure::TooLarge, 1},
        {"a trickle",
         [](QTcpSocket& socket, const QByteArray&) {
             Trickle(socket, FakeCamera::Http(kOneProfile), 20);
         },
         Failure::NoAnswer, 1},
        {"no XML",
         [](QTcpSocket& socket, const QByteArray&) {
             socket.write(FakeCamera::Http("<html><body>login</html>"));
         },
         Failure::Unreadable, 1},
        {"stream addresses of no rtsp:// on the camera",
         [](QTcpSocket& socket, const QByteArray& request) {
             socket.write(FakeCamera::Http(request.contains("GetProfiles")
                                               ? kOneProfile
                                               : StreamReply("file:///etc/shadow")));
         },
         Failure::NoCameraStream, 2},
    };
    for (const HostileCase& c : cases) {
        FakeCamera camera;
        camera.respond = c.respond;
        OnvifClient client(c.failure == Failure::NoAnswer ? 300 : 60000);
        const OnvifClient::Handle login =
            client.Login(QUrl(camera.DeviceService()), QStringLiteral("admin"), kPassword);
        const auto uris =
            Await([&](OnvifClient::Result done) { client.GetStreamUri(login, done); });
        ASSERT_TRUE(uris) << c.name;
        EXPECT_FALSE(*uris) << c.name;
        EXPECT_EQ(client.LastFailure(login), c.failure) << c.name;
        EXPECT_EQ(camera.requests.size(), c.requests) << c.name;
    }
}

// A stream address is taken only as rtsp:// on the host of the camera's device-service address;
// a Uri element of another namespace is not the stream address, whatever its text.
TEST(OnvifClient, OnlyTheCamerasOwnRtspAddressesAreTaken)
{
    struct Case
    {
        const char* name;
        QByteArray reply;
        std::optional<QJsonArray> uris;
    };
    const Case cases[] = {
        {"its own", StreamReply("rtsp://127.0.0.1:554/live"),
         QJsonArray{"rtsp://127.0.0.1:554/live"}},
        {"its own, the scheme in capitals", StreamReply("RTSP://127.0.0.1/a"),
         QJsonArray{"RTSP://127.0.0.1/a"}},
        {"a local file", StreamReply("file:///etc/shadow"), std::nullopt},
        {"another machine", StreamReply("rtsp://10.1.2.3:554/live"), std::nullopt},
        {"another protocol", StreamReply("http://127.0.0.1/live"), std::nullopt},
        {"a foreign Uri before its own",
         FakeCamera::Envelope("<trt:GetStreamUriResponse><trt:MediaUri>"
                              "<x:Uri xmlns:x=\"urn:other\">file:///etc/shadow</x:Uri>"
                              "<tt:Uri>rtsp://127.0.0.1/own</tt:Uri>"
                              "</trt:MediaUri></trt:GetStreamUriResponse>"),
         QJsonArray{"rtsp://127.0.0.1/own"}},
        {"only a foreign Uri",
         FakeCamera::Envelope("<trt:GetStreamUriResponse><trt:MediaUri>"
                              "<x:Uri xmlns:x=\"urn:other\">rtsp://127.0.0.1/x</x:Uri>"
                              "</trt:MediaUri></trt:GetStreamUriResponse>"),
         QJsonArray{}},
    };
    for (const Case& c : cases) {
        FakeCamera camera;
        camera.respond = [&c](QTcpSocket& socket, const QByteArray& request) {
            socket.write(FakeCamera::Http(request.contains("GetProfiles") ? kOneProfile : c.reply));
        };
        OnvifClient client(60000); // the replies, not the deadline, end the calls
        const OnvifClient::Handle login =
            client.Login(QUrl(camera.DeviceService()), QStringLiteral("admin"), kPassword);
        const auto uris =
            Await([&](OnvifClient::Result done) { client.GetStreamUri(login, done); });
        ASSERT_TRUE(uris) << c.name;
        EXPECT_EQ(*uris, c.uris) << c.name;
    }
}

// Elements count by namespace and name (or name alone when a camera writes none); every text
// taken is bounded, a longer one dropped whole.
TEST(OnvifReplies, ElementsOfAnotherNamespaceAndOversizedFieldsAreNotTaken)
{
    const QByteArray token64(64, 't');
    const QByteArray token65(65, 't');
    EXPECT_EQ(
        OnvifReplies::ProfileTokens(FakeCamera::Envelope(
            "<trt:GetProfilesResponse><x:Profiles xmlns:x=\"urn:other\" token=\"evil\"/>"
            "<trt:Profiles token=\"" +
            token65 + "\"/><trt:Profiles token=\"" + token64 + "\"/></trt:GetProfilesResponse>")),
        QStringList{QString::fromLatin1(token64)});

    const QByteArray longest = "rtsp://127.0.0.1/" + QByteArray(1024 - 17, 'a');
    EXPECT_EQ(OnvifReplies::StreamUri(StreamReply(longest)), QString::fromLatin1(longest));
    EXPECT_TRUE(OnvifReplies::StreamUri(StreamReply(longest + "a")).isEmpty());

    EXPECT_EQ(OnvifReplies::KindOf(FakeCamera::Envelope("<x:Fault xmlns:x=\"urn:other\"/>")),
              OnvifReplies::Kind::Answer);
    EXPECT_EQ(OnvifReplies::KindOf(FakeCamera::Envelope("<env:Fault/>")),
              OnvifReplies::Kind::Fault);
    EXPECT_EQ(OnvifReplies::KindOf("<a><b></a>"), OnvifReplies::Kind::Malformed);

    EXPECT_EQ(OnvifReplies::EncoderResolutions(FakeCamera::Envelope(
                  "<trt:Configurations><x:Resolution xmlns:x=\"urn:other\"><x:Width>9</x:Width>"
                  "<x:Height>9</x:Height></x:Resolution><tt:Resolution><tt:Width>4</tt:Width>"
                  "<tt:Height>3</tt:Height></tt:Resolution></trt:Configurations>")),
              (QJsonArray{QJsonObject{{"Resolution", QJsonObject{{"Width", 4}, {"Height", 3}}}}}));

    const std::vector<QJsonObject> matches = OnvifReplies::ProbeMatches(
        "<d:ProbeMatches xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\" "
        "xmlns:x=\"urn:other\"><x:XAddrs>http://127.0.0.66/onvif/device_service</x:XAddrs>"
        "<d:XAddrs>http://127.0.0.7/" +
        QByteArray(1024, 'a') +
        " http://127.0.0.7/onvif/device_service</d:XAddrs></d:ProbeMatches>");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].value("XAddrs").toArray(),
              QJsonArray{"http://127.0.0.7/onvif/device_service"});
}
