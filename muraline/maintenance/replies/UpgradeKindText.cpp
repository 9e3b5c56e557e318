/*
 * Looks up the progress text of an upgrade card kind in the language file and falls back to a
 * built-in English text when the lookup comes back empty.
 */
#include "maintenance/replies/UpgradeKindText.h"

#include "shell/language/LanguageText.h"

#include <array>

namespace {

struct KindText
{
    const char* key;
    const char* english;
};

// Indexed by card kind, so the order of the entries must follow the kind numbers.
constexpr std::array<KindText, kUpgradeCardKinds> kKindTexts = {{
    {"Kind0", "Input card FPGA upgrade"},
    {"Kind1", "Output card FPGA upgrade"},
    {"Kind2", "Monitor card FPGA upgrade"},
    {"Kind3", "Sync card FPGA upgrade"},
}};

constexpr KindText kOtherKind = {"Upgrade", "Upgrade"};

} // namespace

QString GetUpgradeKindText(const LanguageText& texts, int cardKind)
{
    // The range test keeps a negative or too large kind from indexing the table.
    const bool known = cardKind >= 0 && cardKind < kUpgradeCardKinds;
    const KindText& kind = known ? kKindTexts[static_cast<std::size_t>(cardKind)] : kOtherKind;
    const QString text =
        texts.GetLangString(QStringLiteral("IDD374"), QString::fromLatin1(kind.key));
    return text.isEmpty() ? QString::fromLatin1(kind.english) : text;
}
