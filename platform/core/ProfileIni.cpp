#include "ProfileIni.h"

#include "FileReplace.h"
#include "Utf8Repair.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringBuilder>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ProfileIni {
namespace {

enum class Codec
{
    Utf8,
    Utf16LE,
    Utf16BE,
    Latin1,
};

struct Line
{
    QString text;
    // "\n" or "\r\n"; empty only for a last line that had no break, so untouched lines keep
    // their exact bytes.
    QString ending;
    // The bytes of text as read, kept only where reading lost some (damaged UTF-8) so that the
    // line is written back as it was; null once text changes.
    QByteArray raw;
};

// Names are looked up by their folded spelling as a view, so that a lookup allocates nothing.
struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(QStringView name) const noexcept
    {
        return std::hash<std::u16string_view>()(
            std::u16string_view(name.utf16(), std::size_t(name.size())));
    }
};
struct NameEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};
// Case-folded name -> index of its first occurrence.
using NameIndex = std::unordered_map<QString, qsizetype, NameHash, NameEqual>;

// A name case-folded as Windows compares profile names. Names are nearly always ASCII, which folds
// here on the stack; anything else goes through Qt's full case folding.
class FoldedName
{
public:
    explicit FoldedName(QStringView name)
    {
        const bool ascii =
            std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii) {
            m_folded = name.toString().toCaseFolded();
            m_view = m_folded;
            return;
        }
        m_ascii.resize(name.size());
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name[i].unicode();
            m_ascii[i] = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
        }
        m_view = QStringView(m_ascii.data(), m_ascii.size());
    }
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;

    QStringView View() const { return m_view; }

private:
    QVarLengthArray<char16_t, 64> m_ascii;
    QString m_folded;
    QStringView m_view;
};

struct Section
{
    Line header;
    QString name;
    QList<Line> body;
    // Case-folded key -> index in body of its first line. Appends keep it current; removals
    // invalidate it and the next lookup rebuilds it, so a batch of writes never rescans. Shared
    // with the SectionValues read from the section, and copied before a change while they hold it.
    std::shared_ptr<NameIndex> keyIndex = std::make_shared<NameIndex>();
    qsizetype lastKeyLine = -1;
    bool indexValid = false;
};

struct Document
{
    Codec codec = Codec::Utf8;
    // Byte-order mark as found, written back before the first line.
    QByteArray bom;
    // The odd last byte of a truncated UTF-16 file, which no character can hold.
    QByteArray strayTail;
    QString newline = QStringLiteral("\n");
    QList<Line> preamble;
    QList<Section> sections;
    // Case-folded name -> index of the first section of that name.
    NameIndex sectionIndex;
};

struct Stamp
{
    qint64 size = -1;
    qint64 modified = 0;
    bool operator==(const Stamp&) const = default;
};

struct CacheEntry
{
    Document doc;
    Stamp stamp;
    // Changed by a batch and not yet written: the document is newer than the file, so the file's
    // stamp is not consulted until the batch commits it.
    bool dirty = false;
};

// Batched changes live in the shared cache rather than per thread, so that one copy of each file
// exists; other threads therefore read a batch's values before they reach the disk.
struct Cache
{
    std::mutex mutex;
    std::unordered_map<QString, CacheEntry> entries;
    // The files that only their owner may read or write (see KeepOwnerOnly).
    QSet<QString> ownerOnly;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

thread_local int t_batchDepth = 0;
thread_local QSet<QString> t_dirtyPaths;
// The paths resolved in the current batch: a scene save writes thousands of keys into one file,
// and resolving its path for each of them costs more than the writes themselves.
thread_local QHash<QString, QString> t_batchPaths;
// The path the current batch marked dirty last.
thread_local QString t_lastDirtyPath;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

QString TrimmedEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
        --end;
    }
    return end == text.size() ? text : text.left(end);
}

QStringView Unquoted(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.sliced(1, value.size() - 2);
    }
    return value;
}

// Where the name's first occurrence lies in index, or -1.
qsizetype Lookup(const NameIndex& index, QStringView name)
{
    const FoldedName folded(name);
    const auto found = index.find(folded.View());
    return found == index.end() ? -1 : found->second;
}

// Records at for the name unless the name is there already.
void AddFirst(NameIndex& index, QStringView name, qsizetype at)
{
    const FoldedName folded(name);
    if (index.find(folded.View()) == index.end()) {
        index.emplace(folded.View().toString(), at);
    }
}

// The section's key index, copied first while a SectionValues still reads it.
NameIndex& WritableKeyIndex(Section& section)
{
    if (section.keyIndex.use_count() > 1) {
        section.keyIndex = std::make_shared<NameIndex>(*section.keyIndex);
    }
    return *section.keyIndex;
}

// The name as given when trimming changes nothing, so that the common case copies nothing.
QString TrimmedName(const QString& name)
{
    const QStringView trimmed = Trimmed(name);
    return trimmed.size() == name.size() ? name : trimmed.toString();
}

std::optional<QString> HeaderName(QStringView text)
{
    const QStringView trimmed = Trimmed(text);
    if (!trimmed.startsWith(u'[')) {
        return std::nullopt;
    }
    QStringView inside = trimmed.sliced(1);
    const qsizetype close = inside.indexOf(u']');
    if (close >= 0) {
        inside = inside.first(close);
    }
    return Trimmed(inside).toString();
}

// A key line is any non-comment line holding '='; everything else in a section is kept but
// invisible to lookups.
bool ParseKeyLine(QStringView text, QStringView* key, QStringView* value)
{
    const QStringView trimmed = Trimmed(text);
    if (trimmed.startsWith(u';')) {
        return false;
    }
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0) {
        return false;
    }
    *key = Trimmed(trimmed.first(equals));
    if (value != nullptr) {
        *value = Trimmed(trimmed.sliced(equals + 1));
    }
    return true;
}

const QString kLineFeed = QStringLiteral("\n");
const QString kCrLf = QStringLiteral("\r\n");

// Calls add(line, ending) for each line of text, the line without its break; the ending is "\n",
// "\r\n", or empty for a last line without a break.
template <typename Text, typename Add>
void ForEachLine(const Text& text, Add&& add)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype lineFeed = text.indexOf('\n', pos);
        if (lineFeed < 0) {
            add(text.sliced(pos), QString());
            return;
        }
        const bool crlf = lineFeed > pos && text[lineFeed - 1] == '\r';
        add(text.sliced(pos, lineFeed - pos - (crlf ? 1 : 0)), crlf ? kCrLf : kLineFeed);
        pos = lineFeed + 1;
    }
}

// The caller has already taken off the file's own mark; a second one is text to keep.
QStringDecoder Decoder(QStringConverter::Encoding encoding)
{
    return QStringDecoder(encoding, QStringConverter::Flag::ConvertInitialBom |
                                        QStringConverter::Flag::Stateless);
}

// An unmarked file is UTF-8 when it is valid UTF-8, or when its valid multi-byte characters
// outnumber its damaged sequences: a UTF-8 file cut in the middle of a character stays UTF-8. A
// file of another single-byte or legacy encoding has high bytes that seldom form valid UTF-8 and
// is read as Latin-1, which keeps every byte. A UTF-8 mark settles it.
Codec ByteCodec(QByteArrayView payload, bool marked)
{
    if (marked || payload.isValidUtf8()) {
        return Codec::Utf8;
    }
    const Utf8Repair::Census census = Utf8Repair::Count(payload);
    return census.multiByte > census.damaged ? Codec::Utf8 : Codec::Latin1;
}

// The file's lines, its encoding and its mark. The lines of a UTF-8 file with damaged sequences
// read those as U+FFFD and keep their bytes.
QList<Line> ReadLines(const QByteArray& bytes, Document& doc)
{
    QList<Line> lines;
    const bool utf16le = bytes.startsWith("\xFF\xFE");
    if (utf16le || bytes.startsWith("\xFE\xFF")) {
        doc.codec = utf16le ? Codec::Utf16LE : Codec::Utf16BE;
        doc.bom = bytes.first(2);
        QByteArray payload = bytes.sliced(2);
        if (payload.size() % 2 != 0) {
            doc.strayTail = payload.last(1);
            payload.chop(1);
        }
        QStringDecoder decoder =
            Decoder(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString text = decoder.decode(payload);
        ForEachLine(text, [&lines](const QString& line, const QString& ending) {
            lines.append(Line{line, ending, QByteArray()});
        });
        return lines;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.bom = bytes.first(3);
    }
    const QByteArrayView payload = QByteArrayView(bytes).sliced(doc.bom.size());
    doc.codec = ByteCodec(payload, !doc.bom.isEmpty());
    QStringDecoder decoder = Decoder(QStringConverter::Utf8);
    ForEachLine(payload, [&](QByteArrayView line, const QString& ending) {
        if (doc.codec == Codec::Latin1) {
            lines.append(Line{QString::fromLatin1(line), ending, QByteArray()});
        } else if (line.isValidUtf8()) {
            lines.append(Line{decoder.decode(line), ending, QByteArray()});
        } else {
            lines.append(Line{Utf8Repair::Decode(line), ending, line.toByteArray()});
        }
    });
    return lines;
}

void RebuildSectionIndex(Document& doc)
{
    doc.sectionIndex.clear();
    for (qsizetype i = 0; i < doc.sections.size(); ++i) {
        AddFirst(doc.sectionIndex, doc.sections[i].name, i);
    }
}

Document Parse(const QByteArray& bytes)
{
    Document doc;
    QList<Line> lines = ReadLines(bytes, doc);
    bool newlineChosen = false;
    for (Line& line : lines) {
        if (!newlineChosen && !line.ending.isEmpty()) {
            doc.newline = line.ending;
            newlineChosen = true;
        }
        if (std::optional<QString> name = HeaderName(line.text)) {
            Section section;
            section.header = std::move(line);
            section.name = std::move(*name);
            doc.sections.append(std::move(section));
        } else if (doc.sections.isEmpty()) {
            doc.preamble.append(std::move(line));
        } else {
            doc.sections.back().body.append(std::move(line));
        }
    }
    RebuildSectionIndex(doc);
    return doc;
}

QByteArray Serialize(const Document& doc)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    switch (doc.codec) {
    case Codec::Utf8:
        encoding = QStringConverter::Utf8;
        break;
    case Codec::Utf16LE:
        encoding = QStringConverter::Utf16LE;
        break;
    case Codec::Utf16BE:
        encoding = QStringConverter::Utf16BE;
        break;
    case Codec::Latin1:
        // Characters beyond Latin-1 become '?', as a Windows ANSI write of them would.
        encoding = QStringConverter::Latin1;
        break;
    }
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    QByteArray bytes = doc.bom;
    // Text is encoded in runs between the lines that go back as they were read.
    QString run;
    const auto add = [&](const Line& line) {
        if (line.raw.isNull()) {
            run += line.text;
        } else {
            bytes += encoder.encode(run);
            run.clear();
            bytes += line.raw;
        }
        run += line.ending;
    };
    for (const Line& line : doc.preamble) {
        add(line);
    }
    for (const Section& section : doc.sections) {
        add(section.header);
        for (const Line& line : section.body) {
            add(line);
        }
    }
    bytes += encoder.encode(run);
    return bytes + doc.strayTail;
}

void EnsureKeyIndex(Section& section)
{
    if (section.indexValid) {
        return;
    }
    NameIndex& index = WritableKeyIndex(section);
    index.clear();
    section.lastKeyLine = -1;
    for (qsizetype i = 0; i < section.body.size(); ++i) {
        QStringView key;
        if (ParseKeyLine(section.body[i].text, &key, nullptr)) {
            AddFirst(index, key, i);
            section.lastKeyLine = i;
        }
    }
    section.indexValid = true;
}

Section* FindSection(Document& doc, const QString& name)
{
    const qsizetype index = Lookup(doc.sectionIndex, name);
    return index < 0 ? nullptr : &doc.sections[index];
}

qsizetype FindKeyLine(Section& section, QStringView key)
{
    EnsureKeyIndex(section);
    return Lookup(*section.keyIndex, key);
}

std::optional<QString> Value(Document& doc, const QString& sectionName, const QString& key)
{
    Section* section = FindSection(doc, sectionName);
    if (section == nullptr) {
        return std::nullopt;
    }
    const qsizetype line = FindKeyLine(*section, key);
    if (line < 0) {
        return std::nullopt;
    }
    QStringView name;
    QStringView value;
    ParseKeyLine(section->body[line].text, &name, &value);
    return Unquoted(value).toString();
}

// Only the last line of a file can lack a break; anything placed after it needs one.
void Terminate(Line& line, const Document& doc)
{
    if (line.ending.isEmpty()) {
        line.ending = doc.newline;
    }
}

void AppendSection(Document& doc, const QString& name)
{
    if (!doc.sections.isEmpty()) {
        Section& last = doc.sections.back();
        Terminate(last.body.isEmpty() ? last.header : last.body.back(), doc);
    } else if (!doc.preamble.isEmpty()) {
        Terminate(doc.preamble.back(), doc);
    }
    Section section;
    section.header = Line{u'[' + name + u']', doc.newline, QByteArray()};
    section.name = name;
    section.indexValid = true;
    AddFirst(doc.sectionIndex, name, doc.sections.size());
    doc.sections.append(std::move(section));
}

bool SetValue(Document& doc, const QString& sectionName, const QString& key, const QString& value)
{
    Section* section = FindSection(doc, sectionName);
    if (section == nullptr) {
        AppendSection(doc, sectionName);
        section = &doc.sections.back();
    }
    const FoldedName folded(key);
    EnsureKeyIndex(*section);
    const auto found = section->keyIndex->find(folded.View());
    const qsizetype existing = found == section->keyIndex->end() ? -1 : found->second;
    if (existing >= 0) {
        QStringView spelling;
        ParseKeyLine(section->body[existing].text, &spelling, nullptr);
        const QString text = spelling.toString() + u'=' + value;
        if (text == section->body[existing].text) {
            return false;
        }
        section->body[existing] = Line{text, section->body[existing].ending, QByteArray()};
        return true;
    }
    // After the last key rather than at the very end, so trailing blank lines and the comments
    // that introduce the next section stay where they are.
    const qsizetype at = section->lastKeyLine + 1;
    Terminate(at == 0 ? section->header : section->body[at - 1], doc);
    section->body.insert(at, Line{key % u'=' % value, doc.newline, QByteArray()});
    // Lines after the insertion point hold no keys, so no index entry moves.
    WritableKeyIndex(*section).emplace(folded.View().toString(), at);
    section->lastKeyLine = at;
    return true;
}

// Every line of the key goes, not just the first: otherwise a duplicate further down would
// become visible and the deleted setting would seem to come back.
bool RemoveKey(Document& doc, const QString& sectionName, const QString& key)
{
    Section* section = FindSection(doc, sectionName);
    if (section == nullptr) {
        return false;
    }
    const FoldedName folded(key);
    const qsizetype removed = section->body.removeIf([&folded](const Line& line) {
        QStringView name;
        return ParseKeyLine(line.text, &name, nullptr) && FoldedName(name).View() == folded.View();
    });
    if (removed == 0) {
        return false;
    }
    section->indexValid = false;
    return true;
}

// Removes every section of that name, for the same reason as RemoveKey.
bool RemoveSection(Document& doc, const QString& sectionName)
{
    const FoldedName folded(sectionName);
    const qsizetype removed = doc.sections.removeIf([&folded](const Section& section) {
        return FoldedName(section.name).View() == folded.View();
    });
    if (removed == 0) {
        return false;
    }
    RebuildSectionIndex(doc);
    return true;
}

bool HasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// Text that the file's line structure cannot hold would read back as other keys or sections.
bool Storable(const QString& section, const QString& key, const QString& value)
{
    return !HasLineBreak(section) && !section.contains(u']') && !HasLineBreak(key) &&
           !key.contains(u'=') && !key.startsWith(u'[') && !key.startsWith(u';') &&
           !HasLineBreak(value);
}

QString CachePath(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) {
        return canonical;
    }
    const QString folder = info.absoluteDir().canonicalPath();
    if (folder.isEmpty()) {
        return QDir::cleanPath(info.absoluteFilePath());
    }
    return folder + u'/' + info.fileName();
}

// Inside a batch a path names the same file throughout and is resolved once.
QString KeyOf(const QString& path)
{
    if (t_batchDepth == 0) {
        return CachePath(path);
    }
    const auto found = t_batchPaths.constFind(path);
    if (found != t_batchPaths.cend()) {
        return *found;
    }
    QString key = CachePath(path);
    t_batchPaths.insert(path, key);
    return key;
}

Stamp StampOf(const QFileInfo& info)
{
    return Stamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

enum class FileState
{
    Missing,
    Loaded,
    Unreadable,
};

struct Acquired
{
    FileState state = FileState::Missing;
    CacheEntry* entry = nullptr;
};

// The cached document of the file, reparsed when the file changed since it was read.
Acquired Acquire(Cache& cache, const QString& key)
{
    const auto found = cache.entries.find(key);
    if (found != cache.entries.end() && found->second.dirty) {
        return {FileState::Loaded, &found->second};
    }
    const QFileInfo info(key);
    if (key.isEmpty() || !info.exists() || !info.isFile()) {
        if (found != cache.entries.end()) {
            cache.entries.erase(found);
        }
        return {key.isEmpty() || !info.exists() ? FileState::Missing : FileState::Unreadable};
    }
    // Stamped before reading: a change during the read then shows as a new stamp next time.
    const Stamp stamp = StampOf(info);
    if (found != cache.entries.end() && found->second.stamp == stamp) {
        return {FileState::Loaded, &found->second};
    }
    QFile file(key);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (found != cache.entries.end()) {
            cache.entries.erase(found);
        }
        return {FileState::Unreadable};
    }
    CacheEntry& entry = cache.entries[key];
    entry = CacheEntry{Parse(bytes), stamp, false};
    return {FileState::Loaded, &entry};
}

// Called with the cache's lock held.
std::optional<Stamp> Save(const Cache& cache, const QString& key, const Document& doc)
{
    const std::optional<mode_t> mode =
        cache.ownerOnly.contains(key) ? std::optional<mode_t>(0600) : std::nullopt;
    if (!FileReplace::Replace(key, Serialize(doc), mode)) {
        return std::nullopt;
    }
    return StampOf(QFileInfo(key));
}

template <typename Read>
auto WithDocument(const QString& path, Read&& read)
{
    const QString key = KeyOf(path);
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.mutex);
    const Acquired acquired = Acquire(cache, key);
    return read(acquired.entry == nullptr ? nullptr : &acquired.entry->doc);
}

// Applies change to the file's document. Outside a batch a copy is changed and only stored once
// the file holds it, so a failed write leaves the cache agreeing with the disk.
template <typename Change>
bool Modify(const QString& path, bool createsFile, Change&& change)
{
    const QString key = KeyOf(path);
    if (key.isEmpty()) {
        return !createsFile;
    }
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.mutex);
    const Acquired acquired = Acquire(cache, key);
    if (acquired.state == FileState::Unreadable) {
        return false;
    }
    if (acquired.state == FileState::Missing && !createsFile) {
        return true;
    }
    if (t_batchDepth > 0) {
        if (acquired.entry != nullptr) {
            if (!change(acquired.entry->doc)) {
                return true;
            }
            acquired.entry->dirty = true;
        } else {
            // Checked now because the write itself happens later, where nobody sees the failure.
            if (!QFileInfo(key).absoluteDir().exists()) {
                return false;
            }
            Document fresh;
            change(fresh);
            cache.entries[key] = CacheEntry{std::move(fresh), Stamp{}, true};
        }
        // A scene save writes thousands of keys into one file: the set is not looked at again for
        // the file it saw last.
        if (key != t_lastDirtyPath) {
            t_dirtyPaths.insert(key);
            t_lastDirtyPath = key;
        }
        return true;
    }
    Document doc = acquired.entry != nullptr ? acquired.entry->doc : Document{};
    if (!change(doc)) {
        return true;
    }
    const std::optional<Stamp> stamp = Save(cache, key, doc);
    if (!stamp) {
        return false;
    }
    cache.entries[key] = CacheEntry{std::move(doc), *stamp, false};
    return true;
}

QString Cut(const QString& text, int bufferChars)
{
    if (bufferChars <= 0 || text.size() < bufferChars) {
        return text;
    }
    qsizetype length = bufferChars - 1;
    // A half surrogate pair would show as garbage; the whole character goes instead.
    if (length > 0 && text[length - 1].isHighSurrogate() && text[length].isLowSurrogate()) {
        --length;
    }
    return text.left(length);
}

int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'z') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'Z') {
        return u - u'A' + 10;
    }
    return -1;
}

int ParseProfileInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::uint32_t base = 10;
    if (i + 1 < size && text[i] == u'0') {
        const char16_t prefix = text[i + 1].toLower().unicode();
        if (prefix == u'x') {
            base = 16;
        } else if (prefix == u'o') {
            base = 8;
        } else if (prefix == u'b') {
            base = 2;
        }
        if (base != 10) {
            i += 2;
        }
    }
    std::uint32_t value = 0;
    for (; i < size; ++i) {
        const int digit = DigitValue(text[i]);
        if (digit < 0 || static_cast<std::uint32_t>(digit) >= base) {
            break;
        }
        value = value * base + static_cast<std::uint32_t>(digit);
    }
    if (negative) {
        value = 0U - value;
    }
    return static_cast<int>(value);
}

// The buffer a Windows caller reads a profile integer into: 29 characters and the terminator.
constexpr int kIntBuffer = 30;

} // namespace

// A section as one read saw it.
struct SectionData
{
    QList<Line> body;
    std::shared_ptr<const NameIndex> keyIndex;
};

QString GetString(const QString& path, const QString& section, const QString& key,
                  const QString& defaultValue, int bufferChars)
{
    const QString sectionName = TrimmedName(section);
    const QString keyName = TrimmedName(key);
    const std::optional<QString> value = WithDocument(path, [&](Document* doc) {
        return doc == nullptr ? std::nullopt : Value(*doc, sectionName, keyName);
    });
    return Cut(value ? *value : TrimmedEnd(defaultValue), bufferChars);
}

int GetInt(const QString& path, const QString& section, const QString& key, int defaultValue)
{
    const QString text = GetString(path, section, key, QString(), kIntBuffer);
    if (text.isEmpty()) {
        return defaultValue;
    }
    return ParseProfileInt(text);
}

QStringList SectionNames(const QString& path)
{
    return WithDocument(path, [](Document* doc) {
        QStringList names;
        if (doc == nullptr) {
            return names;
        }
        for (qsizetype i = 0; i < doc->sections.size(); ++i) {
            const QString& name = doc->sections[i].name;
            if (Lookup(doc->sectionIndex, name) == i) {
                names.append(name);
            }
        }
        return names;
    });
}

QStringList KeyNames(const QString& path, const QString& section)
{
    const QString sectionName = TrimmedName(section);
    return WithDocument(path, [&sectionName](Document* doc) {
        QStringList names;
        Section* found = doc == nullptr ? nullptr : FindSection(*doc, sectionName);
        if (found == nullptr) {
            return names;
        }
        EnsureKeyIndex(*found);
        for (qsizetype i = 0; i < found->body.size(); ++i) {
            QStringView key;
            if (ParseKeyLine(found->body[i].text, &key, nullptr) &&
                Lookup(*found->keyIndex, key) == i) {
                names.append(key.toString());
            }
        }
        return names;
    });
}

SectionValues ReadSection(const QString& path, const QString& section)
{
    const QString sectionName = TrimmedName(section);
    SectionValues values;
    WithDocument(path, [&](Document* doc) {
        Section* found = doc == nullptr ? nullptr : FindSection(*doc, sectionName);
        if (found == nullptr) {
            return;
        }
        EnsureKeyIndex(*found);
        // Both shared, not copied: a later change of the section copies them for itself.
        values.m_data =
            std::make_shared<const SectionData>(SectionData{found->body, found->keyIndex});
    });
    return values;
}

QString SectionValues::GetString(const QString& key, const QString& defaultValue,
                                 int bufferChars) const
{
    const qsizetype line = m_data == nullptr ? -1 : Lookup(*m_data->keyIndex, Trimmed(key));
    if (line < 0) {
        return Cut(TrimmedEnd(defaultValue), bufferChars);
    }
    QStringView name;
    QStringView value;
    ParseKeyLine(m_data->body[line].text, &name, &value);
    return Cut(Unquoted(value).toString(), bufferChars);
}

int SectionValues::GetInt(const QString& key, int defaultValue) const
{
    const QString text = GetString(key, QString(), kIntBuffer);
    return text.isEmpty() ? defaultValue : ParseProfileInt(text);
}

bool SectionValues::Contains(const QString& key) const
{
    return m_data != nullptr && Lookup(*m_data->keyIndex, Trimmed(key)) >= 0;
}

QStringList SectionValues::KeyNames() const
{
    QStringList names;
    if (m_data == nullptr) {
        return names;
    }
    for (qsizetype i = 0; i < m_data->body.size(); ++i) {
        QStringView key;
        if (ParseKeyLine(m_data->body[i].text, &key, nullptr) &&
            Lookup(*m_data->keyIndex, key) == i) {
            names.append(key.toString());
        }
    }
    return names;
}

bool WriteString(const QString& path, const QString& section, const QString& key,
                 const QString& value)
{
    const QString sectionName = TrimmedName(section);
    const QString keyName = TrimmedName(key);
    if (!Storable(sectionName, keyName, value)) {
        return false;
    }
    return Modify(path, true,
                  [&](Document& doc) { return SetValue(doc, sectionName, keyName, value); });
}

bool WriteInt(const QString& path, const QString& section, const QString& key, int value)
{
    return WriteString(path, section, key, QString::number(value));
}

bool DeleteKey(const QString& path, const QString& section, const QString& key)
{
    const QString sectionName = TrimmedName(section);
    const QString keyName = TrimmedName(key);
    return Modify(path, false, [&](Document& doc) { return RemoveKey(doc, sectionName, keyName); });
}

bool DeleteSection(const QString& path, const QString& section)
{
    const QString sectionName = TrimmedName(section);
    return Modify(path, false, [&](Document& doc) { return RemoveSection(doc, sectionName); });
}

void KeepOwnerOnly(const QString& path)
{
    const QString key = CachePath(path);
    if (key.isEmpty()) {
        return;
    }
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.mutex);
    cache.ownerOnly.insert(key);
}

void ClearCache()
{
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.mutex);
    // A pending batch's changes exist nowhere else; forgetting them would lose them.
    std::erase_if(cache.entries, [](const auto& item) { return !item.second.dirty; });
}

Batch::Batch()
{
    ++t_batchDepth;
}

Batch::~Batch()
{
    if (--t_batchDepth == 0) {
        Commit();
        t_batchPaths.clear();
    }
}

bool Batch::Commit()
{
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.mutex);
    bool allWritten = true;
    for (const QString& key : std::as_const(t_dirtyPaths)) {
        const auto found = cache.entries.find(key);
        // Another thread's write may already have put this document on disk.
        if (found == cache.entries.end() || !found->second.dirty) {
            continue;
        }
        if (const std::optional<Stamp> stamp = Save(cache, key, found->second.doc)) {
            found->second.stamp = *stamp;
            found->second.dirty = false;
        } else {
            // The file still holds what it held; the next read goes back to it.
            cache.entries.erase(found);
            allWritten = false;
        }
    }
    t_dirtyPaths.clear();
    t_lastDirtyPath.clear();
    return allWritten;
}

} // namespace ProfileIni
