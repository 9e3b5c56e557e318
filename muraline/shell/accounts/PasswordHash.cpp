/*
 * Makes and checks stored password values with libsodium. Hash and Verify both start the library
 * through EnsureSodium and lower-case the password through Normalised, so the two must keep using
 * the same form or existing hashes stop matching. SetCost affects only later calls of Hash.
 */
#include "shell/accounts/PasswordHash.h"

#include <QByteArray>

#include <sodium.h>

namespace PasswordHash {
namespace {

const QLatin1String kHashMark("$argon2id$");

bool EnsureSodium()
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure. The static runs it once and keeps the outcome.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray Normalised(const QString& password)
{
    return password.toLower().toUtf8();
}

constexpr Cost kInteractive{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};

Cost g_cost = kInteractive;

} // namespace

Cost InteractiveCost()
{
    return kInteractive;
}

Cost MinimumCost()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

Cost CurrentCost()
{
    return g_cost;
}

void SetCost(Cost cost)
{
    g_cost = cost;
}

QString Hash(const QString& password)
{
    if (!EnsureSodium()) {
        return QString();
    }
    const QByteArray secret = Normalised(password);
    char out[crypto_pwhash_STRBYTES];
    // A fresh random salt goes into each result, so hashing one password twice gives different
    // texts; compare with Verify, not by equality.
    if (crypto_pwhash_str(out, secret.constData(), static_cast<unsigned long long>(secret.size()),
                          g_cost.passes, g_cost.memoryBytes) != 0) {
        return QString();
    }
    return QString::fromLatin1(out);
}

bool IsHashForm(const QString& stored)
{
    return stored.startsWith(kHashMark);
}

bool Verify(const QString& stored, const QString& typed)
{
    if (!EnsureSodium()) {
        return false;
    }
    const QByteArray secret = Normalised(typed);
    if (IsHashForm(stored)) {
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), secret.constData(),
                                        static_cast<unsigned long long>(secret.size())) == 0;
    }
    const QByteArray plain = Normalised(stored);
    // sodium_memcmp compares a fixed number of bytes, so the sizes must be equal first.
    return plain.size() == secret.size() && sodium_memcmp(plain.constData(), secret.constData(),
                                                          static_cast<size_t>(plain.size())) == 0;
}

} // namespace PasswordHash
