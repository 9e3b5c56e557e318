#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One step of a layout tour: the user mode (0-based) and how long the device shows it.
struct LayoutModeInfo
{
    std::int32_t mode = 0;
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};

// One layout tour of the view: whether the slot holds a tour, whether the device plays it in
// single-loop mode, its name and its steps in play order.
struct LayoutLoop
{
    std::uint8_t used = 0;
    std::uint8_t current = 0;
    QString name;
    std::vector<LayoutModeInfo> entries;
};

// One step of a source group: the index of the source in the editor's source list, that source's
// card and input, and how long the device shows it.
struct SourceTimeInfo
{
    std::int32_t source = 0;
    std::int32_t card = 0;
    std::int32_t input = 0;
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};

// One source group of the view: whether the slot holds a group, its name and its steps.
struct SourceGroup
{
    std::uint8_t used = 0;
    QString name;
    std::vector<SourceTimeInfo> entries;
};

inline constexpr int kLayoutLoopCount = 8;
inline constexpr int kSourceGroupCount = 32;

using LayoutLoops = std::array<LayoutLoop, kLayoutLoopCount>;
using SourceGroups = std::array<SourceGroup, kSourceGroupCount>;
