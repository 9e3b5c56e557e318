/*
 * Packs a plane of interleaved signed x and y values into a stream of 16-bit words that ends in a
 * checksum. The values pass in plane order through a differencer that remembers the previous pair,
 * and each leaves raw, as a nibble or as an escaped word. Once the bounded writer refuses a word,
 * the encoding stops and returns 0. The word count and the sum are filled in last, since both
 * depend on the finished stream.
 */
#include "MapEncoder.h"

namespace meshbend {

namespace {

constexpr std::uint16_t kFirstMark = 0x5555;
constexpr std::uint16_t kSecondMark = 0xAAAA;
constexpr std::size_t kRawValues = 4;
constexpr int kNibblesPerWord = 4;
// The value -8 would have this same nibble, so only -7 to 7 are packed and -8 is escaped.
constexpr std::uint16_t kEscape = 8;
constexpr int kLargestPacked = 7;

class WordWriter
{
public:
    WordWriter(std::uint16_t* out, std::size_t capacity) : m_out(out), m_capacity(capacity) {}

    bool Put(std::uint16_t word)
    {
        if (m_count == m_capacity) {
            return false;
        }
        m_out[m_count++] = word;
        return true;
    }

    std::size_t Count() const { return m_count; }

private:
    std::uint16_t* m_out;
    std::size_t m_capacity;
    std::size_t m_count = 0;
};

// The second differences of the plane per component, in 16-bit arithmetic, in plane order.
class SecondDifferences
{
public:
    explicit SecondDifferences(const std::int16_t* plane) : m_plane(plane) {}

    // Must be called once for each k, counting up from 0, because it works from the remembered
    // pair. The first pair comes back unchanged and the second as a first difference: x values 16,
    // 32, 48, 64 give 16, 16, 0, 0.
    std::int16_t At(std::size_t k)
    {
        const std::size_t pair = k / 2;
        const std::size_t component = k % 2;
        const std::int16_t value = m_plane[k];
        const std::int16_t first =
            pair == 0 ? value : std::int16_t(value - m_previousValue[component]);
        const std::int16_t second =
            pair < 2 ? first : std::int16_t(first - m_previousFirst[component]);
        m_previousValue[component] = value;
        m_previousFirst[component] = first;
        return second;
    }

private:
    const std::int16_t* m_plane;
    std::int16_t m_previousValue[2] = {};
    std::int16_t m_previousFirst[2] = {};
};

} // namespace

std::size_t EncodeWarpMap(const std::int16_t* plane, std::size_t count, std::uint16_t* out,
                          std::size_t capacity)
{
    WordWriter writer(out, capacity);
    // The two zeros hold the place of the word count.
    bool fits = writer.Put(kFirstMark) && writer.Put(kSecondMark) && writer.Put(0) && writer.Put(0);
    SecondDifferences differences(plane);
    std::uint16_t gathered = 0;
    int nibbles = 0;
    for (std::size_t k = 0; k < count && fits; ++k) {
        const std::int16_t value = differences.At(k);
        if (k < kRawValues) {
            fits = writer.Put(std::uint16_t(value));
            continue;
        }
        const bool escape = value < -kLargestPacked || value > kLargestPacked;
        gathered = std::uint16_t(gathered << 4 | (escape ? kEscape : (value & 0xF)));
        ++nibbles;
        const bool last = k + 1 == count;
        if (nibbles == kNibblesPerWord || escape || last) {
            // A word closed early has its nibbles shifted to the top: 2, -1, 20 gather as 0x2F8
            // and go out as 0x2F80, then 0x0014.
            fits = writer.Put(std::uint16_t(gathered << (4 * (kNibblesPerWord - nibbles))));
            gathered = 0;
            nibbles = 0;
        }
        if (escape && fits) {
            fits = writer.Put(std::uint16_t(value));
        }
    }
    const std::size_t words = writer.Count();
    // A full buffer fails too, as the sum still needs one word.
    if (!fits || words == capacity) {
        return 0;
    }
    out[2] = std::uint16_t(words >> 16);
    out[3] = std::uint16_t(words & 0xFFFF);
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < words; ++i) {
        sum = std::uint16_t(sum + out[i]);
    }
    out[words] = sum;
    return words + 1;
}

} // namespace meshbend
