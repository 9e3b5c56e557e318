#pragma once

#include "StreamSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace player_test {

// Collects the pieces a source hands out, each one as its own byte vector.
struct PieceRecorder
{
    std::vector<std::vector<std::uint8_t>> pieces;

    static void Consume(const std::uint8_t* bytes, unsigned count, void* user)
    {
        static_cast<PieceRecorder*>(user)->pieces.emplace_back(bytes, bytes + count);
    }
    std::vector<std::uint8_t> Joined() const
    {
        std::vector<std::uint8_t> all;
        for (const auto& piece : pieces) {
            all.insert(all.end(), piece.begin(), piece.end());
        }
        return all;
    }
};

// A stream block of the codec with the bytes as payload; the caller frees it.
inline ZR_StreamBlock* MakeBlock(std::uint32_t codec, const std::vector<std::uint8_t>& bytes,
                                 bool keyFrame, std::int64_t ptsMicroseconds)
{
    ZR_StreamBlock* block = ZR_StreamBlockAlloc(static_cast<unsigned>(bytes.size()));
    block = ZR_StreamBlockAppend(block, bytes.data(), static_cast<unsigned>(bytes.size()));
    block->codec = codec;
    block->flags = keyFrame ? ZR_STREAM_BLOCK_FLAG_KEY_FRAME : 0;
    block->pts = ptsMicroseconds;
    return block;
}

inline std::vector<std::uint8_t> Hex(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (const char c : text) {
        if (c != ' ') {
            digits += c;
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// A NAL unit: start code, header byte, then count - start - 1 bytes of a pattern that holds no
// start code.
inline std::vector<std::uint8_t> Unit(std::size_t count, std::uint8_t header, bool fourByte = true)
{
    std::vector<std::uint8_t> unit = fourByte ? Hex("00000001") : Hex("000001");
    unit.push_back(header);
    for (std::size_t i = unit.size(); i < count; ++i) {
        unit.push_back(static_cast<std::uint8_t>(0x10 + i % 0xE0));
    }
    return unit;
}

inline std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace player_test
