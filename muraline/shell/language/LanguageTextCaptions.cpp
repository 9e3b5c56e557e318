/*
 * Copies the compiled-in caption rows of one language into the caption slots of LanguageText. Each
 * Fill method hands FillRows one table with the inclusive slot range it owns, so refilling one
 * group leaves the others as they are. The menu group has a second pass that builds numbered
 * captions from slots the first pass has just filled.
 */
#include "shell/language/CaptionTables.h"
#include "shell/language/LanguageText.h"

namespace {

const char* TextOf(const CaptionRow& row, int language)
{
    switch (language) {
    case LanguageText::kSimplifiedChinese:
        return row.simplified;
    case LanguageText::kTraditionalChinese:
        return row.traditional;
    default:
        return row.english;
    }
}

// The numbered menu captions: prefix caption, first formed slot, how many.
struct FormedRun
{
    int prefix;
    int first;
    int count;
};

constexpr FormedRun kFormedMenuCaptions[] = {
    {299, 300, 10}, // "USBFile 1" to "USBFile 10"
    {310, 311, 12}, // "Save Mode 1" to "Save Mode 12"
};

} // namespace

void LanguageText::FillRows(std::span<const CaptionRow> rows, int first, int last, int language)
{
    // Clearing first leaves a slot without a row empty instead of keeping the text of the previous
    // language.
    for (int n = first; n <= last; ++n) {
        m_captions[std::size_t(n)].clear();
    }
    for (const CaptionRow& row : rows) {
        if (row.caption >= first && row.caption <= last) {
            m_captions[std::size_t(row.caption)] = QString::fromUtf8(TextOf(row, language));
        }
    }
}

void LanguageText::FillRibbonCaptions(int language)
{
    FillRows(CaptionTables::RibbonRows(), 3, 198, language);
}

void LanguageText::FillPaneCaptions(int language)
{
    FillRows(CaptionTables::PaneRows(), 199, 285, language);
}

void LanguageText::FillCropGridCaptions(int language)
{
    FillRows(CaptionTables::CropGridRows(), 286, 298, language);
}

void LanguageText::FillMenuCaptions(int language)
{
    FillRows(CaptionTables::MenuRows(), 299, 378, language);
    for (const FormedRun& run : kFormedMenuCaptions) {
        for (int i = 0; i < run.count; ++i) {
            // Needs the prefix slots filled above: with i = 9 the first run writes slot 309 as
            // caption 299 followed by "10".
            m_captions[std::size_t(run.first + i)] = Caption(run.prefix) + QString::number(i + 1);
        }
    }
}

void LanguageText::FillTreeCaptions(int language)
{
    FillRows(CaptionTables::TreeRows(), 379, 398, language);
}
