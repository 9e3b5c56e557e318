/*
 * Turns a wizard request, a record of 60 numbered words, into output sizes, a grid and a
 * resolution entry, and then into a wall layout. Place picks a body; the card bodies first arrange
 * the sending cards into outputs and then look for a resolution that holds the largest output,
 * while the total bodies look for one that holds the whole picture and give it to output 1. The
 * steps communicate through the record itself, above all through the fit flag, which LayoutFor
 * requires before it builds anything.
 */
#include "models/WizardPlacement.h"

#include "models/DeviceType_State.h"

#include <algorithm>

namespace WizardPlacement {
namespace {

constexpr int kOutputs = 4;
constexpr std::int32_t kFitMask = 0xFF;
// The custom entry of list L6 and the sizes it accepts.
constexpr int kCustomIndex = 19;
constexpr int kCustomMaxWidth = 4095;
constexpr int kCustomMaxHeight = 2000;
// This limit applies besides the two side limits: 1920 x 1200 is 2304000 pixels and passes, while
// 2048 x 1536 is 3145728 and fails although each side is allowed.
constexpr std::int64_t kCustomMaxPixels = 2600000;
constexpr int kFixedWidth = 1920;
constexpr int kFixedHeight = 1080;

// The record's words by name, so that the bodies read as the arrangement tables do.
class Record
{
public:
    // Keeps a reference to the words, so every write lands in the caller's record, which must
    // outlive this object.
    explicit Record(WizardSettings& record) : m_words(record.words) {}

    std::int32_t& operator[](int word) { return m_words[std::size_t(word)]; }

    // Cards count from 1: card 1 has its width in word 20 and card 4 in word 23.
    std::int32_t CardWidth(int card) { return (*this)[kFirstCardWidth + card - 1]; }
    std::int32_t CardHeight(int card) { return (*this)[kFirstCardHeight + card - 1]; }

    void SetOutput(int output, std::int32_t width, std::int32_t height)
    {
        (*this)[kFirstOutputWidth + output - 1] = width;
        (*this)[kFirstOutputHeight + output - 1] = height;
    }
    void SetGrid(int rows, int columns, int mode)
    {
        (*this)[kRows] = rows;
        (*this)[kColumns] = columns;
        (*this)[kMode] = mode;
    }
    void SetWidths(std::array<std::int32_t, kOutputs> widths)
    {
        for (int output = 0; output < kOutputs; ++output) {
            (*this)[kFirstOutputWidth + output] = widths[std::size_t(output)];
        }
    }
    void SetHeights(std::array<std::int32_t, kOutputs> heights)
    {
        for (int output = 0; output < kOutputs; ++output) {
            (*this)[kFirstOutputHeight + output] = heights[std::size_t(output)];
        }
    }
    // The largest output width and height: the size every output must fit.
    QSize Required()
    {
        // Width and height are maximised separately and may come from different outputs: 1920 x
        // 1080 and 1280 x 1200 require 1920 x 1200. An unused output of 0 x 0 has no effect.
        QSize size(m_words[kFirstOutputWidth], m_words[kFirstOutputHeight]);
        for (int output = 1; output < kOutputs; ++output) {
            size = size.expandedTo(
                QSize((*this)[kFirstOutputWidth + output], (*this)[kFirstOutputHeight + output]));
        }
        return size;
    }
    // Replaces only the low byte and keeps the upper bits of the word: 0x1234 becomes 0x1201.
    void SetFit() { (*this)[kFitWord] = ((*this)[kFitWord] & ~kFitMask) | 1; }
    bool Fit() { return ((*this)[kFitWord] & kFitMask) != 0; }
    void SetOutputSize(QSize size)
    {
        (*this)[kOutputWidth] = size.width();
        (*this)[kOutputHeight] = size.height();
    }

private:
    std::array<std::int32_t, 60>& m_words;
};

// An equal size holds; the sides are compared as they stand, without rotation.
bool Holds(QSize entry, QSize required)
{
    return entry.width() >= required.width() && entry.height() >= required.height();
}

QSize Entry(const DeviceType_State& model, int mode, int index, int customWidth = 0,
            int customHeight = 0)
{
    QSize size;
    return model.GetResolution(size, mode, index, customWidth, customHeight);
}

bool WithinCustomLimits(QSize size)
{
    // The product is formed in 64 bits, so the multiplication cannot overflow an int.
    return size.width() <= kCustomMaxWidth && size.height() <= kCustomMaxHeight &&
           std::int64_t(size.width()) * size.height() <= kCustomMaxPixels;
}

// The first of entries 0 to last that holds the required size becomes the resolution index (the
// search leaves the last one tried there when none does).
bool Search(Record& r, const DeviceType_State& model, int mode, int last, QSize required,
            bool storeSizes)
{
    // The last index is included, and list order decides, not the closest size. With storeSizes
    // the output size follows each entry tried, so after a failed search it is that of the last
    // one. The fit flag is written only on success.
    for (int index = 0; index <= last; ++index) {
        r[kResolutionIndex] = index;
        const QSize entry = Entry(model, mode, index);
        if (storeSizes) {
            r.SetOutputSize(entry);
        }
        if (Holds(entry, required)) {
            r.SetFit();
            return true;
        }
    }
    return false;
}

// Searches the mode 1 list whatever mode the request carries. If nothing fits, the grid and the
// outputs stay as requested, but the resolution index and output size are those of entry 10.
void PlaceTotalListOrder(Record& r, const DeviceType_State& model)
{
    constexpr int kLast = 10;
    const QSize total(r[kTotalWidth], r[kTotalHeight]);
    if (!Search(r, model, 1, kLast, total, true)) {
        return;
    }
    r.SetGrid(1, 1, 1);
    r.SetOutput(1, total.width(), total.height());
    for (int output = 2; output <= kOutputs; ++output) {
        r.SetOutput(output, 0, 0);
    }
}

void PlaceTotal(Record& r, const DeviceType_State& model, int last, bool custom)
{
    const QSize total(r[kTotalWidth], r[kTotalHeight]);
    // The custom entry is tried only after the whole list has failed, so a listed size wins over
    // an exact custom one.
    if (!Search(r, model, r[kMode], last, total, false) && custom && WithinCustomLimits(total)) {
        r[kResolutionIndex] = kCustomIndex;
        r.SetFit();
        // Must come before the size lookup below, which passes these two words on as the custom
        // width and height.
        r.SetOutputSize(total);
    }
    // Tests the flag because either the search or the custom entry may have set it; this relies on
    // Place having cleared it beforehand.
    if (!r.Fit()) {
        return;
    }
    constexpr int kCustomMode = 4;
    // The search used the request's mode, but the final size is read again in mode 4, the mode
    // that the record then carries.
    r.SetOutputSize(
        Entry(model, kCustomMode, r[kResolutionIndex], r[kOutputWidth], r[kOutputHeight]));
    r.SetGrid(1, 1, kCustomMode);
    r.SetOutput(1, total.width(), total.height());
    for (int output = 2; output <= kOutputs; ++output) {
        r.SetOutput(output, 0, 0);
    }
}

// Outputs 1 and 2 from three cards (arrangements 1 to 4 of the 717 table); false for another.
bool ArrangeThreeCards(Record& r)
{
    // Cards joined side by side add their widths and take the height of the first; stacked cards
    // add their heights and take the width of the first. In arrangement 1, two cards of 1920 x
    // 1080 make output 1 3840 x 1080, and card 3 alone is output 2.
    switch (r[kArrangement]) {
    case 1:
        r.SetOutput(1, r.CardWidth(1) + r.CardWidth(2), r.CardHeight(1));
        r.SetOutput(2, r.CardWidth(3), r.CardHeight(3));
        return true;
    case 2:
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1));
        r.SetOutput(2, r.CardWidth(2) + r.CardWidth(3), r.CardHeight(2));
        return true;
    case 3:
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1) + r.CardHeight(2));
        r.SetOutput(2, r.CardWidth(3), r.CardHeight(3));
        return true;
    case 4:
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1));
        r.SetOutput(2, r.CardWidth(2), r.CardHeight(2) + r.CardHeight(3));
        return true;
    default:
        return false;
    }
}

// Outputs 1 and 2 from four cards in the arrangements the 717 table lists; false for another.
bool ArrangeFourCards(Record& r, bool allArrangements)
{
    // Without allArrangements only 1 and 4 are accepted. A false result leaves the outputs
    // untouched.
    switch (r[kArrangement]) {
    case 1:
        r.SetOutput(1, r.CardWidth(1) + r.CardWidth(2), r.CardHeight(1));
        r.SetOutput(2, r.CardWidth(3) + r.CardWidth(4), r.CardHeight(3));
        return true;
    case 2:
        if (!allArrangements) {
            return false;
        }
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1) + r.CardHeight(2));
        r.SetOutput(2, r.CardWidth(3), r.CardHeight(3) + r.CardHeight(4));
        return true;
    case 3:
        if (!allArrangements) {
            return false;
        }
        r.SetOutput(1, r.CardWidth(1) + r.CardWidth(2), r.CardHeight(1));
        r.SetOutput(2, r.CardWidth(3) + r.CardWidth(4), r.CardHeight(3));
        return true;
    case 4:
        // The cards are paired by column here: 1 above 3 and 2 above 4.
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1) + r.CardHeight(3));
        r.SetOutput(2, r.CardWidth(2), r.CardHeight(2) + r.CardHeight(4));
        return true;
    default:
        return false;
    }
}

// Required looks at all four outputs, so sizes left here from the request would raise the size
// that an entry must hold.
void ClearOutputs3And4(Record& r)
{
    r.SetOutput(3, 0, 0);
    r.SetOutput(4, 0, 0);
}

void Arrange717(Record& r)
{
    const int cards = r[kCardCount];
    // A card count outside 1 to 4 leaves the whole record as requested.
    if (cards < 1 || cards > 4) {
        return;
    }
    ClearOutputs3And4(r);
    const int arrangement = r[kArrangement];
    switch (cards) {
    case 1:
        r.SetGrid(1, 1, 4);
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1));
        r.SetOutput(2, 0, 0);
        return;
    case 2:
        // Any other arrangement keeps the request's grid and mode, while the output sizes are
        // still taken from the two cards.
        if (arrangement == 1) {
            r.SetGrid(1, 2, 1);
        } else if (arrangement == 2) {
            r.SetGrid(2, 1, 3);
        }
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1));
        r.SetOutput(2, r.CardWidth(2), r.CardHeight(2));
        return;
    case 3:
        if (ArrangeThreeCards(r)) {
            // Arrangements 1 and 2 give one row of two in mode 1; 3 and 4 give two rows of one in
            // mode 3.
            r.SetGrid(1 + (arrangement >= 3 ? 1 : 0), arrangement >= 3 ? 1 : 2,
                      arrangement >= 3 ? 3 : 1);
        }
        return;
    default:
        if (ArrangeFourCards(r, true)) {
            const bool stacked = arrangement == 2 || arrangement == 3;
            r.SetGrid(stacked ? 2 : 1, stacked ? 1 : 2, stacked ? 3 : 1);
        }
        return;
    }
}

void Arrange408(Record& r)
{
    const int cards = r[kCardCount];
    if (cards == 1) {
        Arrange717(r);
        return;
    }
    if (cards < 2 || cards > 4) {
        return;
    }
    // Two to four cards get this grid whatever the arrangement; a single card gets 1 x 1 in mode 4
    // from Arrange717.
    r.SetGrid(1, 2, 1);
    ClearOutputs3And4(r);
    if (cards == 2) {
        r.SetOutput(1, r.CardWidth(1), r.CardHeight(1));
        r.SetOutput(2, r.CardWidth(2), r.CardHeight(2));
    } else if (cards == 3) {
        ArrangeThreeCards(r);
    } else {
        ArrangeFourCards(r, false);
    }
}

// The 727 and 412L tables: one card, or two side by side (arrangement 1) or stacked (2).
void ArrangeFourOutputs(Record& r, bool stacked412L)
{
    const std::int32_t w1 = r.CardWidth(1);
    const std::int32_t h1 = r.CardHeight(1);
    const std::int32_t w2 = r.CardWidth(2);
    const std::int32_t h2 = r.CardHeight(2);
    const int cards = r[kCardCount];
    const int arrangement = r[kArrangement];
    // A combination that none of the branches names changes nothing, so the request's outputs and
    // grid go on to the search.
    if (cards == 1) {
        r.SetGrid(1, 4, 1);
        r.SetWidths({w1, 0, 0, 0});
        r.SetHeights({h1, 0, 0, 0});
    } else if (cards == 2 && arrangement == 1) {
        r.SetGrid(1, 4, 1);
        r.SetWidths({w1, w2, 0, 0});
        r.SetHeights({h1, h2, h1, h1});
    } else if (cards == 2 && arrangement == 2 && stacked412L) {
        r.SetGrid(4, 1, 2);
        // In this single column of four, outputs 1 and 3 carry the two cards; 2 and 4 have a width
        // but no height.
        r.SetWidths({w1, w1, w2, w1});
        r.SetHeights({h1, 0, h2, 0});
    } else if (cards == 2 && arrangement == 2) {
        r.SetGrid(2, 2, 3);
        // Cells are numbered row by row, so in a 2 x 2 grid output 3 lies under output 1, which
        // puts card 2 below card 1.
        r.SetWidths({w1, 0, w2, 0});
        r.SetHeights({h1, h1, h2, h2});
    }
}

void PlaceCards408(Record& r, const DeviceType_State& model)
{
    constexpr int kLast = 6;
    // The arrangement must come first, since Required reads the outputs it writes and the lookup
    // below uses its mode. The search itself runs in mode 1.
    Arrange408(r);
    if (Search(r, model, 1, kLast, r.Required(), false)) {
        r.SetOutputSize(
            Entry(model, r[kMode], r[kResolutionIndex], r[kOutputWidth], r[kOutputHeight]));
    }
}

void PlaceCardsWithCustom(Record& r, const DeviceType_State& model)
{
    constexpr int kLast = 18;
    Arrange717(r);
    const QSize required = r.Required();
    // Entries 0 to 18 are tried first; the custom entry at 19 then takes exactly the required size
    // if the limits allow it.
    if (!Search(r, model, r[kMode], kLast, required, false) && WithinCustomLimits(required)) {
        r[kResolutionIndex] = kCustomIndex;
        r.SetFit();
        r.SetOutputSize(required);
    }
    // Reached by a listed or a custom fit alike; without one the output size stays as requested.
    if (r.Fit()) {
        r.SetOutputSize(
            Entry(model, r[kMode], r[kResolutionIndex], r[kOutputWidth], r[kOutputHeight]));
    }
}

void PlaceCardsFixed1080(Record& r, const DeviceType_State& model)
{
    ArrangeFourOutputs(r, false);
    const QSize required = r.Required();
    // There is no search here: index and output size are stored even if the outputs are too large,
    // and only the flag tells the difference. One card of 1920 x 1200 leaves it clear.
    r[kResolutionIndex] = model.ResolutionToIndex(kFixedWidth, kFixedHeight);
    r.SetOutputSize(QSize(kFixedWidth, kFixedHeight));
    if (Holds(QSize(kFixedWidth, kFixedHeight), required)) {
        r.SetFit();
    }
}

void PlaceCards412L(Record& r, const DeviceType_State& model)
{
    constexpr int kLast = 14;
    ArrangeFourOutputs(r, true);
    // The result can be ignored because Search sets the fit flag itself.
    Search(r, model, r[kMode], kLast, r.Required(), true);
}

} // namespace

WizardSettings Place(WizardBody body, const DeviceType_State& model, WizardSettings request)
{
    // The request was passed by value, so the bodies edit this copy through the Record and the
    // caller's record stays unchanged.
    Record r(request);
    // This also applies to Copy, whose result therefore comes back with the flag clear.
    r[kFitWord] &= ~kFitMask;
    switch (body) {
    case WizardBody::Copy:
        break;
    case WizardBody::TotalListOrder:
        PlaceTotalListOrder(r, model);
        break;
    case WizardBody::TotalWithCustom:
        PlaceTotal(r, model, 18, true);
        break;
    case WizardBody::TotalFirst13:
        PlaceTotal(r, model, 12, false);
        break;
    case WizardBody::Cards408:
        PlaceCards408(r, model);
        break;
    case WizardBody::CardsWithCustom:
        PlaceCardsWithCustom(r, model);
        break;
    case WizardBody::CardsFixed1080:
        PlaceCardsFixed1080(r, model);
        break;
    case WizardBody::Cards412L:
        PlaceCards412L(r, model);
        break;
    }
    return request;
}

bool Fits(const WizardSettings& record)
{
    return (record.words[kFitWord] & kFitMask) != 0;
}

std::optional<ScreenLayout> LayoutFor(const DeviceType_State& model, const WizardSettings& result)
{
    if (!Fits(result)) {
        return std::nullopt;
    }
    const auto word = [&result](int n) {
        return result.words[std::size_t(n)];
    };
    ScreenLayout layout;
    // The preset is loaded first and the result's values are written over it below; in the reverse
    // order the preset could replace them.
    switch (word(kMode)) {
    case 1:
        model.GetLayoutPreset1(layout);
        break;
    case 2:
        model.GetLayoutPreset2(layout);
        break;
    case 3:
        model.GetLayoutPreset3(layout);
        break;
    case 4:
        model.GetLayoutPreset4(layout);
        break;
    default:
        model.GetLayoutByMode(layout, word(kMode));
        break;
    }
    // Only cells 0 to 3 take sizes from the result; further cells keep what the preset gave them.
    for (int output = 0; output < kOutputs; ++output) {
        layout.cellWidthTexts[std::size_t(output)] =
            QString::number(word(kFirstOutputWidth + output));
        layout.cellHeightTexts[std::size_t(output)] =
            QString::number(word(kFirstOutputHeight + output));
    }
    layout.resolutionIndex = word(kResolutionIndex);
    layout.rows = word(kRows);
    layout.columns = word(kColumns);
    // These are the size of the chosen resolution, which may be larger than the output sizes in
    // the cell texts.
    layout.cellWidth = word(kOutputWidth);
    layout.cellHeight = word(kOutputHeight);
    layout.totalWidthText = QString::number(word(kTotalWidth));
    layout.totalHeightText = QString::number(word(kTotalHeight));
    return layout;
}

} // namespace WizardPlacement
