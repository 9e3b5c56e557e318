/*
 * Pushes the texts of one language into the frame through the FrameElementNames interface. The
 * outlook and ribbon tables say which caption slot belongs to which element; for buttons,
 * categories and panels slot 0 marks a fixed name, which is left out. Nothing is stored here, so
 * the pass can be repeated at each language switch.
 */
#include "shell/frame/FrameRelabel.h"

#include "shell/frame/FrameElementNames.h"
#include "shell/frame/OutlookPages.h"
#include "shell/frame/RibbonLayout.h"
#include "shell/language/LanguageText.h"

namespace {

constexpr int kTitleCaption = 199;
constexpr int kCaptionBarCaption = 201;
constexpr int kPreeditPageCaption = 212;
constexpr int kFirstGridPaneLabel = 286;
constexpr int kLastGridPaneLabel = 293;
constexpr int kFirstColourPaneLabel = 294;
constexpr int kLastColourPaneLabel = 298;

// Both ends are included: 286 to 293 gives eight labels, 294 to 298 five, in slot order.
QStringList CaptionRange(const LanguageText& texts, int first, int last)
{
    QStringList captions;
    for (int n = first; n <= last; ++n) {
        captions << texts.Caption(n);
    }
    return captions;
}

} // namespace

void RenameFrameElements(const LanguageText& texts, FrameElementNames& frame)
{
    frame.SetTitle(texts.Caption(kTitleCaption));

    const auto pages = OutlookPages::Pages();
    for (int page = 0; page < int(pages.size()); ++page) {
        frame.SetOutlookPageName(page, texts.Caption(pages[std::size_t(page)].caption));
    }
    frame.SetPreeditPageName(texts.Caption(kPreeditPageCaption));
    std::vector<std::pair<int, QString>> buttons;
    for (const OutlookPages::ButtonPaneSpec& pane : OutlookPages::ButtonPanes()) {
        for (const OutlookPages::ButtonSpec& button : pane.buttons) {
            if (button.caption != 0) {
                buttons.emplace_back(button.command, OutlookPages::ButtonLabel(button, texts));
            }
        }
    }
    frame.SetPaneButtonNames(buttons);
    frame.SetCaptionBarText(texts.Caption(kCaptionBarCaption), Qt::AlignCenter);

    // Categories and panels with a fixed name keep it in every language.
    const auto categories = RibbonLayout::Categories();
    for (int i = 0; i < int(categories.size()); ++i) {
        const RibbonLayout::CategorySpec& category = categories[std::size_t(i)];
        if (category.caption != 0) {
            // The table counts from 0 but the frame's ribbon index is one higher, so table entry 0
            // names category 1. Panels use their table index unchanged.
            frame.SetCategoryName(i + 1, texts.Caption(category.caption));
        }
        for (int p = 0; p < int(category.panels.size()); ++p) {
            const int caption = category.panels[std::size_t(p)].caption;
            // A category with a fixed name keeps its panels' names too, even where a panel has a
            // caption slot.
            if (category.caption != 0 && caption != 0) {
                frame.SetPanelName(i + 1, p, texts.Caption(caption));
            }
        }
    }

    frame.RefillGridColours(CaptionRange(texts, RibbonLayout::kFirstGridColourCaption,
                                         RibbonLayout::kLastGridColourCaption));
    // Comes after the new category, panel and colour names, so that the ribbon is laid out with
    // them.
    frame.RecalcLayout();

    frame.SetGridPaneLabels(CaptionRange(texts, kFirstGridPaneLabel, kLastGridPaneLabel));
    frame.SetColourPaneLabels(CaptionRange(texts, kFirstColourPaneLabel, kLastColourPaneLabel));
}
