/*
 * Checks the models' resolution lookups against expected tables: index to size, size to index and
 * size to timing code. A row of kResolutionRows holds the answers for models that share them, and
 * the three table-driven tests walk the rows, build a model by name and probe it. ExpectList
 * covers the way from index to size and ExpectedIndex the way back, which the timing test uses
 * again where codes follow from the index. Literal checks after two of the loops pin single
 * answers without going through the tables.
 */
#include "ModelTestSupport.h"

#include <QSize>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using ModelTest::MakeModel;

namespace {

using Sizes = std::vector<QSize>;
using SizeCodes = std::vector<std::pair<QSize, int>>;

// The position in a list is the index the model must report, so the order matters: 640x480 is
// index 9 here, and 1920x1080 is index 6, which is also the 301's default.
const Sizes kL1 = {{852, 480},   {1024, 768},  {1280, 1024}, {1366, 768}, {1440, 900}, {1680, 1050},
                   {1920, 1080}, {1920, 1200}, {800, 600},   {640, 480},  {1600, 1200}};
const Sizes kL2 = {{1024, 768},  {1280, 1024}, {1366, 768},  {1440, 900}, {1600, 1200},
                   {1680, 1050}, {1920, 1080}, {1920, 1200}, {2048, 1152}};
const Sizes kStandard = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024},
                         {1360, 768},  {1366, 768},  {1440, 900},  {1400, 1050}, {1600, 900},
                         {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}};
const Sizes kL3 = {{1920, 1080}, {1100, 1920}, {1200, 1750}, {1366, 1600},
                   {1500, 1450}, {1700, 1300}, {1800, 1200}};
const Sizes kL4 = {{800, 600},   {1024, 768},  {1280, 768},  {1280, 720},  {1280, 800},
                   {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},  {1400, 1050},
                   {1440, 900},  {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080},
                   {1920, 1200}, {2048, 1152}, {2048, 1200}, {1800, 1300}, {1700, 1400},
                   {1536, 1536}};
// The first ten entries equal those of kL5b, so these sizes have one index in modes 1, 3 and 4.
// From index 10 on the two lists part: 11 is 1800x1300 here and 1024x1280 in kL5b.
const Sizes kL5a = {{1024, 768},  {1440, 900},  {1280, 1024}, {1600, 1200}, {1680, 1050},
                    {1920, 1080}, {1920, 1200}, {2048, 1152}, {1536, 1536}, {1366, 768},
                    {2048, 1200}, {1800, 1300}, {1700, 1400}, {2048, 1024}};
const Sizes kL5b = {{1024, 768},  {1440, 900},  {1280, 1024}, {1600, 1200}, {1680, 1050},
                    {1920, 1080}, {1920, 1200}, {2048, 1152}, {1536, 1536}, {1366, 768},
                    {1280, 720},  {1024, 1280}, {2048, 640},  {2304, 1152}, {2560, 816}};
const Sizes kL6 = {{1024, 768},  {1280, 720},  {1280, 768},  {1280, 800},  {1280, 960},
                   {1280, 1024}, {1360, 768},  {1366, 768},  {1400, 1050}, {1440, 900},
                   {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200},
                   {2048, 1152}, {1536, 1536}, {2560, 960},  {3840, 660}};
const Sizes kL7 = {{1536, 1536}, {1650, 1450}, {1700, 1400}, {1800, 1300}, {1920, 1080},
                   {1920, 1200}, {2048, 1152}, {2048, 1200}, {2100, 1180}, {2560, 960},
                   {2800, 880},  {3200, 780},  {3600, 700},  {3840, 660},  {4000, 610}};

const SizeCodes kTiming402 = {{{800, 600}, 1},    {{1024, 768}, 2},   {{1280, 768}, 3},
                              {{1280, 720}, 4},   {{1280, 800}, 5},   {{1280, 960}, 6},
                              {{1280, 1024}, 7},  {{1360, 768}, 8},   {{1366, 768}, 9},
                              {{1400, 1050}, 10}, {{1440, 900}, 11},  {{1600, 900}, 12},
                              {{1600, 1200}, 13}, {{1680, 1050}, 14}, {{1920, 1080}, 15},
                              {{1920, 1200}, 16}, {{2048, 1152}, 17}};
// Code 18 is skipped because it is the default code of the models that use this table. In kL4 the
// code is the index plus 1 up to 2048x1152 (index 16, code 17), but 2048x1200 at index 17 has code
// 19.
const SizeCodes kTiming705Extra = {
    {{2048, 1200}, 19}, {{1800, 1300}, 20}, {{1700, 1400}, 21}, {{1536, 1536}, 22}};
const SizeCodes kTiming713 = {
    {{1024, 768}, 107},  {{1280, 720}, 4},    {{1280, 768}, 108},  {{1280, 800}, 109},
    {{1280, 960}, 110},  {{1280, 1024}, 100}, {{1360, 768}, 111},  {{1366, 768}, 112},
    {{1400, 1050}, 116}, {{1440, 900}, 113},  {{1536, 1536}, 105}, {{1600, 900}, 101},
    {{1600, 1200}, 104}, {{1680, 1050}, 114}, {{1920, 1080}, 16},  {{1920, 1200}, 102},
    {{2048, 1152}, 103}, {{2560, 960}, 106},  {{3840, 660}, 229}};
// 1920x1080 is in kL7 but has no entry here, so the 412L's default of 16 is the code expected for
// it. Sizes that kTiming713 also holds have the same code in both tables.
const SizeCodes kTiming412L = {{{1536, 1536}, 105}, {{1650, 1450}, 238}, {{1700, 1400}, 237},
                               {{1800, 1300}, 236}, {{1920, 1200}, 102}, {{2048, 1152}, 103},
                               {{2048, 1200}, 235}, {{2100, 1180}, 234}, {{2560, 960}, 106},
                               {{2800, 880}, 232},  {{3200, 780}, 231},  {{3600, 700}, 230},
                               {{3840, 660}, 229},  {{4000, 610}, 228}};

// Takes head by value, so the shared table passed in stays as it is and the extended copy is
// returned.
SizeCodes Joined(SizeCodes head, const SizeCodes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct ResolutionRow
{
    std::vector<const char*> models;
    Sizes list; // mode 1 of the 707 and 709, every mode of the others
    // Whether the index just past the list answers the caller's own width and height. For the 707
    // and 709 this is false because mode 1 has no such entry; the list test passes true itself for
    // modes 3 and 4.
    bool custom;
    Sizes modes34; // the 707 and 709 only
    // ResolutionToIndex: every size answers this when set, else the list position or the
    // extra index, else the default.
    std::optional<int> constantIndex;
    // Sizes that are not in list but still have an index. On the 707 they are the last five
    // entries of kL5b at their positions there; on the 709 it is 2560x816 alone.
    SizeCodes extraIndexes;
    // Where custom is true this equals the length of the list, which is the index of the custom
    // entry: 9 for the nine sizes of kL2, 21 for kL4, 19 for kL6. It is not read when
    // constantIndex is set.
    int defaultIndex;
    // ResolutionToTimingCode: the resolution index plus this when set, else the codes.
    std::optional<int> timingFromIndex;
    SizeCodes timing;
    int defaultTiming;
};

const std::vector<const char*> kL6Models = {"713",  "717", "717D", "3500A", "727N", "729",
                                            "723",  "719", "715E", "713P",  "717P", "3100",
                                            "3150", "Z9",  "7Y7",  "731",   "725",  "721"};

// The first row reads: the 301 has kL1, no custom entry, default index 6 and a timing code of
// index + 0. The rows copy the lists and code tables while this file's globals are initialised in
// order, so those must stay defined above.
const std::vector<ResolutionRow> kResolutionRows = {
    {{"301"}, kL1, false, {}, std::nullopt, {}, 6, 0, {}, 0},
    {{"402", "703"}, kL2, true, {}, std::nullopt, {}, 9, std::nullopt, kTiming402, 18},
    {{"404", "313"}, kStandard, false, {}, 13, {}, 13, std::nullopt, {}, 16},
    {{"408"}, kL3, false, {}, 13, {}, 13, std::nullopt, {}, 16},
    {{"705", "711A", "711B", "711C"},
     kL4,
     true,
     {},
     std::nullopt,
     {},
     21,
     std::nullopt,
     Joined(kTiming402, kTiming705Extra),
     18},
    {{"707"},
     kL5a,
     false,
     kL5b,
     std::nullopt,
     {{{1280, 720}, 10},
      {{1024, 1280}, 11},
      {{2048, 640}, 12},
      {{2304, 1152}, 13},
      {{2560, 816}, 14}},
     15,
     1,
     {},
     0},
    {{"709"}, kL5a, false, kL5b, std::nullopt, {{{2560, 816}, 14}}, 15, 1, {}, 0},
    {kL6Models, kL6, true, {}, std::nullopt, {}, 19, std::nullopt, kTiming713, 0},
    {{"727"}, kStandard, false, {}, 12, {}, 12, std::nullopt, {}, 12},
    {{"412L"}, kL7, false, {}, std::nullopt, {}, 4, std::nullopt, kTiming412L, 16}};

// Asks the model for one size and also checks that GetResolution returns a reference to the very
// object it was handed.
QSize ResolutionOf(const DeviceType_State& model, int mode, int index, int customWidth = 0,
                   int customHeight = 0)
{
    // No list holds -7 x -7, so a call that leaves the object unwritten fails the caller's
    // comparison.
    QSize size(-7, -7);
    QSize& result = model.GetResolution(size, mode, index, customWidth, customHeight);
    EXPECT_EQ(&result, &size);
    return size;
}

// Every entry of the list, the custom entry, and the first entry for indexes past the list.
void ExpectList(const DeviceType_State& model, int mode, const Sizes& list, bool custom)
{
    SCOPED_TRACE("mode " + std::to_string(mode));
    for (std::size_t index = 0; index < list.size(); ++index) {
        EXPECT_EQ(ResolutionOf(model, mode, static_cast<int>(index)), list[index]) << index;
    }
    // The first index past the list is the custom entry where there is one, and otherwise out of
    // range like the indexes tried further down.
    const int end = static_cast<int>(list.size());
    if (custom) {
        EXPECT_EQ(ResolutionOf(model, mode, end, 3000, 1000), QSize(3000, 1000));
        // With the default arguments of 0 the custom entry answers 0x0 and does not fall back to
        // the first size.
        EXPECT_EQ(ResolutionOf(model, mode, end), QSize(0, 0));
    } else {
        EXPECT_EQ(ResolutionOf(model, mode, end, 3000, 1000), list.front());
    }
    // 3000x1000 is passed here too, so a custom entry that answered for more than its one index
    // would show.
    for (int index : {end + 1, end + 100, -1}) {
        EXPECT_EQ(ResolutionOf(model, mode, index, 3000, 1000), list.front()) << index;
    }
}

// Works out the expected answer in the order constant, list position, extra index, default.
// 1280x720 is not in kL5a: the 707 finds it among the extras and gives 10, while on the 709 it
// falls through to 15.
int ExpectedIndex(const ResolutionRow& row, const QSize& size)
{
    if (row.constantIndex) {
        return *row.constantIndex;
    }
    for (std::size_t at = 0; at < row.list.size(); ++at) {
        if (row.list[at] == size) {
            return static_cast<int>(at);
        }
    }
    for (const auto& [extra, index] : row.extraIndexes) {
        if (extra == size) {
            return index;
        }
    }
    return row.defaultIndex;
}

// None of these sizes is in a table above. 1920x1081 catches a lookup that compares the width
// alone, and 1080x1920 one that mixes up the two sides.
const Sizes kUnknownSizes = {{1234, 567}, {0, 0}, {-1920, -1080}, {1920, 1081}, {1080, 1920}};

} // namespace

TEST(ResolutionTablesTest, ListsOfEveryModel)
{
    for (const ResolutionRow& row : kResolutionRows) {
        for (const char* name : row.models) {
            SCOPED_TRACE(name);
            const std::unique_ptr<DeviceType_State> model = MakeModel(name);
            if (row.modes34.empty()) {
                // Modes 7 and 0 must give the same list as 1 to 4: these models do not look at the
                // mode here.
                for (int mode : {1, 2, 3, 4, 7, 0}) {
                    ExpectList(*model, mode, row.list, row.custom);
                }
                continue;
            }
            ExpectList(*model, 1, row.list, false);
            ExpectList(*model, 3, row.modes34, true);
            ExpectList(*model, 4, row.modes34, true);
            // Index 13 exists in both lists, as 2048x1024 in kL5a and 2304x1152 in kL5b. Getting
            // 1024x768 therefore shows that the mode, not the index, leads to the first entry.
            for (int mode : {2, 0, 5, -1}) {
                EXPECT_EQ(ResolutionOf(*model, mode, 13), row.list.front()) << mode;
            }
        }
    }
}

TEST(ResolutionTablesTest, IndexesOfSizes)
{
    for (const ResolutionRow& row : kResolutionRows) {
        Sizes probes = row.list;
        // ResolutionToIndex takes no mode, so the sizes of modes 3 and 4 go through the same call
        // as those of mode 1.
        probes.insert(probes.end(), row.modes34.begin(), row.modes34.end());
        probes.insert(probes.end(), kUnknownSizes.begin(), kUnknownSizes.end());
        for (const char* name : row.models) {
            const std::unique_ptr<DeviceType_State> model = MakeModel(name);
            for (const QSize& size : probes) {
                EXPECT_EQ(model->ResolutionToIndex(size.width(), size.height()),
                          ExpectedIndex(row, size))
                    << name << " " << size.width() << "x" << size.height();
            }
        }
    }
    const std::unique_ptr<DeviceType_State> model705 = MakeModel("705");
    EXPECT_EQ(model705->ResolutionToIndex(1400, 1050), 9);
    const std::unique_ptr<DeviceType_State> model707 = MakeModel("707");
    // On the 707 index 11 stands for two sizes, 1024x1280 from modes 3 and 4 and 1800x1300 from
    // mode 1, so an index can be turned back into its size only together with the mode.
    EXPECT_EQ(model707->ResolutionToIndex(1024, 1280), 11);
    EXPECT_EQ(model707->ResolutionToIndex(1800, 1300), 11);
    EXPECT_EQ(MakeModel("709")->ResolutionToIndex(1280, 720), 15);
    EXPECT_EQ(MakeModel("412L")->ResolutionToIndex(1920, 1080), 4);
}

TEST(ResolutionTablesTest, TimingCodesOfSizes)
{
    for (const ResolutionRow& row : kResolutionRows) {
        Sizes probes = row.list;
        probes.insert(probes.end(), row.modes34.begin(), row.modes34.end());
        probes.insert(probes.end(), kUnknownSizes.begin(), kUnknownSizes.end());
        // Adds sizes that have a code but are missing from the model's list: the 402 does not list
        // 800x600, yet must answer code 1 for it.
        for (const auto& [size, code] : row.timing) {
            probes.push_back(size);
        }
        for (const char* name : row.models) {
            const std::unique_ptr<DeviceType_State> model = MakeModel(name);
            for (const QSize& size : probes) {
                int expected = row.defaultTiming;
                if (row.timingFromIndex) {
                    expected = ExpectedIndex(row, size) + *row.timingFromIndex;
                }
                // A code in the table replaces the default. Rows with timingFromIndex have an
                // empty table, so the value worked out from the index stands.
                for (const auto& [known, code] : row.timing) {
                    if (known == size) {
                        expected = code;
                    }
                }
                EXPECT_EQ(model->ResolutionToTimingCode(size.width(), size.height()), expected)
                    << name << " " << size.width() << "x" << size.height();
            }
        }
    }
    EXPECT_EQ(MakeModel("729")->ResolutionToTimingCode(1920, 1080), 16);
    EXPECT_EQ(MakeModel("412L")->ResolutionToTimingCode(1920, 1080), 16);
    EXPECT_EQ(MakeModel("402")->ResolutionToTimingCode(1920, 1080), 15);
    // 2560x816 is index 14, plus 1 gives 15; an unknown size has the default index 15 and so code
    // 16. The 301 adds 0, so 640x480 keeps its index 9 as code.
    EXPECT_EQ(MakeModel("707")->ResolutionToTimingCode(2560, 816), 15);
    EXPECT_EQ(MakeModel("707")->ResolutionToTimingCode(1234, 567), 16);
    EXPECT_EQ(MakeModel("301")->ResolutionToTimingCode(640, 480), 9);
}

TEST(ResolutionTablesTest, ConstantIndexOutsideItsListStillGivesARealSize)
{
    // The 408 reports index 13 for every size, past its seven entries.
    const std::unique_ptr<DeviceType_State> model = MakeModel("408");
    const int index = model->ResolutionToIndex(1920, 1080);
    EXPECT_EQ(index, 13);
    // The 408 has no custom entry either, so index 13 falls back to the first size. Other sizes
    // end there as well: 1366x1600 gives 13, and 13 gives 1920x1080.
    EXPECT_EQ(ResolutionOf(*model, 1, index), QSize(1920, 1080));
}
