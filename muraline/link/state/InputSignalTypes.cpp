/*
 * Translates between input type codes, type names and source-tree images through fixed tables.
 * InputTypeNameOfCode turns a device code into a name, GetInputTypeCode turns that name, the
 * picture size and the card variant into an image, and GetInputTypeName leads from an image back
 * to a name. The tables depend on their order, so an entry inserted in the middle shifts the
 * meaning of those after it.
 */
#include "link/state/InputSignalTypes.h"

#include <array>

namespace {

// Indexed by type code - 1.
constexpr std::array<const char*, 18> kCodeNames = {
    "CVBS", "DVI", "VGA",   "HDMI",  "SDI",   "YPBPR", "SVIDEO", "D_DVI", "HDMI4K",
    "DP",   "NET", "FIBER", "BaseT", "CVBS ", "USB",   "HDDP4K", "HS",    "HDDP4K30",
};

// The name of each set of three images, in image order: images 1-3, 4-6, ... 55-57.
constexpr std::array<const char*, 19> kImageSetNames = {
    "DVI", "CVBS",  "VGA",    "HDMI",  "SDI", "YPBPR",    "SVIDEO", "D_DVI",    "HDMI4K", "DP",
    "NET", "FIBER", "HDDP4K", "CVBS ", "USB", "HDDP4K30", "HDDP4K", "HDDP4K30", "HDDP4K",
};

// Types with one image set whatever the card: the first image, and whether the signal flag
// selects the next one.
struct ImageOfType
{
    const char* name;
    int image;
    bool followsSignal;
};

// Each image must lie in the set of the same name in kImageSetNames: CVBS has 6, and (6 - 1) / 3 =
// 1 is the CVBS set.
constexpr ImageOfType kImages[] = {
    {"DVI", 1, true},     {"CVBS", 6, false},  {"VGA", 7, true},     {"HDMI", 10, true},
    {"SDI", 13, true},    {"YPBPR", 16, true}, {"SVIDEO", 19, true}, {"D_DVI", 22, true},
    {"HDMI4K", 25, true}, {"DP", 28, true},    {"NET", 33, false},   {"FIBER", 34, true},
    {"CVBS ", 42, false}, {"USB", 43, true},
};

bool Is(const QString& name, const char* other)
{
    return name.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

// Both sides must exceed 200, so 200 x 1080 counts as no signal. A placeholder matches only as an
// exact pair: 300 x 300 has no signal, 300 x 301 has one.
bool HasSignal(int width, int height)
{
    const bool placeholder = (width == 300 && height == 300) || (width == 480 && height == 270) ||
                             (width == 1924 && height == 1084) || (width == 256 && height == 256);
    return width > 200 && height > 200 && !placeholder;
}

} // namespace

QString InputTypeNameOfCode(int typeCode)
{
    if (typeCode < 1 || typeCode > static_cast<int>(kCodeNames.size())) {
        return QStringLiteral("XXXX");
    }
    return QLatin1String(kCodeNames[static_cast<std::size_t>(typeCode - 1)]);
}

int GetInputTypeCode(const QString& typeName, int width, int height, int cardVariant)
{
    // Added to the first image of a type: DVI at 1920 x 1080 gives 1 + 1 = 2, and at 300 x 300 it
    // gives 1.
    const int signal = HasSignal(width, height) ? 1 : 0;
    for (const ImageOfType& entry : kImages) {
        if (Is(typeName, entry.name)) {
            return entry.image + (entry.followsSignal ? signal : 0);
        }
    }
    const bool firstCardSet = cardVariant == 1 || cardVariant == 17;
    // BaseT shares the images of HDDP4K, so GetInputTypeName returns "HDDP4K" for both.
    if (Is(typeName, "BaseT") || Is(typeName, "HDDP4K")) {
        if (firstCardSet) {
            return 55 + signal;
        }
        if (cardVariant == 2 || cardVariant == 18) {
            return 49 + signal;
        }
        return 37 + signal;
    }
    if (Is(typeName, "HDDP4K30")) {
        return (firstCardSet ? 52 : 46) + signal;
    }
    // Names without an image end here, among them "HS" and the unknown "XXXX".
    return 0;
}

QString GetInputTypeName(int imageIndex)
{
    if (imageIndex < 1 || imageIndex > 3 * static_cast<int>(kImageSetNames.size())) {
        return QStringLiteral("DVI");
    }
    // Three images share a name: 55 to 57 all give index 18, the last entry.
    return QLatin1String(kImageSetNames[static_cast<std::size_t>((imageIndex - 1) / 3)]);
}
