#pragma once

// What a channel's push carries, for a later push that replaces it while it waits.
namespace FusionPushContents {

inline constexpr unsigned kCarriesMap = 1;
inline constexpr unsigned kCarriesRecord = 2;

} // namespace FusionPushContents
