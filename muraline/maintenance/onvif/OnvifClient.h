#pragma once

#include "maintenance/onvif/UsernameToken.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>

class QNetworkAccessManager;

// A small client of the ONVIF calls the monitor-card dialog makes of a network camera: SOAP 1.2
// over HTTP to its device-service address, each request signed with a WS-Security UsernameToken
// (password digest) and bounded in time. A login is a handle to the address and the credentials;
// nothing is asked of the camera until a call, and a refused login shows as a call giving
// nothing. Results come back on this object's thread, after the call has returned, with none for
// a refusal, an error or a camera that did not answer in time. Owner thread only.
class OnvifClient : public QObject
{
    Q_OBJECT

public:
    using Handle = int;
    // One array or none.
    using Result = std::function<void(std::optional<QJsonArray>)>;
    using TokenMaker = std::function<UsernameToken(const QString& user, const QString& password)>;

    explicit OnvifClient(int timeoutMs = 3000, QObject* parent = nullptr);
    ~OnvifClient() override;

    Handle Login(const QUrl& deviceService, const QString& user, const QString& password);
    // Ends the login; calls still under way on it give nothing.
    void Logout(Handle login);

    // The stream addresses of the camera's media profiles (at most five), as texts.
    void GetStreamUri(Handle login, Result done);
    // The camera's encoder configurations (at most five), each {"Resolution": {"Width", "Height"}}.
    void GetVideoEncoderConfigurations(Handle login, Result done);

    // The maker of the tokens; a fresh nonce and time by default.
    void SetTokenMaker(TokenMaker maker) { m_tokens = std::move(maker); }

private:
    struct Credentials
    {
        QUrl address;
        QString user;
        QString password;
    };

    // Posts the body to the login's address; reply gets the reply's XML, or none.
    void Post(Handle login, const QString& body,
              std::function<void(std::optional<QByteArray>)> reply);
    void AskStreamUris(Handle login, QStringList tokens, QJsonArray uris, Result done);

    QNetworkAccessManager* m_network;
    int m_timeoutMs;
    TokenMaker m_tokens;
    std::map<Handle, Credentials> m_logins;
    Handle m_nextLogin = 1;
};
