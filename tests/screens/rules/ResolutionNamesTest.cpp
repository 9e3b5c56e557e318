/*
 * Pins the resolution names offered by the dialogs and the choice of list for each dialog and
 * model. Names gives the texts of one list, ListFor picks a list from a dialog and a model code,
 * and NamesFor does both in one call. The texts are compared in order as well as by content,
 * because a choice is kept as a position in its list: a name that moves would change what a stored
 * position means.
 */
#include "screens/rules/ResolutionNames.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One list with its expected length and its names joined by commas.
struct ListCase
{
    ResolutionList list;
    int size;
    const char* names; // comma-separated, position 0 first
};

// Neighbouring literals join without a gap, so a name may be split between two lines, as 2560* and
// 768 are in list A, but the comma between two names must stand in one of the literals. The order
// is not sorted by size: list C has 1280*768 before 1280*720. Vq301 writes its names with an x
// where the other lists use an asterisk.
const ListCase kLists[] = {
    {ResolutionList::A, 40,
     "800*600,1024*768,1280*720,1280*768,1280*800,1280*960,1280*1024,1360*768,1366*768,1400*1050,"
     "1440*900,1600*900,1600*1200,1680*1050,1920*1080,1920*1200,1600*600,2048*768,2560*720,2560*"
     "768,2560*800,2560*960,2560*1024,2720*768,2732*768,2800*1050,2880*900,3200*900,3200*1200,3360*"
     "1050,3840*1080,3840*1200,2400*600,3072*768,3840*720,3840*768,3840*800,3840*960,3840*1024,"
     "4080*768"},
    {ResolutionList::B, 7, "1920*1080,1100*1920,1200*1750,1366*1600,1500*1450,1700*1300,1800*1200"},
    {ResolutionList::C, 21,
     "800*600,1024*768,1280*768,1280*720,1280*800,1280*960,1280*1024,1360*768,1366*768,1400*1050,"
     "1440*900,1600*900,1600*1200,1680*1050,1920*1080,1920*1200,2048*1152,2048*1200,1800*1300,1700*"
     "1400,1536*1536"},
    {ResolutionList::D, 15,
     "1024*768,1440*900,1280*1024,1600*1200,1680*1050,1920*1080,1920*1200,2048*1152,1536*1536,1366*"
     "768,1280*720,1024*1280,2048*640,2304*1152,2560*816"},
    {ResolutionList::E, 14,
     "1024*768,1440*900,1280*1024,1600*1200,1680*1050,1920*1080,1920*1200,2048*1152,1536*1536,1366*"
     "768,2048*1200,1800*1300,1700*1400,2048*1024"},
    {ResolutionList::F, 19,
     "1024*768,1280*720,1280*768,1280*800,1280*960,1280*1024,1360*768,1366*768,1400*1050,1440*900,"
     "1600*900,1600*1200,1680*1050,1920*1080,1920*1200,2048*1152,1536*1536,2560*960,3840*660"},
    {ResolutionList::G, 14,
     "1024*768,1280*720,1280*768,1280*800,1280*960,1280*1024,1360*768,1366*768,1400*1050,1440*900,"
     "1600*900,1600*1200,1680*1050,1920*1080"},
    {ResolutionList::H, 14,
     "800*600,1024*768,1280*720,1280*800,1280*1024,1360*768,1366*768,1440*900,1400*1050,1600*900,"
     "1600*1200,1680*1050,1920*1080,1920*1200"},
    {ResolutionList::I, 15,
     "1536*1536,1650*1450,1700*1400,1800*1300,1920*1080,1920*1200,2048*1152,2048*1200,2100*1180,"
     "2560*960,2800*880,3200*780,3600*700,3840*660,4000*610"},
    {ResolutionList::J, 9,
     "1024*768,1280*1024,1366*768,1440*900,1600*1200,1680*1050,1920*1080,1920*1200,2048*1152"},
    {ResolutionList::K, 18,
     "1024*768,1280*720,1280*768,1280*800,1280*960,1280*1024,1360*768,1366*768,1400*1050,1440*900,"
     "1600*900,1600*1200,1680*1050,1920*1080,1920*1200,2048*1152,1536*1536,1920*2160 @30"},
    {ResolutionList::L, 19,
     "1024*768,1280*720,1280*768,1280*800,1280*960,1280*1024,1360*768,1366*768,1400*1050,1440*900,"
     "1600*900,1600*1200,1680*1050,1920*1080,1920*1200,2048*1152,1536*1536,1920*2160 @30,960*2160 "
     "@60"},
    {ResolutionList::Vq301, 11,
     "852x480,1024x768,1280x1024,1366x768,1440x900,1680x1050,1920x1080,1920x1200,800x600,640x480,"
     "1600x1200"},
};

// Copies the names into Qt strings so that a whole list can be compared, and printed on failure,
// as one text.
QStringList Joined(std::span<const char* const> names)
{
    QStringList out;
    for (const char* name : names) {
        out.append(QLatin1String(name));
    }
    return out;
}

TEST(ResolutionNamesTest, EveryListHoldsItsNamesInOrder)
{
    for (const ListCase& c : kLists) {
        const QStringList names = Joined(ResolutionNames::Names(c.list));
        // The size is checked apart from the text: one entry that held a comma would join to the
        // same text as two entries.
        EXPECT_EQ(names.size(), c.size) << static_cast<int>(c.list);
        EXPECT_EQ(names.join(QLatin1Char(',')), QLatin1String(c.names)) << static_cast<int>(c.list);
    }
}

TEST(ResolutionNamesTest, LastNamesOfTheGridAndEdidLists)
{
    // The position is written out here, so a name added in front of the last one fails even if the
    // last name stays the same. The @30 and @60 parts belong to the text.
    EXPECT_STREQ(ResolutionNames::Names(ResolutionList::K)[17], "1920*2160 @30");
    EXPECT_STREQ(ResolutionNames::Names(ResolutionList::L)[18], "960*2160 @60");
    EXPECT_STREQ(ResolutionNames::Names(ResolutionList::A).back(), "4080*768");
}

// A dialog and a model code with the list they must lead to.
struct UserCase
{
    ResolutionUser user;
    ModelCode modelCode;
    ResolutionList list;
};

TEST(ResolutionNamesTest, EachDialogAsksForItsListByModel)
{
    using enum ResolutionUser;
    using L = ResolutionList;
    // Neither value decides alone: code 8 gives list G for Screen713Screens but F for
    // Screen713Ports and ScreenParameters. ScreenParameters itself changes from F at code 20 to G
    // at code 23.
    const UserCase cases[] = {
        {Screen406, 3, L::B},         {Screen705, 12, L::C},        {Screen707Screens, 28, L::D},
        {Screen707Ports, 28, L::E},   {Screen713Screens, 4, L::F},  {Screen713Screens, 8, L::G},
        {Screen713Ports, 8, L::F},    {ScreenConfig, 6, L::I},      {ScreenConfig, 9, L::F},
        {ScreenConfig, 0, L::H},      {ScreenConfig, 2, L::H},      {ScreenSingle, 11, L::J},
        {SplicePages, 0, L::H},       {ScreenGrid, 20, L::K},       {ScreenGroupPages, 101, L::L},
        {ScreenParameters, 23, L::G}, {ScreenParameters, 27, L::G}, {ScreenParameters, 20, L::F},
        {ScreenParameters, 8, L::F},  {ShapeSplice, 0, L::H},       {EdidBurn, 20, L::A},
        {ScreenVq301, 10, L::Vq301},
    };
    for (const UserCase& c : cases) {
        EXPECT_EQ(ResolutionNames::ListFor(c.user, c.modelCode), c.list)
            << static_cast<int>(c.user) << " model " << c.modelCode;
    }
    // G is the first 14 names of F, so the length tells the two apart here, and the last name of F
    // does so for code 20.
    EXPECT_EQ(ResolutionNames::NamesFor(ScreenParameters, 23).size(), 14U);
    EXPECT_STREQ(ResolutionNames::NamesFor(ScreenParameters, 20).back(), "3840*660");
}

} // namespace
