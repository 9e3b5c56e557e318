#include "sources/edid/EdidTimingDescriptor.h"

#include <array>

namespace {

struct ClockClass
{
    int clock10kHz; // the descriptor's pixel clock field
    int budget;     // pixels per frame at 60 Hz
};

constexpr std::array<ClockClass, 3> kClasses = {{
    {14850, 2475000},
    {21600, 3600000},
    {29700, 4950000},
}};

constexpr int kLargestSide = 3840;
constexpr int kLargestTotal = 4095; // the 12 bits of the total and blank fields
constexpr int kStep = 100;
constexpr int kMostBlank = 800;
// A blank across the searched side above this ends the search, landscape and portrait alike.
constexpr int kLeastBlank = 10;

struct Blanking
{
    int hBlank = 0;
    int vBlank = 0;
};

// The blanks found along the searched side and across it.
struct SideBlanks
{
    int along = 0;
    int across = 0;
};

// Searches the blank along the long side (landscape: horizontal) in steps of 100 from 100: it
// grows while the other blank exceeds 100, up to 800 or the 12-bit total, and steps back once
// when the other blank falls to kLeastBlank or less. No blanking when even the first step leaves
// that little on this clock.
std::optional<SideBlanks> SearchBlanking(int along, int across, int budget)
{
    int blank = kStep;
    for (;;) {
        const int total = along + blank;
        const int other = budget / total - across;
        if (other > kStep) {
            if (total >= kLargestTotal) {
                blank = kLargestTotal - along;
                break;
            }
            if (blank >= kMostBlank) {
                break;
            }
            blank += kStep;
        } else if (other > kLeastBlank) {
            break;
        } else {
            if (blank == kStep) {
                return std::nullopt;
            }
            blank -= kStep;
            break;
        }
    }
    return SideBlanks{blank, budget / (along + blank) - across};
}

// Two 12-bit values: their low bytes at at and at + 1, their upper four bits in one byte at
// at + 2, the first in the upper nibble.
void PutTwelveBitPair(QByteArray& bytes, int at, int first, int second)
{
    bytes[at] = static_cast<char>(first & 0xFF);
    bytes[at + 1] = static_cast<char>(second & 0xFF);
    bytes[at + 2] = static_cast<char>(((first >> 8) & 0x0F) << 4 | ((second >> 8) & 0x0F));
}

QByteArray Encode(int clock10kHz, int width, int height, const Blanking& blanking)
{
    const int hTotal = width + blanking.hBlank;
    const int vTotal = height + blanking.vBlank;
    QByteArray bytes(18, '\0');
    bytes[0] = static_cast<char>(clock10kHz & 0xFF);
    bytes[1] = static_cast<char>(clock10kHz >> 8);
    PutTwelveBitPair(bytes, 2, width, blanking.hBlank);
    PutTwelveBitPair(bytes, 5, height, blanking.vBlank);
    bytes[8] = 20;    // horizontal front porch
    bytes[9] = 30;    // horizontal sync width
    bytes[10] = 0x36; // vertical front porch 3, sync width 6
    PutTwelveBitPair(bytes, 12, hTotal, vTotal);
    bytes[17] = 0x1E; // digital separate sync, both polarities positive
    return bytes;
}

bool FitsFields(int width, int height, const Blanking& blanking)
{
    return blanking.hBlank > 0 && blanking.vBlank > 0 && width + blanking.hBlank <= kLargestTotal &&
           height + blanking.vBlank <= kLargestTotal;
}

} // namespace

std::optional<QByteArray> MakeTimingDescriptor(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    const long long area = static_cast<long long>(width) * height;
    if (area > kClasses[2].budget) {
        return std::nullopt;
    }
    std::size_t first = 0;
    if (area > kClasses[1].budget) {
        first = 2;
    } else if (area > kClasses[0].budget) {
        first = 1;
    }
    const bool portrait = height > width;
    for (std::size_t c = first; c < kClasses.size(); ++c) {
        const ClockClass& clock = kClasses[c];
        std::optional<Blanking> blanking;
        if (portrait) {
            if (const auto found = SearchBlanking(height, width, clock.budget)) {
                blanking = Blanking{found->across, found->along};
            }
        } else if (const auto found = SearchBlanking(width, height, clock.budget)) {
            blanking = Blanking{found->along, found->across};
        }
        if (blanking) {
            if (!FitsFields(width, height, *blanking)) {
                return std::nullopt;
            }
            return Encode(clock.clock10kHz, width, height, *blanking);
        }
    }
    return std::nullopt;
}
