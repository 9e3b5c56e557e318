#pragma once

#include <span>

// One compiled-in caption of the main frame in the three languages (UTF-8).
struct CaptionRow
{
    int caption;
    const char* english;
    const char* simplified;
    const char* traditional;
};

// The five caption tables, one row per stored caption slot. The numbered menu captions (USB files
// and save modes) are not stored: they are formed from their prefix rows when the menu table is
// filled.
namespace CaptionTables {

std::span<const CaptionRow> RibbonRows();   // 3 to 198
std::span<const CaptionRow> PaneRows();     // 199 to 285
std::span<const CaptionRow> CropGridRows(); // 286 to 298
std::span<const CaptionRow> MenuRows();     // 299 to 378
std::span<const CaptionRow> TreeRows();     // 379 to 398

} // namespace CaptionTables
