#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The fusion controller's side of the encoded warp map, written from the format alone: header
// 0x5555 0xAAAA and the word count N (high word first), four raw second differences, then nibbles
// from the top of each word (8 closes the word and announces a raw word), the checksum last. The
// second and first differences are then undone per component.
class MapDecoder
{
public:
    static constexpr std::size_t kValues = 640 * 360 * 2;

    struct Result
    {
        std::vector<std::int16_t> plane; // source x, y per pixel in row order
        std::string error;               // empty when the map decoded cleanly
    };

    static std::vector<std::uint16_t> Words(const char* bytes, int size)
    {
        std::vector<std::uint16_t> words(std::size_t(size) / 2);
        for (std::size_t i = 0; i < words.size(); ++i) {
            words[i] =
                std::uint16_t(std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8);
        }
        return words;
    }

    static Result Decode(const std::vector<std::uint16_t>& words)
    {
        Result result;
        if (words.size() < 9 || words[0] != 0x5555 || words[1] != 0xAAAA) {
            result.error = "bad header";
            return result;
        }
        const std::size_t n = std::size_t(words[2]) << 16 | words[3];
        if (n + 1 != words.size()) {
            result.error =
                "word count " + std::to_string(n) + " for " + std::to_string(words.size());
            return result;
        }
        std::uint16_t sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            sum = std::uint16_t(sum + words[i]);
        }
        if (sum != words[n]) {
            result.error = "checksum";
            return result;
        }
        std::vector<std::int16_t> s;
        s.reserve(kValues);
        for (std::size_t i = 4; i < 8; ++i) {
            s.push_back(std::int16_t(words[i]));
        }
        std::size_t next = 8;
        while (s.size() < kValues && next < n) {
            const std::uint16_t word = words[next++];
            for (int nibble = 0; nibble < 4 && s.size() < kValues; ++nibble) {
                const int value = word >> (12 - 4 * nibble) & 0xF;
                if (value == 8) {
                    if (next >= n) {
                        result.error = "escape without its value";
                        return result;
                    }
                    s.push_back(std::int16_t(words[next++]));
                    break;
                }
                s.push_back(std::int16_t(value >= 8 ? value - 16 : value));
            }
        }
        if (s.size() != kValues || next != n) {
            result.error = "stream length";
            return result;
        }
        // Undo the second, then the first differences, in 16-bit arithmetic.
        result.plane.resize(kValues);
        std::int16_t first[2] = {};
        std::int16_t value[2] = {};
        for (std::size_t k = 0; k < kValues; ++k) {
            const std::size_t pair = k / 2;
            const std::size_t c = k % 2;
            const std::int16_t d1 = pair < 2 ? s[k] : std::int16_t(s[k] + first[c]);
            value[c] = pair == 0 ? d1 : std::int16_t(value[c] + d1);
            first[c] = d1;
            result.plane[k] = value[c];
        }
        return result;
    }

    // The map the library published for the channel, decoded.
    static std::optional<std::vector<std::int16_t>> Published(const char* bytes, int size,
                                                              std::string& error)
    {
        if (bytes == nullptr || size <= 0) {
            error = "no map published";
            return std::nullopt;
        }
        Result result = Decode(Words(bytes, size));
        error = result.error;
        if (!error.empty()) {
            return std::nullopt;
        }
        return std::move(result.plane);
    }
};
