#pragma once

#include "ProfileIni.h"
#include "scenes/SettingRecords.h"

#include <QString>

// One section of "Setting.ini" whose keys all end in one suffix (empty for none), read as the file
// stands when the object is made. Integers follow the profile-integer rules, texts are cut to the
// MAX_PATH buffer of the older program; a missing key gives the fallback.
class SettingSectionReader
{
public:
    SettingSectionReader(const QString& path, const QString& section, QString keySuffix = {});

    int Int(const char* key, int fallback) const;
    QString Text(const char* key, const QString& fallback) const;
    // How a text is drawn, the arguments holding the fallbacks: the colours "FontColor" and
    // "BackColor" (keys prefix + "_R", "_G", "_B", each taken as its low 8 bits), then the font
    // keys "Height" to "PitchAndFamily" and "Facename" cut to the face name's units.
    void TextStyle(ColorRef& textColour, ColorRef& backColour, LogFont& font) const;

private:
    QString Key(const char* key) const;
    ColorRef Colour(const char* prefix, ColorRef fallback) const;
    LogFont Font(const LogFont& fallback) const;

    ProfileIni::SectionValues m_values;
    QString m_suffix;
};

// Writes keys of one section of "Setting.ini" in the order of the calls, all in one replacement of
// the file when Commit runs; makes the file's folder first.
class SettingSectionWriter
{
public:
    SettingSectionWriter(QString path, QString section, QString keySuffix = {});

    void Int(const char* key, int value);
    void Flag(const char* key, bool on) { Int(key, on ? 1 : 0); }
    void Text(const char* key, const QString& value);
    // The keys of SettingSectionReader::TextStyle in its order; each colour as its three bytes.
    void TextStyle(ColorRef textColour, ColorRef backColour, const LogFont& font);

    // True when the file was written; a failure is logged with the file's path.
    bool Commit();

private:
    QString Key(const char* key) const;
    void Colour(const char* prefix, ColorRef colour);
    void Font(const LogFont& font);

    ProfileIni::Batch m_batch;
    QString m_path;
    QString m_section;
    QString m_suffix;
    bool m_written = true;
};
