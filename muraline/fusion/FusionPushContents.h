#pragma once

// What a fusion push of a channel carries, told to the push worker so that a later push takes
// the place of a queued one only when it carries all the queued one does.
namespace FusionPushContents {

inline constexpr unsigned kMap = 1;
inline constexpr unsigned kRecord = 2;
// The record with the block of code 1 to 20 (a blend curve or the ramps) in it.
constexpr unsigned Block(int code)
{
    return 1u << (2 + code);
}
// The record with bytes set for the controller that the library's next rebuild restores.
inline constexpr unsigned kPatchedBytes = 1u << 23;

} // namespace FusionPushContents
