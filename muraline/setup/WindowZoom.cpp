/*
 * Converts zoom rectangles between the record, which keeps the four edges, and the dialog's form
 * of left, top, width and height. Load converts outwards; Store checks the switched-on rectangles
 * and converts back. Both find a window's words through RectWord and limit themselves by the
 * record's window count. LeadingNumber stands apart and turns typed text into a number without
 * failing.
 */
#include "setup/WindowZoom.h"

#include "models/WizardRecord.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace WindowZoom {
namespace {

int WindowCount(const WizardSettings& record)
{
    // The clamp keeps an out-of-range count in the record from driving the loops and indexes past
    // the last window.
    return std::clamp(record.words[WizardRecord::kWindowCount], 0, WizardRecord::kMaxWindows);
}

std::size_t RectWord(int window)
{
    return static_cast<std::size_t>(WizardRecord::kFirstZoomRect + 4 * window);
}

bool Inside(const Zoom& zoom, const std::optional<Picture>& picture)
{
    if (zoom.left < 0 || zoom.top < 0 || zoom.width < 0 || zoom.height < 0)
        return false;
    // A reported size of 0 in either direction counts as unknown, and both limits then fall back
    // to kMaxPictureSize.
    const bool known = picture && picture->width > 0 && picture->height > 0;
    // 64 bits: the edges of a typed rectangle may pass the 32-bit range.
    return std::int64_t{zoom.left} + zoom.width <= (known ? picture->width : kMaxPictureSize) &&
           std::int64_t{zoom.top} + zoom.height <= (known ? picture->height : kMaxPictureSize);
}

} // namespace

int LeadingNumber(std::string_view text)
{
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        at = 1;
    // The limit is one above INT32_MAX so that the lowest negative int is still reached exactly.
    // Holding the value there after each digit also keeps the multiplication by 10 far inside 64
    // bits, however long the text.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(kLimit, value * 10 + (text[at] - '0'));
    const std::int64_t signedValue = negative ? -value : value;
    return static_cast<int>(std::clamp<std::int64_t>(signedValue, INT32_MIN, INT32_MAX));
}

bool Available(const WizardSettings& record, int window)
{
    return window >= 0 && window < WindowCount(record);
}

std::array<Zoom, 3> Load(const WizardSettings& record)
{
    std::array<Zoom, 3> zooms;
    for (int window = 0; window < WizardRecord::kMaxWindows; ++window) {
        const std::size_t rect = RectWord(window);
        Zoom& zoom = zooms[static_cast<std::size_t>(window)];
        zoom.on = Available(record, window) &&
                  WizardRecord::Byte(record, WizardRecord::kZoomOnWord, window) != 0;
        // The rectangle is read even for a window that is off, so the dialog can show it again
        // when the window is switched on.
        zoom.left = record.words[rect];
        zoom.top = record.words[rect + 1];
        zoom.width = record.words[rect + 2] - record.words[rect];
        zoom.height = record.words[rect + 3] - record.words[rect + 1];
    }
    return zooms;
}

Outcome Store(WizardSettings& record, const std::array<Zoom, 3>& zooms, const PictureOf& picture)
{
    const int count = WindowCount(record);
    // All windows are checked before any is written; a refusal at window 3 must not leave windows
    // 1 and 2 changed.
    for (int window = 0; window < count; ++window) {
        const Zoom& zoom = zooms[static_cast<std::size_t>(window)];
        if (!zoom.on)
            continue;
        const int source =
            record.words[static_cast<std::size_t>(WizardRecord::kFirstWindowSource + window)];
        // Without a callback the picture counts as not reported.
        if (!Inside(zoom, picture ? picture(source) : std::nullopt))
            return {false, kOutsidePictureText, window + 1};
    }
    for (int window = 0; window < count; ++window) {
        const Zoom& zoom = zooms[static_cast<std::size_t>(window)];
        WizardRecord::SetByte(record, WizardRecord::kZoomOnWord, window, zoom.on ? 1 : 0);
        if (!zoom.on)
            continue;
        const std::size_t rect = RectWord(window);
        record.words[rect] = zoom.left;
        record.words[rect + 1] = zoom.top;
        // The sums fit an int because Inside has already bounded them. Left 100 and width 300
        // store a right edge of 400, from which Load gets 300 again.
        record.words[rect + 2] = zoom.left + zoom.width;
        record.words[rect + 3] = zoom.top + zoom.height;
    }
    return {true, nullptr, 0};
}

} // namespace WindowZoom
