/*
 * Reads and writes the suffixed keys of one ini section, with fonts and colours spread over
 * several keys each. The reader loads the section once in its constructor and answers each lookup
 * from that copy. The writer gathers its writes in a batch, remembers in m_written whether one
 * failed, and tells the outcome in Commit, which therefore has to be the last call. Both sides
 * walk the same field tables and channel suffixes, so a change to those moves reading and writing
 * together.
 */
#include "scenes/SettingSection.h"

#include "ProgramFolder.h"

#include <QDebug>

#include <utility>

namespace {

// The font's fields under their keys, in the order the file keeps them.
struct WideField
{
    const char* key;
    std::int32_t LogFont::*field;
};
struct ByteField
{
    const char* key;
    std::uint8_t LogFont::*field;
};

// The member pointers let one loop serve the reader and the writer: a further 32-bit field needs
// only a row here.
constexpr WideField kWideFields[] = {
    {"Height", &LogFont::height},         {"Width", &LogFont::width},
    {"Escapement", &LogFont::escapement}, {"Orientation", &LogFont::orientation},
    {"Weight", &LogFont::weight},
};
constexpr ByteField kByteFields[] = {
    {"Italic", &LogFont::italic},
    {"Underline", &LogFont::underline},
    {"StrikeOut", &LogFont::strikeOut},
    {"CharSet", &LogFont::charSet},
    {"OutPrecision", &LogFont::outPrecision},
    {"ClipPrecision", &LogFont::clipPrecision},
    {"Quality", &LogFont::quality},
    {"PitchAndFamily", &LogFont::pitchAndFamily},
};
constexpr const char* kFaceNameKey = "Facename";
constexpr const char* kChannels[] = {"_R", "_G", "_B"};

int ChannelOf(ColorRef colour, int channel)
{
    // Red sits in the lowest byte: for 0x00FF8040 the channels 0, 1 and 2 give 0x40, 0x80 and
    // 0xFF.
    return static_cast<int>((colour >> (8 * channel)) & 0xFF);
}

QString SuffixedKey(const char* key, const QString& suffix)
{
    return QLatin1String(key) + suffix;
}

} // namespace

QString CutFaceName(const QString& name)
{
    if (name.size() <= LogFont::kFaceNameUnits) {
        return name;
    }
    qsizetype units = LogFont::kFaceNameUnits;
    // With 31 units kept, the last one is at index 30. If it is the first half of a pair, its
    // second half at index 31 falls away, so the cut moves to 30 units.
    if (name.at(units - 1).isHighSurrogate()) {
        --units;
    }
    return name.left(units);
}

SettingSectionReader::SettingSectionReader(const QString& path, const QString& section,
                                           QString keySuffix)
    : m_values(ProfileIni::ReadSection(path, section)), m_suffix(std::move(keySuffix))
{}

QString SettingSectionReader::Key(const char* key) const
{
    return SuffixedKey(key, m_suffix);
}

int SettingSectionReader::Int(const char* key, int fallback) const
{
    return m_values.GetInt(Key(key), fallback);
}

QString SettingSectionReader::Text(const char* key, const QString& fallback) const
{
    return m_values.GetString(Key(key), fallback, ProfileIni::kMaxPathBuffer);
}

ColorRef SettingSectionReader::Colour(const char* prefix, ColorRef fallback) const
{
    int channels[3] = {};
    for (int channel = 0; channel < 3; ++channel) {
        // Each channel falls back on its own: with only the "_R" key stored, green and blue come
        // from the fallback colour. The temporary byte array lives until the call returns, which
        // keeps the key pointer valid.
        channels[channel] = Int((QByteArray(prefix) + kChannels[channel]).constData(),
                                ChannelOf(fallback, channel));
    }
    return MakeColorRef(channels[0], channels[1], channels[2]);
}

LogFont SettingSectionReader::Font(const LogFont& fallback) const
{
    LogFont font = fallback;
    for (const WideField& entry : kWideFields) {
        font.*entry.field = Int(entry.key, fallback.*entry.field);
    }
    for (const ByteField& entry : kByteFields) {
        // The cast keeps the low 8 bits of an edited value: 256 becomes 0 and -1 becomes 255.
        font.*entry.field = static_cast<std::uint8_t>(Int(entry.key, fallback.*entry.field));
    }
    font.faceName = CutFaceName(Text(kFaceNameKey, fallback.faceName));
    return font;
}

void SettingSectionReader::TextStyle(ColorRef& textColour, ColorRef& backColour,
                                     LogFont& font) const
{
    // Each argument is read as the fallback before it is overwritten, so the caller must fill in
    // all three beforehand.
    textColour = Colour("FontColor", textColour);
    backColour = Colour("BackColor", backColour);
    font = Font(font);
}

SettingSectionWriter::SettingSectionWriter(QString path, QString section, QString keySuffix)
    : m_path(std::move(path)), m_section(std::move(section)), m_suffix(std::move(keySuffix))
{
    ProgramFolder::MakeFolderFor(m_path);
}

QString SettingSectionWriter::Key(const char* key) const
{
    return SuffixedKey(key, m_suffix);
}

void SettingSectionWriter::Int(const char* key, int value)
{
    // The write stands before m_written on purpose: the other way round, the first failure would
    // short-circuit the rest and the later keys would not be tried.
    m_written = ProfileIni::WriteInt(m_path, m_section, Key(key), value) && m_written;
}

void SettingSectionWriter::Text(const char* key, const QString& value)
{
    m_written = ProfileIni::WriteString(m_path, m_section, Key(key), value) && m_written;
}

void SettingSectionWriter::Colour(const char* prefix, ColorRef colour)
{
    for (int channel = 0; channel < 3; ++channel) {
        Int((QByteArray(prefix) + kChannels[channel]).constData(), ChannelOf(colour, channel));
    }
}

void SettingSectionWriter::Font(const LogFont& font)
{
    for (const WideField& entry : kWideFields) {
        Int(entry.key, font.*entry.field);
    }
    for (const ByteField& entry : kByteFields) {
        Int(entry.key, font.*entry.field);
    }
    // Cut on writing as well as on reading, so a long name is stored in the form in which it will
    // be read back.
    Text(kFaceNameKey, CutFaceName(font.faceName));
}

void SettingSectionWriter::TextStyle(ColorRef textColour, ColorRef backColour, const LogFont& font)
{
    Colour("FontColor", textColour);
    Colour("BackColor", backColour);
    Font(font);
}

bool SettingSectionWriter::Commit()
{
    // The batch is committed even after a failed key, and that earlier failure still makes the
    // result false.
    m_written = m_batch.Commit() && m_written;
    if (!m_written) {
        qWarning() << "the settings of" << m_section << "could not be written to" << m_path;
    }
    return m_written;
}
