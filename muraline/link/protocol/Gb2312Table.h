#pragma once

#include <cstdint>

// One graphic character of GB2312: its two-byte code (first byte high) and its UTF-16 unit.
struct Gb2312Entry
{
    std::uint16_t code;
    std::uint16_t unicode;
};

inline constexpr int kGb2312TableSize = 7445;

// All of them, sorted by code from A1A1 to F7FE.
extern const Gb2312Entry kGb2312Table[kGb2312TableSize];
