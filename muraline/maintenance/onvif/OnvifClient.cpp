#include "maintenance/onvif/OnvifClient.h"

#include "maintenance/onvif/OnvifReplies.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

const QString kMedia = QStringLiteral("xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\"");

QByteArray Envelope(const QString& header, const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<s:Header>%1</s:Header><s:Body>%2</s:Body></s:Envelope>")
        .arg(header, body)
        .toUtf8();
}

} // namespace

OnvifClient::OnvifClient(int timeoutMs, QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_timeoutMs(timeoutMs),
      m_tokens([](const QString& user, const QString& password) {
          return MakeUsernameToken(user, password);
      })
{}

OnvifClient::~OnvifClient() = default;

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

void OnvifClient::Post(Handle login, const QString& body,
                       std::function<void(std::optional<QByteArray>)> reply)
{
    const auto found = m_logins.find(login);
    if (found == m_logins.end() || !found->second.address.isValid()) {
        QTimer::singleShot(0, this, [reply = std::move(reply)] { reply(std::nullopt); });
        return;
    }
    const Credentials& credentials = found->second;
    QNetworkRequest request(credentials.address);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/soap+xml; charset=utf-8"));
    request.setTransferTimeout(m_timeoutMs);
    const UsernameToken token = m_tokens(credentials.user, credentials.password);
    QNetworkReply* answer = m_network->post(request, Envelope(SecurityHeader(token), body));
    connect(answer, &QNetworkReply::finished, this,
            [this, answer, login, reply = std::move(reply)] {
                answer->deleteLater();
                const QByteArray xml = answer->readAll();
                const bool answered = answer->error() == QNetworkReply::NoError &&
                                      m_logins.count(login) == 1 && !OnvifReplies::IsFault(xml);
                reply(answered ? std::optional<QByteArray>(xml) : std::nullopt);
            });
}

void OnvifClient::GetStreamUri(Handle login, Result done)
{
    Post(login, QStringLiteral("<trt:GetProfiles %1/>").arg(kMedia),
         [this, login, done = std::move(done)](std::optional<QByteArray> xml) {
             if (!xml) {
                 done(std::nullopt);
                 return;
             }
             AskStreamUris(login, OnvifReplies::ProfileTokens(*xml), {}, done);
         });
}

void OnvifClient::AskStreamUris(Handle login, QStringList tokens, QJsonArray uris, Result done)
{
    if (tokens.isEmpty()) {
        done(uris);
        return;
    }
    const QString token = tokens.takeFirst();
    const QString body =
        QStringLiteral("<trt:GetStreamUri %1><trt:StreamSetup>"
                       "<tt:Stream xmlns:tt=\"http://www.onvif.org/ver10/schema\">RTP-Unicast"
                       "</tt:Stream><tt:Transport xmlns:tt=\"http://www.onvif.org/ver10/schema\">"
                       "<tt:Protocol>RTSP</tt:Protocol></tt:Transport></trt:StreamSetup>"
                       "<trt:ProfileToken>%2</trt:ProfileToken></trt:GetStreamUri>")
            .arg(kMedia, token.toHtmlEscaped());
    Post(login, body, [this, login, tokens, uris, done](std::optional<QByteArray> xml) mutable {
        if (!xml) {
            done(std::nullopt);
            return;
        }
        const QString uri = OnvifReplies::StreamUri(*xml);
        if (!uri.isEmpty()) {
            uris.append(uri);
        }
        AskStreamUris(login, tokens, uris, done);
    });
}

void OnvifClient::GetVideoEncoderConfigurations(Handle login, Result done)
{
    Post(login, QStringLiteral("<trt:GetVideoEncoderConfigurations %1/>").arg(kMedia),
         [done = std::move(done)](std::optional<QByteArray> xml) {
             done(xml ? std::optional<QJsonArray>(OnvifReplies::EncoderResolutions(*xml))
                      : std::nullopt);
         });
}
