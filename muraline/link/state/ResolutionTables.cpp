/*
 * Looks up an output resolution in one fixed table, either for its frame code or for its place in
 * the format list. Both functions match width and height exactly through Find and differ in what
 * they return for a resolution outside the table.
 */
#include "link/state/ResolutionTables.h"

namespace {

struct ResolutionEntry
{
    int width;
    int height;
    int code;
    int formatIndex;
};

// Code and format index are separate numberings: 1920 x 1080 has code 16 and index 13.
constexpr ResolutionEntry kResolutions[] = {
    {1024, 768, 107, 0},   {1280, 720, 4, 1},     {1280, 768, 108, 2},   {1280, 800, 109, 3},
    {1280, 960, 110, 4},   {1280, 1024, 100, 5},  {1360, 768, 111, 6},   {1366, 768, 112, 7},
    {1400, 1050, 116, 8},  {1440, 900, 113, 9},   {1600, 900, 101, 10},  {1600, 1200, 104, 11},
    {1680, 1050, 114, 12}, {1920, 1080, 16, 13},  {1920, 1200, 102, 14}, {2048, 1152, 103, 15},
    {1536, 1536, 105, 16}, {1920, 2160, 117, 17}, {2560, 960, 106, 17},  {3840, 660, 229, 18},
};

// The order of the sides matters: 2560 x 960 is found, 960 x 2560 is not.
const ResolutionEntry* Find(int width, int height)
{
    for (const ResolutionEntry& entry : kResolutions) {
        if (entry.width == width && entry.height == height) {
            return &entry;
        }
    }
    return nullptr;
}

bool IsTallFormatSeparationModel(int modelCode)
{
    return modelCode == 101 || modelCode == 102 || (modelCode >= 106 && modelCode <= 109);
}

} // namespace

int ResolutionCode(int width, int height)
{
    const ResolutionEntry* entry = Find(width, height);
    return entry != nullptr ? entry->code : 0;
}

int ResolutionToFormatIndex(int width, int height, DeviceKind kind, int modelCode)
{
    // A listed resolution returns here whatever the kind and model, which count only for the rest.
    if (const ResolutionEntry* entry = Find(width, height)) {
        return entry->formatIndex;
    }
    constexpr int kCustom = 19;
    constexpr int kTall = 18;
    if (kind != DeviceKind::Separation) {
        return kCustom;
    }
    if (!IsTallFormatSeparationModel(modelCode)) {
        return kTall;
    }
    // On model 101, 960 x 2560 gives 18 and 800 x 600 gives 19; on model 103 both give 18.
    return width == 960 && height == 2560 ? kTall : kCustom;
}
