/*
 * Plays the camera's side of an HTTP conversation inside the test's own process. Accepted sockets
 * feed Read, which gathers bytes until a request is whole, records its body and then picks the
 * answer from the public settings. All of it runs from socket signals, so the test must keep an
 * event loop turning while it waits. The settings are read afresh for each request, so a test may
 * change them between calls.
 */
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <map>
#include <vector>

// A network camera on 127.0.0.1 that answers the SOAP requests the client posts: each request is
// recorded; one whose UsernameToken digest is not that of password (over the token's own nonce
// and time) gets a SOAP fault with HTTP 400; one that is gets the canned reply of its call. A
// silent camera reads and never answers; a camera given respond answers every request with it
// instead (a hostile one: whatever bytes, at whatever pace, it writes on the socket).
class FakeCamera
{
public:
    QString password;
    bool silent = false;
    // Gets the live socket and the request body without its HTTP header, and must write the whole
    // HTTP answer itself; Http and Envelope help with that.
    std::function<void(QTcpSocket& socket, const QByteArray& request)> respond;
    std::vector<QByteArray> requests;
    int disconnections = 0; // connections the client closed

    FakeCamera()
    {
        // Port 0 lets the system choose a free port, so several cameras can run side by side.
        // DeviceService reads the chosen port back, which is why listening comes first.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { Accept(); });
    }

    QString DeviceService() const
    {
        return QStringLiteral("http://127.0.0.1:%1/onvif/device_service")
            .arg(m_server.serverPort());
    }

    // A SOAP 1.2 envelope around body, with the media (trt) and schema (tt) prefixes declared.
    static QByteArray Envelope(const QByteArray& body) { return Wrap(body); }

    // An HTTP 200 answer carrying body.
    static QByteArray Http(const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=utf-8\r\n"
               "Content-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

private:
    void Accept()
    {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // The socket is also the context object, so the connection ends with it and the lambda
            // cannot run on a deleted socket.
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { Read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                ++disconnections;
                // Deleted later, because the socket is still emitting its signal here.
                socket->deleteLater();
            });
        }
    }

    void Read(QTcpSocket* socket)
    {
        // TCP may deliver a request in pieces, so each socket's bytes collect in its own buffer
        // across calls until a request is complete.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        // Header names are case-insensitive in HTTP; lowering them lets one search find any
        // spelling.
        const QByteArray header = buffer.left(headerEnd).toLower();
        const qsizetype lengthAt = header.indexOf("content-length:");
        // The 15 is the length of "content-length:". With the name at 20 and the line's end at 39,
        // mid(35, 4) takes " 512", which trims to 512. A request without the header counts as
        // having no body.
        const int length =
            lengthAt < 0 ? 0
                         : header.mid(lengthAt + 15, header.indexOf('\r', lengthAt) - lengthAt - 15)
                               .trimmed()
                               .toInt();
        // The 4 is the blank line's "\r\n\r\n". With the header ending at 200 and a length of 500,
        // 704 bytes must be there first.
        if (buffer.size() < headerEnd + 4 + length) {
            return;
        }
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        // Only this request is cut off; bytes that follow it stay in the buffer.
        buffer.remove(0, headerEnd + 4 + length);
        // Recorded before any answer is chosen, so silent, custom and refused requests are counted
        // too. The silent setting is tested first and wins over respond.
        requests.push_back(body);
        if (silent) {
            return;
        }
        if (respond) {
            respond(*socket, body);
            return;
        }
        // A body without a digest yields an empty text, which never equals the 28 characters of a
        // Base64 SHA-1, so it is refused like a wrong password.
        const bool accepted = Between(body, "PasswordDigest\">", "<") == Digest(body);
        const QByteArray reply = accepted ? ReplyTo(body) : Fault();
        socket->write((accepted ? QByteArray("HTTP/1.1 200 OK\r\n")
                                : QByteArray("HTTP/1.1 400 Bad Request\r\n")) +
                      "Content-Type: application/soap+xml; charset=utf-8\r\nContent-Length: " +
                      QByteArray::number(reply.size()) + "\r\n\r\n" + reply);
    }

    static QByteArray Between(const QByteArray& text, const QByteArray& open,
                              const QByteArray& close)
    {
        // Takes the text between the first open and the next close after it: in "<a>xy<", open
        // "<a>" is at 0 and close at 5, so mid(3, 2) gives "xy". If either is missing the result
        // is empty.
        const qsizetype from = text.indexOf(open);
        const qsizetype to = from < 0 ? -1 : text.indexOf(close, from + open.size());
        return to < 0 ? QByteArray() : text.mid(from + open.size(), to - from - open.size());
    }

    // The digest the camera expects: Base64(SHA-1(nonce + created + password)).
    QByteArray Digest(const QByteArray& body) const
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // The nonce is hashed as its decoded bytes, while the time goes in as the text sent;
        // hashing the Base64 text would give another digest.
        hash.addData(QByteArray::fromBase64(Between(body, "Base64Binary\">", "<")));
        hash.addData(Between(body, "<wsu:Created>", "<"));
        hash.addData(password.toUtf8());
        return hash.result().toBase64();
    }

    static QByteArray Wrap(const QByteArray& body)
    {
        return "<?xml version=\"1.0\"?><env:Envelope "
               "xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" "
               "xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\" "
               "xmlns:tt=\"http://www.onvif.org/ver10/schema\"><env:Body>" +
               body + "</env:Body></env:Envelope>";
    }

    static QByteArray Fault()
    {
        return Wrap("<env:Fault><env:Code><env:Value>env:Sender</env:Value><env:Subcode>"
                    "<env:Value>ter:NotAuthorized</env:Value></env:Subcode></env:Code>"
                    "</env:Fault>");
    }

    static QByteArray ReplyTo(const QByteArray& body)
    {
        // The call is recognised by text search, not by parsing. Any accepted request that matches
        // none of the three tests gets the two encoder resolutions.
        if (body.contains("GetProfiles")) {
            return Wrap("<trt:GetProfilesResponse><trt:Profiles token=\"main\" fixed=\"true\">"
                        "<tt:Name>main</tt:Name></trt:Profiles><trt:Profiles token=\"sub\">"
                        "<tt:Name>sub</tt:Name></trt:Profiles></trt:GetProfilesResponse>");
        }
        // The closing "<" makes the token match whole, so a token that merely starts with "main"
        // does not count.
        if (body.contains("<trt:ProfileToken>main<")) {
            return Wrap("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>"
                        "rtsp://127.0.0.1:8554/main</tt:Uri></trt:MediaUri>"
                        "</trt:GetStreamUriResponse>");
        }
        if (body.contains("<trt:ProfileToken>sub<")) {
            return Wrap("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>"
                        "rtsp://127.0.0.1:8554/sub</tt:Uri></trt:MediaUri>"
                        "</trt:GetStreamUriResponse>");
        }
        return Wrap("<trt:GetVideoEncoderConfigurationsResponse>"
                    "<trt:Configurations token=\"v0\"><tt:Resolution><tt:Width>1920</tt:Width>"
                    "<tt:Height>1080</tt:Height></tt:Resolution></trt:Configurations>"
                    "<trt:Configurations token=\"v1\"><tt:Resolution><tt:Width>640</tt:Width>"
                    "<tt:Height>360</tt:Height></tt:Resolution></trt:Configurations>"
                    "</trt:GetVideoEncoderConfigurationsResponse>");
    }

    QTcpServer m_server;
    std::map<QTcpSocket*, QByteArray> m_buffers;
};
