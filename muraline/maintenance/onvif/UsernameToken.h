#pragma once

#include <QByteArray>
#include <QString>

// The WS-Security UsernameToken with the password digest that a network camera takes as its
// login: Base64(SHA-1(nonce + created + password)), so that the password itself never travels.
struct UsernameToken
{
    QString user;
    QByteArray nonce;  // raw bytes; sent in Base64
    QString created;   // UTC, "yyyy-MM-ddThh:mm:ssZ"
    QByteArray digest; // Base64
};

// The digest of password for the nonce and creation time.
QByteArray PasswordDigest(const QByteArray& nonce, const QString& created, const QString& password);

// A token with a fresh random nonce of 16 bytes, created now.
UsernameToken MakeUsernameToken(const QString& user, const QString& password);
UsernameToken MakeUsernameToken(const QString& user, const QString& password,
                                const QByteArray& nonce, const QString& created);

// The SOAP header element that carries the token (user name escaped for XML).
QString SecurityHeader(const UsernameToken& token);
