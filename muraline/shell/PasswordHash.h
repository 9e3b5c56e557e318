#pragma once

#include <QString>

// Stored password values: salted Argon2id hashes (libsodium's crypto_pwhash_str text, which
// begins with "$argon2id$"), or plain text left by an earlier version. Passwords compare without
// regard to letter case, so the hash is taken over the lower-cased password.
namespace PasswordHash {

// The salted hash of password; empty when hashing failed (out of memory).
QString Hash(const QString& password);

// Whether stored is in hash form rather than a legacy plain value.
bool IsHashForm(const QString& stored);

// Whether typed matches stored, hashed or plain, without regard to letter case.
bool Verify(const QString& stored, const QString& typed);

} // namespace PasswordHash
