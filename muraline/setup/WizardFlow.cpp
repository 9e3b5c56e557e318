/*
 * Works out the next or previous wizard page from a page number and the operator's entries,
 * keeping no state of its own. Next and Back are tables over the page, with small helpers where a
 * model, card count or layout decides. Back does not remember the way taken but derives it from
 * the entries, so callers must pass the values that hold now. A change to a branch in Next usually
 * needs its counterpart in Back.
 */
#include "setup/WizardFlow.h"

namespace WizardFlow {
namespace {

constexpr ModelCode kModel301 = 10;

int WindowCountPage(ModelCode model)
{
    return TwoWindowModel(model) ? kWindowCount2 : kWindowCount3;
}

int CardParamsPage(int cardCount)
{
    switch (cardCount) {
    case 1:
        return kCardParams1;
    case 2:
        return kCardParams2;
    case 3:
        return kCardParams3;
    case 4:
        return kCardParams4;
    default:
        return kNone;
    }
}

int AfterCardParams(int page, ModelCode model)
{
    // The two-window models are settled first, whatever the card page. Model 301 skips the window
    // count only after the pages for one or two cards.
    if (TwoWindowModel(model))
        return kWindowCount2;
    if (model == kModel301 && (page == kCardParams1 || page == kCardParams2))
        return kSource1;
    return kWindowCount3;
}

int AfterWindowLayout(const Entries& entries)
{
    // Next has already limited the window count to 2 or 3, so anything but three means two here.
    const bool three = entries.windowCount == 3;
    switch (entries.windowLayout) {
    case 0:
        return three ? kWindowsByHand3 : kWindowsByHand2;
    case 1:
    case 2:
        return three ? kWindowSizes3 : kWindowSizes2;
    // Layouts 3 and 4 have no sizes to type, so they go straight to the sources.
    default:
        return three ? kSource3 : kSource2;
    }
}

} // namespace

bool ServesModel(ModelCode model)
{
    return model == 4 || model == 5 || model == 7 || model == 8 || model == kModel301;
}

bool TwoWindowModel(ModelCode model)
{
    // False also comes back for codes that ServesModel turns down, so it does not by itself mean
    // that three windows are possible.
    return model == 4 || model == 7 || model == 8;
}

int Next(int page, const Entries& entries)
{
    switch (page) {
    case kCardCount:
        switch (entries.cardCount) {
        case 1:
            return kCardParams1;
        case 2:
            return kCardLayout2;
        case 4:
            return kCardLayout4;
        default:
            return kNone; // three cards are not supported
        }
    case kCardLayout2:
        return kCardParams2;
    case kCardLayout3:
        return kCardParams3;
    case kCardLayout4:
        return kCardParams4;
    case kCardParams1:
    case kCardParams2:
    case kCardParams3:
    case kCardParams4:
        return AfterCardParams(page, entries.model);
    case kWindowCount2:
    case kWindowCount3:
        // A single window has nothing to arrange, so the layout and size pages are passed over.
        if (entries.windowCount == 1)
            return kSource1;
        return entries.windowCount == 2 || entries.windowCount == 3 ? kWindowLayout : kNone;
    case kWindowLayout:
        // The count is checked again because the helper would take any other number for two
        // windows.
        return entries.windowCount == 2 || entries.windowCount == 3 ? AfterWindowLayout(entries)
                                                                    : kNone;
    case kWindowSizes2:
        return kSource2;
    case kWindowSizes3:
        return kSource3;
    case kSource1:
    case kSource2:
    case kSource3:
    case kWindowsByHand2:
    case kWindowsByHand3:
        return kSave;
    default:
        return kNone;
    }
}

int Back(int page, const Entries& entries)
{
    switch (page) {
    case kCardLayout2:
    case kCardLayout3:
    case kCardLayout4:
    case kCardParams1:
        return kCardCount;
    case kCardParams2:
        return kCardLayout2;
    case kCardParams3:
        return kCardLayout3;
    case kCardParams4:
        return kCardLayout4;
    case kWindowCount2:
    case kWindowCount3:
        // The card count picks the page: 2 leads back to 303, 4 to 306, and a count outside 1 to 4
        // gives kNone.
        return CardParamsPage(entries.cardCount);
    case kWindowLayout:
        return WindowCountPage(entries.model);
    case kWindowSizes2:
    case kWindowSizes3:
    case kWindowsByHand2:
    case kWindowsByHand3:
        return kWindowLayout;
    case kSource1:
        if (entries.model == kModel301)
            return entries.cardCount == 2 ? kCardParams2 : kCardParams1;
        return WindowCountPage(entries.model);
    case kSource2:
        // Only layouts 1 and 2 came through a size page; from the others Back returns to the
        // layout itself, matching AfterWindowLayout.
        return entries.windowLayout == 1 || entries.windowLayout == 2 ? kWindowSizes2
                                                                      : kWindowLayout;
    case kSource3:
        return entries.windowLayout == 1 || entries.windowLayout == 2 ? kWindowSizes3
                                                                      : kWindowLayout;
    case kSave:
        if (entries.model == kModel301 || entries.windowCount == 1)
            return kSource1;
        // Layout 0 reaches the save page from the by-hand page, without a source page between. Two
        // windows with layout 0 therefore go back to 294, with layout 1 to 309.
        if (entries.windowCount == 2)
            return entries.windowLayout != 0 ? kSource2 : kWindowsByHand2;
        return entries.windowLayout != 0 ? kSource3 : kWindowsByHand3;
    default:
        return kNone;
    }
}

} // namespace WizardFlow
