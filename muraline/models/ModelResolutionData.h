/*
 * Holds the output sizes, the timing codes and the rule sets that the functions of
 * ModelResolutions work on. A size's position in its list is its resolution index, so inserting or
 * reordering sizes changes what an index means, whereas the code tables are searched by size and
 * may be in any order. The rules refer to the lists through spans and copy nothing, so the lists
 * need static storage. Where a list has a custom entry, that entry's index equals the number of
 * sizes.
 */
#pragma once

// The resolution lists and rules of the models; the model table and the resolution operations
// read them, nothing else does.

#include "models/ModelResolutions.h"

#include <array>
#include <cstddef>

namespace ResolutionData {

// Both lengths are deduced from the arrays, and the head keeps its positions: with a head of 10
// sizes, the first size of the tail gets index 10.
template <std::size_t N, std::size_t M>
constexpr std::array<ResolutionSize, N + M> Join(const ResolutionSize (&head)[N],
                                                 const ResolutionSize (&tail)[M])
{
    std::array<ResolutionSize, N + M> joined{};
    for (std::size_t at = 0; at < N; ++at) {
        joined[at] = head[at];
    }
    for (std::size_t at = 0; at < M; ++at) {
        joined[N + at] = tail[at];
    }
    return joined;
}

// These ten sizes hold indexes 0 to 9 in both joined lists, so they mean the same in every mode
// that uses a list. A size added here would move every tail index.
inline constexpr ResolutionSize kList707Common[] = {
    {1024, 768},  {1440, 900},  {1280, 1024}, {1600, 1200}, {1680, 1050},
    {1920, 1080}, {1920, 1200}, {2048, 1152}, {1536, 1536}, {1366, 768}};

// Index 12 is 1920 x 1080 and index 13 is 1920 x 1200; the constant default indexes of the rules
// that use this list point at these two.
inline constexpr ResolutionSize kStandardList[] = {
    {800, 600},  {1024, 768},  {1280, 720}, {1280, 800},  {1280, 1024}, {1360, 768},  {1366, 768},
    {1440, 900}, {1400, 1050}, {1600, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}};

inline constexpr ResolutionSize kList301[] = {{852, 480},  {1024, 768},  {1280, 1024}, {1366, 768},
                                              {1440, 900}, {1680, 1050}, {1920, 1080}, {1920, 1200},
                                              {800, 600},  {640, 480},   {1600, 1200}};

// Nine sizes, so index 9 is the custom entry, which is also the default index of the 402 rules.
inline constexpr ResolutionSize kList402[] = {{1024, 768},  {1280, 1024}, {1366, 768},
                                              {1440, 900},  {1600, 1200}, {1680, 1050},
                                              {1920, 1080}, {1920, 1200}, {2048, 1152}};

inline constexpr ResolutionSize kList408[] = {{1920, 1080}, {1100, 1920}, {1200, 1750},
                                              {1366, 1600}, {1500, 1450}, {1700, 1300},
                                              {1800, 1200}};

inline constexpr ResolutionSize kList705[] = {
    {800, 600},   {1024, 768},  {1280, 768},  {1280, 720},  {1280, 800},  {1280, 960},
    {1280, 1024}, {1360, 768},  {1366, 768},  {1400, 1050}, {1440, 900},  {1600, 900},
    {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2048, 1152}, {2048, 1200},
    {1800, 1300}, {1700, 1400}, {1536, 1536}};

// From index 10 on, the two joined lists differ: 10 is 2048 x 1200 here and 1280 x 720 in the list
// of modes 3 and 4. An index therefore needs its mode to be turned back into a size.
inline constexpr ResolutionSize kList707Mode1Tail[] = {
    {2048, 1200}, {1800, 1300}, {1700, 1400}, {2048, 1024}};
inline constexpr auto kList707Mode1 = Join(kList707Common, kList707Mode1Tail);

inline constexpr ResolutionSize kList707Modes34Tail[] = {
    {1280, 720}, {1024, 1280}, {2048, 640}, {2304, 1152}, {2560, 816}};
inline constexpr auto kList707Modes34 = Join(kList707Common, kList707Modes34Tail);

inline constexpr ResolutionSize kList713[] = {
    {1024, 768},  {1280, 720},  {1280, 768},  {1280, 800}, {1280, 960},  {1280, 1024}, {1360, 768},
    {1366, 768},  {1400, 1050}, {1440, 900},  {1600, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080},
    {1920, 1200}, {2048, 1152}, {1536, 1536}, {2560, 960}, {3840, 660}};

inline constexpr ResolutionSize kList412L[] = {
    {1536, 1536}, {1650, 1450}, {1700, 1400}, {1800, 1300}, {1920, 1080},
    {1920, 1200}, {2048, 1152}, {2048, 1200}, {2100, 1180}, {2560, 960},
    {2800, 880},  {3200, 780},  {3600, 700},  {3840, 660},  {4000, 610}};

// The codes of the 705 family; the 402 family knows the first 17.
inline constexpr ResolutionCodeEntry kTiming705[] = {
    {800, 600, 1},    {1024, 768, 2},   {1280, 768, 3},   {1280, 720, 4},   {1280, 800, 5},
    {1280, 960, 6},   {1280, 1024, 7},  {1360, 768, 8},   {1366, 768, 9},   {1400, 1050, 10},
    {1440, 900, 11},  {1600, 900, 12},  {1600, 1200, 13}, {1680, 1050, 14}, {1920, 1080, 15},
    {1920, 1200, 16}, {2048, 1152, 17}, {2048, 1200, 19}, {1800, 1300, 20}, {1700, 1400, 21},
    {1536, 1536, 22}};
// Cuts the table by position, not by code, so the first 17 entries must stay in front. A size of
// 2048 x 1200 is past the cut and gets the 402's default 18 instead of 19.
inline constexpr std::size_t kTiming402Count = 17;

// The order differs from kList713, which does no harm because the code is found by width and
// height.
inline constexpr ResolutionCodeEntry kTiming713[] = {
    {1024, 768, 107},  {1280, 720, 4},    {1280, 768, 108},  {1280, 800, 109},  {1280, 960, 110},
    {1280, 1024, 100}, {1360, 768, 111},  {1366, 768, 112},  {1400, 1050, 116}, {1440, 900, 113},
    {1536, 1536, 105}, {1600, 900, 101},  {1600, 1200, 104}, {1680, 1050, 114}, {1920, 1080, 16},
    {1920, 1200, 102}, {2048, 1152, 103}, {2560, 960, 106},  {3840, 660, 229}};

// No code 233, and 1920 x 1080 answers the default: both are the device's own.
inline constexpr ResolutionCodeEntry kTiming412L[] = {
    {1536, 1536, 105}, {1650, 1450, 238}, {1700, 1400, 237}, {1800, 1300, 236}, {1920, 1200, 102},
    {2048, 1152, 103}, {2048, 1200, 235}, {2100, 1180, 234}, {2560, 960, 106},  {2800, 880, 232},
    {3200, 780, 231},  {3600, 700, 230},  {3840, 660, 229},  {4000, 610, 228}};

// The 709 does not search the list of modes 3 and 4, so this entry supplies the index that 2560 x
// 816 has there: 10 common sizes and four of the tail come before it.
inline constexpr ResolutionCodeEntry kExtraIndexes709[] = {{2560, 816, 14}};

// The index and the timing code of the 301 are one rule.
inline constexpr ResolutionRules kResolution301{
    .list = {kList301},
    .defaultIndex = 6,
    .timingFromIndex = true,
};

// A size that is not in the list gets index 9, the custom entry, and a size without a code gets
// timing 18.
inline constexpr ResolutionRules kResolution402{
    .list = {kList402, true},
    .defaultIndex = 9,
    .timingCodes = std::span(kTiming705).first(kTiming402Count),
    .defaultTiming = 18,
};

// 404 and 313: the standard list, and constants for every size.
inline constexpr ResolutionRules kResolution404{
    .list = {kStandardList},
    .indexSearch = IndexSearch::None,
    .defaultIndex = 13,
    .defaultTiming = 16,
};

// The constant index 13 lies past the 408's seven sizes; Resolve answers the first of them.
inline constexpr ResolutionRules kResolution408{
    .list = {kList408},
    .indexSearch = IndexSearch::None,
    .defaultIndex = 13,
    .defaultTiming = 16,
};

// The list has 21 sizes, so the default index 21 is the custom entry. It must grow with the list
// if a size is added.
inline constexpr ResolutionRules kResolution705{
    .list = {kList705, true},
    .defaultIndex = 21,
    .timingCodes = kTiming705,
    .defaultTiming = 18,
};

// The code is the index plus 1: 1024 x 768 gives index 0 and code 1, and an unknown size gives 15
// and 16. Index 15 is the custom entry in modes 3 and 4, but lies past the 14 sizes of mode 1,
// where Resolve returns the first size.
inline constexpr ResolutionRules kResolution707{
    .list = {kList707Mode1},
    .modes34List = {kList707Modes34, true},
    .indexSearch = IndexSearch::ListThenModes34,
    .defaultIndex = 15,
    .timingFromIndex = true,
    .timingIndexOffset = 1,
};

// Searches only the mode 1 list and then the extra entry. 1280 x 720 thus gets the default 15 and
// code 16, where the 707 finds it at 10 and answers 11.
inline constexpr ResolutionRules kResolution709{
    .list = {kList707Mode1},
    .modes34List = {kList707Modes34, true},
    .extraIndexes = kExtraIndexes709,
    .defaultIndex = 15,
    .timingFromIndex = true,
    .timingIndexOffset = 1,
};

// The 713 family, the 727N and the whole 729 branch.
inline constexpr ResolutionRules kResolution713{
    .list = {kList713, true},
    .defaultIndex = 19,
    .timingCodes = kTiming713,
    .defaultTiming = 0,
};

// No search takes place and the code table is empty, so every size gives index 12 and timing 12.
inline constexpr ResolutionRules kResolution727{
    .list = {kStandardList},
    .indexSearch = IndexSearch::None,
    .defaultIndex = 12,
    .defaultTiming = 12,
};

// Default index 4 is the position of 1920 x 1080, so an unknown size gets the same index and the
// same timing code as that size.
inline constexpr ResolutionRules kResolution412L{
    .list = {kList412L},
    .defaultIndex = 4,
    .timingCodes = kTiming412L,
    .defaultTiming = 16,
};

} // namespace ResolutionData
