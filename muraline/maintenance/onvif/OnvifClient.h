#pragma once

#include "maintenance/onvif/UsernameToken.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>

class QNetworkAccessManager;

// A small client of the ONVIF calls the monitor-card dialog makes of a network camera: SOAP 1.2
// over HTTP to its device-service address, each request signed with a WS-Security UsernameToken
// (password digest). A login is a handle to the address and the credentials; nothing is asked of
// the camera until a call, and a refused login shows as a call giving nothing.
//
// A camera is outside input and may be hostile. Every call ends, whole, within its deadline
// however slowly the camera answers; a reply longer than kMaxReplyBytes is refused as soon as it
// says or shows so, and nothing of it is used; replies are parsed on a worker thread; a stream
// address is taken only when it is rtsp:// on the camera's own host. Results come back on this
// object's thread, after the call has returned, with none for a refusal, an error or a camera that
// did not answer in time; LastFailure tells which. Owner thread only.
class OnvifClient : public QObject
{
    Q_OBJECT

public:
    using Handle = int;
    // One array or none.
    using Result = std::function<void(std::optional<QJsonArray>)>;
    using TokenMaker = std::function<UsernameToken(const QString& user, const QString& password)>;

    // The longest reply taken; a camera's longest honest one (GetProfiles of five profiles) is a
    // few tens of kilobytes.
    static constexpr qint64 kMaxReplyBytes = 1 << 20;

    // Why a login's last call gave nothing.
    enum class Failure
    {
        None,
        Refused,        // a SOAP fault, an HTTP error, an unknown login or one ended meanwhile
        NoAnswer,       // the whole call did not end within its deadline
        TooLarge,       // a reply longer than kMaxReplyBytes
        Unreadable,     // a reply that is not well-formed XML
        NoCameraStream, // every stream address named was refused (see IsCameraStream)
    };

    // Each call ends within callDeadlineMs, from its start to its last reply.
    explicit OnvifClient(int callDeadlineMs = 8000, QObject* parent = nullptr);
    ~OnvifClient() override;

    Handle Login(const QUrl& deviceService, const QString& user, const QString& password);
    // Ends the login; calls still under way on it give nothing.
    void Logout(Handle login);

    // The stream addresses of the camera's media profiles (at most five), as texts.
    void GetStreamUri(Handle login, Result done);
    // The camera's encoder configurations (at most five), each {"Resolution": {"Width", "Height"}}.
    void GetVideoEncoderConfigurations(Handle login, Result done);

    // Why the login's last call gave nothing; None after one that gave its array, and for a
    // login unknown or ended.
    Failure LastFailure(Handle login) const;

    // The maker of the tokens; a fresh nonce and time by default.
    void SetTokenMaker(TokenMaker maker) { m_tokens = std::move(maker); }

    // What a reply gave once parsed: its texts (profile tokens, or one stream address) or its
    // array, or why it gave nothing.
    struct Reading
    {
        Failure failure = Failure::None;
        QStringList texts;
        QJsonArray array;
    };
    // Reads a well-formed reply that is no fault; runs on a worker thread.
    using Reader = std::function<Reading(const QByteArray& xml)>;

private:
    struct Credentials
    {
        QUrl address;
        QString user;
        QString password;
        Failure lastFailure = Failure::None;
    };
    struct Call
    {
        Handle login;
        QDeadlineTimer deadline;
    };

    // Posts the body to the login's address within the call's deadline and hands what read
    // makes of the reply to done.
    void Post(const Call& call, const QString& body, Reader read,
              std::function<void(Reading)> done);
    // Reads a reply on a worker thread; done runs here, and never after this object is gone.
    void Parse(const QByteArray& xml, Reader read, std::function<void(Reading)> done);
    // Asks the stream address of each profile token in turn; anyRefused notes an address refused
    // so far.
    void AskStreamUris(const Call& call, QStringList tokens, QJsonArray uris, bool anyRefused,
                       Result done);
    // Ends a call: its array, or none and the failure noted for the login.
    void Finish(Handle login, Failure failure, std::optional<QJsonArray> array, const Result& done);

    QNetworkAccessManager* m_network;
    int m_callDeadlineMs;
    TokenMaker m_tokens;
    std::map<Handle, Credentials> m_logins;
    Handle m_nextLogin = 1;
};
