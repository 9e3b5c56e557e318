#pragma once

#include <QString>

#include <cstddef>

// Stored password values: salted Argon2id hashes (libsodium's crypto_pwhash_str text, which
// begins with "$argon2id$"), or plain text left by an earlier version. Passwords compare without
// regard to letter case, so the hash is taken over the lower-cased password.
namespace PasswordHash {

// The work one hash takes: Argon2id's passes and memory. A stored hash names the cost it was made
// with, so it verifies whatever cost new hashes take.
struct Cost
{
    unsigned long long passes;
    std::size_t memoryBytes;
};

// libsodium's interactive level: what the program hashes with.
Cost InteractiveCost();

// libsodium's smallest cost, for tests that make many hashes.
Cost MinimumCost();

// The cost of new hashes; the interactive level until SetCost changes it. The program never
// changes it.
Cost CurrentCost();
void SetCost(Cost cost);

// The salted hash of password; empty when hashing failed (out of memory).
QString Hash(const QString& password);

// Whether stored is in hash form rather than a legacy plain value.
bool IsHashForm(const QString& stored);

// Whether typed matches stored, hashed or plain, without regard to letter case.
bool Verify(const QString& stored, const QString& typed);

} // namespace PasswordHash
