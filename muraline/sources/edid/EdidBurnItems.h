#pragma once

#include "sources/edid/EdidBurnSelection.h"

#include <QString>

#include <optional>

// The items of the EDID burn dialog's resolution lists: items 0 to 39 are the fixed sizes, widest
// first, each with its built-in detailed timing descriptor; item 40, the first entry the language
// file adds, is the custom size; later language entries have neither size nor descriptor.
namespace EdidBurnItems {

inline constexpr int kBuiltInCount = 40;
inline constexpr int kCustomItem = 40;
// The selection of every list at each opening ("3840*1200").
inline constexpr int kOpeningItem = 8;

// The list text of a built-in item ("4080*768" for item 0); empty outside 0 to 39.
QString Text(int item);

// The size of a built-in item; none for the custom entry and later items.
std::optional<EdidSize> Size(int item);

// The built-in descriptor of an item as 36 upper-case hexadecimal digits, the default of its
// template key "Data<item>"; empty outside 0 to 39.
QString Descriptor(int item);

} // namespace EdidBurnItems
