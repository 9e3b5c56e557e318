/*
 * Switches the frame to another language. ApplyLanguage first refills the caption tables, then
 * asks the frame to take the language, and only then hands it the new captions for title, pages,
 * ribbon, grid colours and panes. The captions are picked by number, singly or as a range.
 */
#include "shell/FrameLabels.h"
#include "shell/LanguageText.h"
#include "shell/OutlookPages.h"
#include "shell/RibbonLayout.h"

namespace {

constexpr int kTitleCaption = 199;
constexpr int kCaptionBarCaption = 201;
constexpr int kPreeditPageCaption = 212;
constexpr int kFirstGridPaneLabel = 286;
constexpr int kLastGridPaneLabel = 293;
constexpr int kFirstColourPaneLabel = 294;
constexpr int kLastColourPaneLabel = 298;

QStringList CaptionRange(const LanguageText& texts, int first, int last)
{
    QStringList captions;
    // Both ends are included, so 286 to 293 gives eight captions.
    for (int n = first; n <= last; ++n) {
        captions << texts.Caption(n);
    }
    return captions;
}

} // namespace

void LanguageText::FillCaptionTables(int language)
{
    FillRibbonCaptions(language);
    FillPaneCaptions(language);
    FillCropGridCaptions(language);
    FillMenuCaptions(language);
    FillTreeCaptions(language);
}

void LanguageText::ApplyLanguage(int language, FrameLabels& frame)
{
    FillCaptionTables(language);

    // When the frame declines, its labels stay as they are, although the caption tables have
    // already been refilled.
    if (!frame.SelectLanguage(language)) {
        return;
    }
    frame.SetTitle(Caption(kTitleCaption));

    const auto pages = OutlookPages::Pages();
    for (int page = 0; page < int(pages.size()); ++page) {
        frame.SetOutlookPageName(page, Caption(pages[std::size_t(page)].caption));
    }
    frame.SetPreeditPageName(Caption(kPreeditPageCaption));
    frame.SetCaptionBarText(Caption(kCaptionBarCaption), Qt::AlignCenter);

    // Categories and panels with a fixed name keep it in every language.
    const auto categories = RibbonLayout::Categories();
    for (int i = 0; i < int(categories.size()); ++i) {
        const RibbonLayout::CategorySpec& category = categories[std::size_t(i)];
        if (category.caption != 0) {
            // The frame is given categories counted from 1 but panels counted from 0: the third
            // panel of the first category is (1, 2).
            frame.SetCategoryName(i + 1, Caption(category.caption));
        }
        for (int p = 0; p < int(category.panels.size()); ++p) {
            const int caption = category.panels[std::size_t(p)].caption;
            // Panels under a category with a fixed name keep theirs too, even if they have a
            // caption number.
            if (category.caption != 0 && caption != 0) {
                frame.SetPanelName(i + 1, p, Caption(caption));
            }
        }
    }

    frame.RefillGridColours(CaptionRange(*this, RibbonLayout::kFirstGridColourCaption,
                                         RibbonLayout::kLastGridColourCaption));
    frame.RecalcLayout();

    frame.SetGridPaneLabels(CaptionRange(*this, kFirstGridPaneLabel, kLastGridPaneLabel));
    frame.SetColourPaneLabels(CaptionRange(*this, kFirstColourPaneLabel, kLastColourPaneLabel));
}
