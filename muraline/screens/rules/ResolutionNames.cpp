/*
 * Picks the resolution names a dialog offers in two steps: ListFor maps the dialog, and for some
 * dialogs the model, to a list, and Names maps the list to its table. The spans handed out view
 * constant tables that live as long as the program, so nobody has to free or copy them. A name is
 * known by its position, so changing the order of a table changes what a chosen position means.
 */
#include "screens/rules/ResolutionNames.h"

#include <array>

namespace ResolutionNames {
namespace {

// The double-width name of position p is at p + 16 and, for the first eight, the triple-width one
// at p + 32: "800*600" at 0, "1600*600" at 16, "2400*600" at 32.
constexpr std::array<const char*, 40> kA = {
    "800*600",   "1024*768",  "1280*720",  "1280*768",  "1280*800",  "1280*960",  "1280*1024",
    "1360*768",  "1366*768",  "1400*1050", "1440*900",  "1600*900",  "1600*1200", "1680*1050",
    "1920*1080", "1920*1200", "1600*600",  "2048*768",  "2560*720",  "2560*768",  "2560*800",
    "2560*960",  "2560*1024", "2720*768",  "2732*768",  "2800*1050", "2880*900",  "3200*900",
    "3200*1200", "3360*1050", "3840*1080", "3840*1200", "2400*600",  "3072*768",  "3840*720",
    "3840*768",  "3840*800",  "3840*960",  "3840*1024", "4080*768"};
constexpr std::array<const char*, 7> kB = {"1920*1080", "1100*1920", "1200*1750", "1366*1600",
                                           "1500*1450", "1700*1300", "1800*1200"};
constexpr std::array<const char*, 21> kC = {
    "800*600",   "1024*768",  "1280*768",  "1280*720",  "1280*800",  "1280*960",  "1280*1024",
    "1360*768",  "1366*768",  "1400*1050", "1440*900",  "1600*900",  "1600*1200", "1680*1050",
    "1920*1080", "1920*1200", "2048*1152", "2048*1200", "1800*1300", "1700*1400", "1536*1536"};
// The first ten names match those of kE, but position 10 is "1280*720" here and "2048*1200" there,
// so a position cannot be carried from one list to the other.
constexpr std::array<const char*, 15> kD = {"1024*768",  "1440*900",  "1280*1024", "1600*1200",
                                            "1680*1050", "1920*1080", "1920*1200", "2048*1152",
                                            "1536*1536", "1366*768",  "1280*720",  "1024*1280",
                                            "2048*640",  "2304*1152", "2560*816"};
constexpr std::array<const char*, 14> kE = {
    "1024*768",  "1440*900",  "1280*1024", "1600*1200", "1680*1050", "1920*1080", "1920*1200",
    "2048*1152", "1536*1536", "1366*768",  "2048*1200", "1800*1300", "1700*1400", "2048*1024"};
// G is the first 14 names of F.
constexpr std::array<const char*, 19> kF = {
    "1024*768",  "1280*720",  "1280*768",  "1280*800", "1280*960",  "1280*1024", "1360*768",
    "1366*768",  "1400*1050", "1440*900",  "1600*900", "1600*1200", "1680*1050", "1920*1080",
    "1920*1200", "2048*1152", "1536*1536", "2560*960", "3840*660"};
// K is the first 17 names of F and one 4K name; L adds a second 4K name.
constexpr std::array<const char*, 19> kL = {
    "1024*768",  "1280*720",  "1280*768",  "1280*800",      "1280*960",    "1280*1024", "1360*768",
    "1366*768",  "1400*1050", "1440*900",  "1600*900",      "1600*1200",   "1680*1050", "1920*1080",
    "1920*1200", "2048*1152", "1536*1536", "1920*2160 @30", "960*2160 @60"};
// Unlike kF this starts with "800*600" and leaves out "1280*768" and "1280*960", so equal
// positions name different sizes in the two.
constexpr std::array<const char*, 14> kH = {
    "800*600",  "1024*768",  "1280*720", "1280*800",  "1280*1024", "1360*768",  "1366*768",
    "1440*900", "1400*1050", "1600*900", "1600*1200", "1680*1050", "1920*1080", "1920*1200"};
constexpr std::array<const char*, 15> kI = {"1536*1536", "1650*1450", "1700*1400", "1800*1300",
                                            "1920*1080", "1920*1200", "2048*1152", "2048*1200",
                                            "2100*1180", "2560*960",  "2800*880",  "3200*780",
                                            "3600*700",  "3840*660",  "4000*610"};
constexpr std::array<const char*, 9> kJ = {"1024*768",  "1280*1024", "1366*768",
                                           "1440*900",  "1600*1200", "1680*1050",
                                           "1920*1080", "1920*1200", "2048*1152"};
// These names use "x" where the other tables use "*", so code that splits a name at "*" finds no
// separator here.
constexpr std::array<const char*, 11> kVq301 = {"852x480",  "1024x768",  "1280x1024", "1366x768",
                                                "1440x900", "1680x1050", "1920x1080", "1920x1200",
                                                "800x600",  "640x480",   "1600x1200"};

// Lengths of the prefixes that Names cuts from kF and kL. Inserting or removing a name inside a
// prefix also changes the shorter list, and the length must then be adjusted with it.
constexpr std::size_t kGLength = 14;
constexpr std::size_t kKLength = 18;

constexpr ModelCode k412L = 6;
constexpr ModelCode k3500A = 8;
constexpr ModelCode k727N = 9;
constexpr ModelCode k3100 = 23;
constexpr ModelCode k3150 = 27;

} // namespace

std::span<const char* const> Names(ResolutionList list)
{
    using enum ResolutionList;
    switch (list) {
    case A:
        return kA;
    case B:
        return kB;
    case C:
        return kC;
    case D:
        return kD;
    case E:
        return kE;
    case F:
        return kF;
    case G:
        // The cut ends after "1920*1080" at position 13; the length must not exceed the table's
        // size, which first() requires.
        return std::span(kF).first(kGLength);
    case H:
        return kH;
    case I:
        return kI;
    case J:
        return kJ;
    case K:
        return std::span(kL).first(kKLength);
    case L:
        return kL;
    case Vq301:
        return kVq301;
    }
    // Reached only by a value outside the enumerators. The result is then empty, so position 0
    // must not be read without a check.
    return {};
}

ResolutionList ListFor(ResolutionUser user, ModelCode modelCode)
{
    using enum ResolutionUser;
    switch (user) {
    case Screen406:
        return ResolutionList::B;
    case Screen705:
        return ResolutionList::C;
    case Screen707Screens:
        return ResolutionList::D;
    case Screen707Ports:
        return ResolutionList::E;
    case Screen713Screens:
        // On model code 8 positions 14 to 18 of F do not exist here, while the two-port dialog
        // below keeps all 19 on every model.
        return modelCode == k3500A ? ResolutionList::G : ResolutionList::F;
    case Screen713Ports:
        return ResolutionList::F;
    case ScreenConfig:
        // Code 6 takes I, code 9 takes F and, for example, code 23 falls through to H.
        return modelCode == k412L   ? ResolutionList::I
               : modelCode == k727N ? ResolutionList::F
                                    : ResolutionList::H;
    case ScreenSingle:
        return ResolutionList::J;
    case SplicePages:
        return ResolutionList::H;
    case ScreenGrid:
        return ResolutionList::K;
    case ScreenGroupPages:
        return ResolutionList::L;
    case ScreenParameters:
        return modelCode == k3100 || modelCode == k3150 ? ResolutionList::G : ResolutionList::F;
    case ShapeSplice:
        return ResolutionList::H;
    case EdidBurn:
        return ResolutionList::A;
    case ScreenVq301:
        return ResolutionList::Vq301;
    }
    // An unknown user gets the general list rather than an empty one.
    return ResolutionList::F;
}

// A stored position has meaning only with the same user and model code that produced the list.
std::span<const char* const> NamesFor(ResolutionUser user, ModelCode modelCode)
{
    return Names(ListFor(user, modelCode));
}

} // namespace ResolutionNames
