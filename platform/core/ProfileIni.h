#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// INI files read and written key by key, with the rules of the Windows private-profile calls that
// the console's files were written under:
// - section and key names compare without regard to letter case; the first match counts;
// - values come back with surrounding blanks removed, and one pair of matching surrounding quotes
//   (single or double) removed;
// - a missing file, section or key gives the caller's default;
// - a result is cut to (bufferChars - 1) characters when the caller names a buffer size, as a
//   Windows caller's fixed buffer would cut it;
// - integers follow the profile-integer rules (see GetInt).
//
// Files are read as UTF-8 (with or without byte-order mark) or as UTF-16 with its mark, and are
// written back in the encoding they were read in; a new file is UTF-8 without mark. In UTF-8 a
// damaged sequence (a file cut in the middle of a character) reads as one U+FFFD and garbles
// nothing else. An unmarked file whose valid multi-byte characters do not outnumber its damaged
// sequences is no UTF-8 but a single-byte legacy file and is read as Latin-1. Rewriting a key
// gives back every line it did not change byte for byte, damaged or not.
//
// A file is parsed once and cached by path, size and modification time. Every write replaces the
// file atomically (see FileReplace): a failed or interrupted write leaves the previous file intact
// and, after the next write of that file, no temporary copy. All functions are thread-safe.
namespace ProfileIni {

// The buffer of MAX_PATH characters most callers read into: results of up to 259 characters.
inline constexpr int kMaxPathBuffer = 260;

// Value of key in section, or defaultValue. bufferChars <= 0 means no cut.
QString GetString(const QString& path, const QString& section, const QString& key,
                  const QString& defaultValue = QString(), int bufferChars = 0);

// Profile-integer rules: a missing key or an empty value gives defaultValue; otherwise optional
// blanks, an optional sign, an optional base prefix (0x hexadecimal, 0o octal, 0b binary), then the
// longest run of digits of that base ("12abc" is 12, "abc" is 0); the value wraps to 32 bits.
int GetInt(const QString& path, const QString& section, const QString& key, int defaultValue);

// Names of all sections, and of all keys of one section, in file order.
QStringList SectionNames(const QString& path);
QStringList KeyNames(const QString& path, const QString& section);

// One section of a file as it stood when it was read: its keys with the values GetString and
// GetInt would give, taken with one look at the file instead of one per key (a scene section
// holds tens of thousands of keys). A missing file or section reads as an empty section.
struct SectionData;

class SectionValues
{
public:
    QString GetString(const QString& key, const QString& defaultValue = QString(),
                      int bufferChars = 0) const;
    int GetInt(const QString& key, int defaultValue) const;
    bool Contains(const QString& key) const;
    // The key names in file order, once each in their first spelling.
    QStringList KeyNames() const;

private:
    friend SectionValues ReadSection(const QString& path, const QString& section);

    // The section's lines and key index as read, shared with the cache until it changes them.
    std::shared_ptr<const SectionData> m_data;
};

// Reads one whole section; reads inside a batch see its writes.
SectionValues ReadSection(const QString& path, const QString& section);

// Sets key in section to value, creating the file, the section (at the end of the file) and the
// key (at the end of its section) as needed. Returns false when the file cannot be written.
bool WriteString(const QString& path, const QString& section, const QString& key,
                 const QString& value);
bool WriteInt(const QString& path, const QString& section, const QString& key, int value);

// The Windows call's "null value": removes the key. Removing what is not there succeeds.
bool DeleteKey(const QString& path, const QString& section, const QString& key);

// The Windows call's "null key": removes the section with all its keys.
bool DeleteSection(const QString& path, const QString& section);

// Every later write of path leaves the file readable and writable by its owner only (0600), a
// new file as much as an old one that had wider rights: for files that hold secrets.
void KeepOwnerOnly(const QString& path);

// Forgets every cached file, for callers that changed files behind this layer's back.
void ClearCache();

// Groups the writes of the current thread so that each touched file is replaced once, when the
// outermost batch ends, instead of once per key. Reads inside the batch see its writes.
class Batch
{
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Writes the files changed so far; true when every replacement succeeded. Called by the
    // destructor of the outermost batch, whose result is then lost: call it to learn the outcome.
    bool Commit();
};

} // namespace ProfileIni
