/*
 * Builds the login element of a SOAP request. The short MakeUsernameToken draws a nonce and takes
 * the time, the long one adds the digest for given values, and SecurityHeader writes the finished
 * token as XML. The receiver recomputes the digest from the nonce and time it is sent, so the
 * token carries the very values that were hashed.
 */
#include "maintenance/onvif/UsernameToken.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

QByteArray PasswordDigest(const QByteArray& nonce, const QString& created, const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The nonce is hashed as raw bytes, not in the Base64 form the header shows, and the order of
    // the three parts matters.
    hash.addData(nonce);
    hash.addData(created.toUtf8());
    hash.addData(password.toUtf8());
    return hash.result().toBase64();
}

UsernameToken MakeUsernameToken(const QString& user, const QString& password,
                                const QByteArray& nonce, const QString& created)
{
    return {user, nonce, created, PasswordDigest(nonce, created, password)};
}

UsernameToken MakeUsernameToken(const QString& user, const QString& password)
{
    QByteArray nonce(16, Qt::Uninitialized);
    for (char& byte : nonce) {
        byte = char(QRandomGenerator::system()->bounded(256));
    }
    const QString created =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
    return MakeUsernameToken(user, password, nonce, created);
}

QString SecurityHeader(const UsernameToken& token)
{
    // One arg call with four strings fills the places in a single pass, so a %2 inside the user
    // name is not replaced in turn. Base64 text needs no XML escaping.
    return QStringLiteral(
               "<wsse:Security s:mustUnderstand=\"1\" "
               "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/"
               "oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
               "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/"
               "oasis-200401-wss-wssecurity-utility-1.0.xsd\">"
               "<wsse:UsernameToken><wsse:Username>%1</wsse:Username>"
               "<wsse:Password Type=\"http://docs.oasis-open.org/wss/2004/01/"
               "oasis-200401-wss-username-token-profile-1.0#PasswordDigest\">%2</wsse:Password>"
               "<wsse:Nonce EncodingType=\"http://docs.oasis-open.org/wss/2004/01/"
               "oasis-200401-wss-soap-message-security-1.0#Base64Binary\">%3</wsse:Nonce>"
               "<wsu:Created>%4</wsu:Created></wsse:UsernameToken></wsse:Security>")
        .arg(token.user.toHtmlEscaped(), QString::fromLatin1(token.digest),
             QString::fromLatin1(token.nonce.toBase64()), token.created.toHtmlEscaped());
}
