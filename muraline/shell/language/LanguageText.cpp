/*
 * Looks up texts in the INI file of one language and turns them into strings, control labels and
 * message boxes. SetLanguage picks the file, the button language and the owner that later lookups
 * use; until it has run, the file path is empty and lookups give an empty text, 0 or the default
 * caption. The caption slots are a separate store, of which the constructor fills only the first
 * three.
 */
#include "shell/language/LanguageText.h"

#include "MessageBoxSeam.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "shell/language/ControlId.h"

#include <cstddef>
#include <iterator>

namespace {

struct LanguageEntry
{
    const char* file;
    unsigned short langId;
    const char* suffix;
};

// Indexed by language number, so the rows must stay in the order of kEnglish, kSimplifiedChinese
// and kTraditionalChinese (0, 1, 2).
constexpr LanguageEntry kLanguages[] = {
    {"Languages/English.ini", MessageBoxSeam::kLangEnglish, "_E"},
    {"Languages/Chinese.ini", MessageBoxSeam::kLangSimplifiedChinese, "_C"},
    {"Languages/ChineseTrd.ini", MessageBoxSeam::kLangTraditionalChinese, "_CT"},
};

// Only 1 and 2 index the table directly; any other number, negative ones included, takes the
// English row, so the index cannot leave the array.
const LanguageEntry& EntryOf(int language)
{
    if (language == LanguageText::kSimplifiedChinese ||
        language == LanguageText::kTraditionalChinese) {
        return kLanguages[language];
    }
    return kLanguages[LanguageText::kEnglish];
}

// Caption returns a reference, so its out-of-range answer needs an object that outlives the call.
const QString kEmpty;

} // namespace

LanguageText::LanguageText()
{
    m_captions[0] = QStringLiteral("English - 英语（美国）");
    m_captions[1] = QStringLiteral("简体中文 - 中文（简体，中国）");
    m_captions[2] = QStringLiteral("繁體中文 - 中文（繁体，中国台湾）");
}

void LanguageText::SetLanguage(int language, QObject* owner)
{
    m_owner = owner;
    // The number is kept as given even when EntryOf falls back: SetLanguage(7, owner) leaves
    // Language() at 7 with the English file.
    m_language = language;
    const LanguageEntry& entry = EntryOf(language);
    m_filePath = ProgramFolder::FilePath(QLatin1String(entry.file));
    m_langId = entry.langId;
}

QString LanguageText::GetLangString(const QString& section, const QString& key) const
{
    if (m_filePath.isEmpty()) {
        return QString();
    }
    QString text =
        ProfileIni::GetString(m_filePath, section, key, QString(), ProfileIni::kMaxPathBuffer);
    // The longer sequence goes first: replacing "\n" first would break up "\r\n" and leave a
    // visible "\r" in front of the line break.
    text.replace(QLatin1String("\\r\\n"), QLatin1String("\r\n"));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}

int LanguageText::GetLangInt(int list, const QString& section) const
{
    if (m_filePath.isEmpty()) {
        return 0;
    }
    return ProfileIni::GetInt(m_filePath, section, QStringLiteral("Number%1").arg(list), 0);
}

void LanguageText::SetControlText(int controlId, const QString& section) const
{
    if (m_filePath.isEmpty()) {
        return;
    }
    const QString text = ProfileIni::GetString(m_filePath, section, QString::number(controlId),
                                               QString(), ProfileIni::kMaxPathBuffer);
    if (!text.isEmpty()) {
        // Find gives null for a missing control or a destroyed owner, and SetText accepts null, so
        // neither case needs a check here.
        ControlId::SetText(ControlId::Find(m_owner.data(), controlId), text);
    }
}

int LanguageText::LangMessageBox(unsigned type, const QString& key, const QString& insert1,
                                 const QString& insert2, const QString& insert3) const
{
    QString caption = QStringLiteral("Information");
    QString message;
    if (!m_filePath.isEmpty()) {
        caption = ProfileIni::GetString(m_filePath, QStringLiteral("MessageBox"),
                                        QStringLiteral("Caption%1").arg(type), caption,
                                        ProfileIni::kMaxPathBuffer);
        message = ProfileIni::GetString(m_filePath, QStringLiteral("MessageText"), key, QString(),
                                        ProfileIni::kMaxPathBuffer);
    }
    MessageBoxSeam::Request request;
    request.owner = m_owner.data();
    request.caption = caption;
    request.text = FormatMessage(message, insert1, insert2, insert3);
    request.type = type;
    request.langId = m_langId;
    request.textKey = key;
    return MessageBoxSeam::Show(request);
}

QString LanguageText::FormatMessage(const QString& message, const QString& insert1,
                                    const QString& insert2, const QString& insert3)
{
    // The first place always takes the first insert, and an empty insert before a given one
    // still takes its place: an empty value is shown as nothing, never as the place itself or as
    // the next insert in its stead. Only places beyond the last given insert stay as they stand.
    const QString* const inserts[] = {&insert1, &insert2, &insert3};
    // Number of inserts in play. With "a", "" and "c" it becomes 3, so the second "%s" shows as
    // nothing; with "a" alone it stays 1 and a second "%s" is kept.
    std::size_t used = 1;
    for (std::size_t n = 1; n < std::size(inserts); ++n) {
        if (!inserts[n]->isEmpty()) {
            used = n + 1;
        }
    }

    QString text;
    text.reserve(message.size() + insert1.size() + insert2.size() + insert3.size());
    std::size_t next = 0;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        const QChar following = i + 1 < message.size() ? message.at(i + 1) : QChar();
        if (c == QLatin1Char('%') && following == QLatin1Char('s') && next < used) {
            // Inserted text goes straight to the output and is not scanned again, so a "%s" inside
            // an insert stays literal.
            text += *inserts[next++];
            ++i;
        } else if (c == QLatin1Char('%') && following == QLatin1Char('%')) {
            // "%%s" gives "%s": both percent signs are consumed here, so the s is not taken for a
            // place.
            text += c;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QString LanguageText::GetLanguageSuffix(int language)
{
    return QLatin1String(EntryOf(language).suffix);
}

const QString& LanguageText::Caption(int n) const
{
    if (n < 0 || n >= kCaptionCount) {
        return kEmpty;
    }
    return m_captions[static_cast<std::size_t>(n)];
}
