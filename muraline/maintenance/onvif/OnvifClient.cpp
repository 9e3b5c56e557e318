/*
 * Asks network cameras for their stream addresses and encoder resolutions over SOAP, without
 * blocking the owner's thread. Each public query makes a Call, a login handle with one deadline,
 * and passes it to Post, which sends the request and gathers the reply under a size limit. Parse
 * then reads the XML on a pool thread and brings the Reading back to this object's thread. Finish
 * closes the query by noting the failure and calling the caller's function. Logins are looked up
 * again by handle at each stage, since one may end while a reply is under way.
 */
#include "maintenance/onvif/OnvifClient.h"

#include "maintenance/onvif/OnvifReplies.h"
#include "maintenance/onvif/StreamAddress.h"

#include <QFuture>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcClient, "muraline.maintenance.camera")

const QString kMedia = QStringLiteral("xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\"");

// What the network layer holds of a reply before it is handed over: kept small, so that a reply
// too long is seen as such while little of it has been taken in.
constexpr qint64 kReadBuffer = 64 * 1024;

// Both parts are put in by a single arg call, so a percent sign followed by a digit inside the
// header or body is not taken for a placeholder. The parts must already be valid XML, as nothing
// is escaped here.
QByteArray Envelope(const QString& header, const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<s:Header>%1</s:Header><s:Body>%2</s:Body></s:Envelope>")
        .arg(header, body)
        .toUtf8();
}

// A reply as it arrives: its bytes so far, and why it was ended when it was.
struct Arriving
{
    QByteArray body;
    OnvifClient::Failure failure = OnvifClient::Failure::None;
};

} // namespace

OnvifClient::OnvifClient(int callDeadlineMs, QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_callDeadlineMs(callDeadlineMs),
      m_tokens([](const QString& user, const QString& password) {
          return MakeUsernameToken(user, password);
      })
{}

OnvifClient::~OnvifClient() = default;

// Sends nothing, so wrong credentials show only at the first query. Handles count up from 1 and
// are not given out again after Logout, so a late reply cannot be credited to a newer login.
OnvifClient::Handle OnvifClient::Login(const QUrl& deviceService, const QString& user,
                                       const QString& password)
{
    const Handle login = m_nextLogin++;
    m_logins[login] = {deviceService, user, password};
    return login;
}

void OnvifClient::Logout(Handle login)
{
    m_logins.erase(login);
}

OnvifClient::Failure OnvifClient::LastFailure(Handle login) const
{
    const auto found = m_logins.find(login);
    return found == m_logins.end() ? Failure::None : found->second.lastFailure;
}

// Calls done later from the event loop in every case, also when nothing can be sent, so callers
// need not expect it to run before Post returns.
void OnvifClient::Post(const Call& call, const QString& body, Reader read,
                       std::function<void(Reading)> done)
{
    const auto found = m_logins.find(call.login);
    if (found == m_logins.end() || !found->second.address.isValid() || call.deadline.hasExpired()) {
        // A known login with a valid address can only be here because its time ran out, which
        // counts as no answer; an unknown login or an invalid address counts as refused.
        const Failure failure = found != m_logins.end() && found->second.address.isValid()
                                    ? Failure::NoAnswer
                                    : Failure::Refused;
        QTimer::singleShot(0, this, [failure, done = std::move(done)] { done({failure, {}, {}}); });
        return;
    }
    const Credentials& credentials = found->second;
    QNetworkRequest request(credentials.address);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/soap+xml; charset=utf-8"));
    // A camera answers where it was asked; a redirect is no answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Made anew for each request, because a token carries its own nonce and time.
    const UsernameToken token = m_tokens(credentials.user, credentials.password);
    QNetworkReply* reply = m_network->post(request, Envelope(SecurityHeader(token), body));
    reply->setReadBufferSize(kReadBuffer);
    // Shared by the handlers below, which outlive this function; it goes when the last of them is
    // destroyed with the reply.
    auto arriving = std::make_shared<Arriving>();
    const auto end = [reply, arriving](Failure failure) {
        // Set before the abort, because aborting emits finished and its handler reads the reason
        // from here.
        arriving->failure = failure;
        reply->abort();
    };
    // Taken in as it arrives, and ended as soon as it is longer than a reply may be.
    const auto take = [reply, arriving, end] {
        // Reads at most one byte beyond the limit, enough to tell a reply that is too long from
        // one that just fits. With 1048000 bytes held, at most 577 more are taken of the 1048576
        // allowed.
        arriving->body += reply->read(kMaxReplyBytes + 1 - arriving->body.size());
        if (arriving->body.size() > kMaxReplyBytes) {
            end(Failure::TooLarge);
        }
    };
    // A child of the reply, so it is deleted with it and cannot fire for a reply that is gone.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [end] { end(Failure::NoAnswer); });
    // At least 1 ms, as the remaining time may have reached zero since the check at the top.
    deadline->start(std::max<qint64>(1, call.deadline.remainingTime()));
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, end] {
        // Refuses by the announced length before the body is read. A reply without that header
        // yields 0 here and is caught by the count in take instead.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxReplyBytes) {
            end(Failure::TooLarge);
        }
    });
    connect(reply, &QNetworkReply::readyRead, reply, [arriving, take] {
        if (arriving->failure == Failure::None) {
            take();
        }
    });
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, arriving, take, login = call.login, read = std::move(read),
         done = std::move(done)]() mutable {
            reply->deleteLater();
            // Fetches what is still buffered after the last readyRead. This may itself find the
            // reply too long, which is why the failure is tested again below.
            if (arriving->failure == Failure::None && reply->error() == QNetworkReply::NoError) {
                take();
            }
            // A login ended while the reply was under way counts as refused, even if the reply
            // itself was good.
            if (arriving->failure == Failure::None &&
                (reply->error() != QNetworkReply::NoError || m_logins.count(login) == 0)) {
                arriving->failure = Failure::Refused;
            }
            if (arriving->failure != Failure::None) {
                qCWarning(lcClient) << "camera reply from" << reply->url().host()
                                    << "refused:" << int(arriving->failure) << "after"
                                    << arriving->body.size() << "bytes;" << reply->errorString();
                // Handed over once the abort that may have brought us here has closed the
                // connection: a modal box shown by done must not keep it taking in data.
                QMetaObject::invokeMethod(
                    this,
                    [failure = arriving->failure, done = std::move(done)] {
                        done({failure, {}, {}});
                    },
                    Qt::QueuedConnection);
                return;
            }
            Parse(arriving->body, std::move(read), std::move(done));
        });
}

void OnvifClient::Parse(const QByteArray& xml, Reader read, std::function<void(Reading)> done)
{
    // A QPromise can only be moved, so a shared pointer lets the pool's job hold it.
    auto promise = std::make_shared<QPromise<Reading>>();
    QFuture<Reading> reading = promise->future();
    promise->start();
    // With this object as context the continuation runs on its thread, and is dropped if the
    // object is gone by then.
    reading.then(this, [done = std::move(done)](const Reading& result) { done(result); });
    QThreadPool::globalInstance()->start([promise, xml, read = std::move(read)] {
        switch (OnvifReplies::KindOf(xml)) {
        case OnvifReplies::Kind::Fault:
            promise->addResult(Reading{Failure::Refused, {}, {}});
            break;
        case OnvifReplies::Kind::Malformed:
            promise->addResult(Reading{Failure::Unreadable, {}, {}});
            break;
        case OnvifReplies::Kind::Answer:
            // The reader runs on the pool thread, so it must work from the XML and its own
            // captured copies and not touch m_logins.
            promise->addResult(read(xml));
            break;
        }
        promise->finish();
    });
}

// The failure is stored before done runs, so done may call LastFailure at once. An array that is
// merely empty is still a success: a camera without profiles gives an empty list, not none.
void OnvifClient::Finish(Handle login, Failure failure, std::optional<QJsonArray> array,
                         const Result& done)
{
    if (const auto found = m_logins.find(login); found != m_logins.end()) {
        found->second.lastFailure = failure;
    }
    done(failure == Failure::None ? std::move(array) : std::nullopt);
}

void OnvifClient::GetStreamUri(Handle login, Result done)
{
    // One deadline covers the profile request and all stream requests after it: if the profiles
    // take 3000 of 8000 ms, 5000 remain for every address together.
    const Call call{login, QDeadlineTimer(m_callDeadlineMs)};
    Post(
        call, QStringLiteral("<trt:GetProfiles %1/>").arg(kMedia),
        [](const QByteArray& xml) {
            return Reading{Failure::None, OnvifReplies::ProfileTokens(xml), {}};
        },
        [this, call, done = std::move(done)](const Reading& profiles) {
            if (profiles.failure != Failure::None) {
                Finish(call.login, profiles.failure, std::nullopt, done);
                return;
            }
            AskStreamUris(call, profiles.texts, {}, false, done);
        });
}

// Handles one token per round and calls itself from the reply's handler, so the requests go out
// one after another. What was gathered so far travels in the parameters, which lets several
// queries run side by side without shared state.
void OnvifClient::AskStreamUris(const Call& call, QStringList tokens, QJsonArray uris,
                                bool anyRefused, Result done)
{
    if (tokens.isEmpty()) {
        // Fails only if addresses were refused and none was accepted: of two profiles with one
        // refused, the other is still listed and the query succeeds.
        const bool noneOfItsOwn = anyRefused && uris.isEmpty();
        Finish(call.login, noneOfItsOwn ? Failure::NoCameraStream : Failure::None, uris, done);
        return;
    }
    const auto found = m_logins.find(call.login);
    // Copied here because the reader compares against it on a worker thread, where the login may
    // already have ended.
    const QUrl camera = found == m_logins.end() ? QUrl() : found->second.address;
    const QString token = tokens.takeFirst();
    const QString body =
        QStringLiteral("<trt:GetStreamUri %1><trt:StreamSetup>"
                       "<tt:Stream xmlns:tt=\"http://www.onvif.org/ver10/schema\">RTP-Unicast"
                       "</tt:Stream><tt:Transport xmlns:tt=\"http://www.onvif.org/ver10/schema\">"
                       "<tt:Protocol>RTSP</tt:Protocol></tt:Transport></trt:StreamSetup>"
                       "<trt:ProfileToken>%2</trt:ProfileToken></trt:GetStreamUri>")
            .arg(kMedia, token.toHtmlEscaped());
    const auto read = [camera](const QByteArray& xml) {
        const QString uri = OnvifReplies::StreamUri(xml);
        if (uri.isEmpty()) {
            // No failure and no text: the profile is passed over and the next one is asked.
            return Reading{};
        }
        if (!IsCameraStream(uri, camera)) {
            return Reading{Failure::NoCameraStream, {}, {}};
        }
        return Reading{Failure::None, {uri}, {}};
    };
    Post(call, body, read,
         [this, call, host = camera.host(), tokens, uris, anyRefused,
          done](const Reading& stream) mutable {
             const bool refused = stream.failure == Failure::NoCameraStream;
             if (refused) {
                 qCWarning(lcClient) << "a stream address of the camera" << host
                                     << "is not rtsp:// on its own host; it is not listed";
             } else if (stream.failure != Failure::None) {
                 // Any other failure ends the whole query, and the addresses already gathered are
                 // dropped.
                 Finish(call.login, stream.failure, std::nullopt, done);
                 return;
             }
             for (const QString& uri : stream.texts) {
                 uris.append(uri);
             }
             AskStreamUris(call, tokens, uris, anyRefused || refused, done);
         });
}

// Needs a single request, so its reply goes straight to Finish.
void OnvifClient::GetVideoEncoderConfigurations(Handle login, Result done)
{
    const Call call{login, QDeadlineTimer(m_callDeadlineMs)};
    Post(
        call, QStringLiteral("<trt:GetVideoEncoderConfigurations %1/>").arg(kMedia),
        [](const QByteArray& xml) {
            return Reading{Failure::None, {}, OnvifReplies::EncoderResolutions(xml)};
        },
        [this, login, done = std::move(done)](const Reading& configurations) {
            Finish(login, configurations.failure, configurations.array, done);
        });
}
