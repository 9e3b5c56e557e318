/*
 * Checks how the ARM and FPGA version stamps of device cards are compared with reference stamps,
 * and how the verdicts become cell colours. A table of text pairs goes through CompareVersionText,
 * with the model code deciding how many fields count. Then a report of five cards and an ini file
 * of references go through Rows, and the result is compared row by row with hand-written ones.
 */
#include "maintenance/CardVersionTable.h"

#include "TestDataFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace CardVersionTable;

struct CompareCase
{
    const char* name;
    const char* device;
    const char* reference;
    ModelCode model;
    VersionOrder order;
};

class CompareVersionTextTest : public testing::TestWithParam<CompareCase>
{};

TEST_P(CompareVersionTextTest, TheFirstDifferingFieldDecides)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(CompareVersionText(QLatin1String(c.device), QLatin1String(c.reference), c.model),
              c.order);
}

// Model 9 compares six fields, year to second; models 107 and 109 compare four, so 10:30:5 and
// 10:59:59 on the same day are Equal. Fields count as numbers, so 03 equals 3. A reference that
// lacks a compared field, or has letters in it, is Unreadable; text after the last compared field
// is ignored.
constexpr CompareCase kCompareCases[] = {
    {"Same", "2024-3-15 10:30:05", "2024-3-15 10:30:05", 9, VersionOrder::Equal},
    {"OtherSeparatorsAndZeros", "2024-3-15 10:30:05", " 2024 03 15  10 30 5 ", 9,
     VersionOrder::Equal},
    {"NewerBySecond", "2024-3-15 10:30:06", "2024-3-15 10:30:05", 9, VersionOrder::Newer},
    {"OlderByMonthWhateverTheDay", "2024-2-28 10:30:05", "2024-3-1 00:00:00", 9,
     VersionOrder::Older},
    {"ShortModelStopsAtTheHour", "2024-3-15 10:30:5", "2024-3-15 10:59:59", 107,
     VersionOrder::Equal},
    {"ShortModelHourDiffers", "2024-3-15 11:30:5", "2024-3-15 10:30:5", 107, VersionOrder::Newer},
    {"ShortModelReferenceToTheHour", "2024-3-15 10:30:5", "2024-3-15 10", 109, VersionOrder::Equal},
    {"FieldsPastTheComparedOnesIgnored", "2024-3-15 10:30:05", "2024-3-15 10:30:05 b7", 9,
     VersionOrder::Equal},
    {"ReferenceWithoutTime", "2024-3-15 10:30:05", "2024-3-15", 9, VersionOrder::Unreadable},
    {"ReferenceNotANumber", "2024-3-15 10:30:05", "2024-3-15 10:30:xx", 9,
     VersionOrder::Unreadable},
};

INSTANTIATE_TEST_SUITE_P(Stamps, CompareVersionTextTest, testing::ValuesIn(kCompareCases),
                         [](const testing::TestParamInfo<CompareCase>& row) {
                             // GoogleTest makes this text part of the test's name, so each row
                             // needs its own, of letters, digits and underscores.
                             return std::string(row.param.name);
                         });

// The thirteen values are the kind, then year to second of the ARM stamp, then the same six of the
// FPGA stamp; a change in that order shifts both version texts.
CardVersion Card(std::array<std::int32_t, CardVersion::FieldCount> values)
{
    CardVersion card;
    card.values = values;
    return card;
}

VersionReport Report(const QString& referencePath)
{
    VersionReport report;
    report.modelCode = 9;
    report.referencePath = referencePath;
    // Rows come out in this order and are numbered along it, and the checks by index below depend
    // on it.
    report.cards = {
        Card({2, 2024, 3, 15, 10, 30, 5, 2023, 12, 31, 9, 45, 59}),
        Card({0, 2024, 2, 1, 8, 0, 0, 2023, 11, 20, 16, 7, 8}),
        Card({3, 2022, 1, 2, 3, 4, 5, 2022, 6, 7, 8, 9, 10}),
        Card({1, 2021, 5, 6, 7, 8, 9, 2021, 10, 11, 12, 13, 14}),
        Card({9, 2020, 1, 1, 0, 0, 0, 2020, 1, 1, 0, 0, 0}),
    };
    return report;
}

constexpr CellColour kInput{191, 219, 255};
constexpr CellColour kControl{255, 172, 190};
constexpr CellColour kOutput{154, 255, 140};

Row Expected(int kind, int number, const char* key, std::optional<CellColour> kindFill,
             const char* arm, const char* fpga, std::optional<CellColour> armFill,
             std::optional<CellColour> fpgaFill)
{
    return {kind,    number,  QLatin1String(key), kindFill, QLatin1String(arm), QLatin1String(fpga),
            armFill, fpgaFill};
}

} // namespace

// The input card's ARM stamp matches its reference and its FPGA stamp does not; the control card
// takes no number and, without an ARM reference, keeps its colour there; the 4K input card has no
// references at all; the output card's FPGA cell, without a reference, takes the verdict of its
// ARM cell; an unknown kind is neither coloured nor compared.
TEST(CardVersionTable, EachCardsCellsAreColouredByItsKindAndItsReferences)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("M9/Config/BaseVersion.ini"),
                 "[VersionInfo]\n"
                 "InputARMVersion=2024-03-15 10:30:05\n"
                 "InputFPGAVersion=2023-12-31 09:45:58\n"
                 "ControlFPGAVersion=2023 11 20 16 07 08\n"
                 "OutputARMVersion=2021-5-6 07:08:10\n");
    const References references =
        References::Read(folder.Path(QStringLiteral("M9/Config/BaseVersion.ini")));
    // The first card's FPGA stamp is one second later than its reference and the output card's ARM
    // stamp one second earlier; both expect kOtherVersion, so newer and older look alike.
    const std::vector<Row> expected = {
        Expected(2, 1, "InputCard", kInput, "2024-3-15 10:30:05", "2023-12-31 09:45:59",
                 kSameVersion, kOtherVersion),
        Expected(0, 0, "ControlCard", kControl, "2024-2-1 08:00:00", "2023-11-20 16:07:08",
                 kControl, kSameVersion),
        Expected(3, 2, "InputCard", kInput, "2022-1-2 03:04:05", "2022-6-7 08:09:10", kInput,
                 kInput),
        Expected(1, 3, "OutputCard", kOutput, "2021-5-6 07:08:09", "2021-10-11 12:13:14",
                 kOtherVersion, kOtherVersion),
        Expected(9, 4, "NoneCard", std::nullopt, "2020-1-1 00:00:00", "2020-1-1 00:00:00",
                 std::nullopt, std::nullopt),
    };
    EXPECT_EQ(Rows(Report(QString()), references), expected);

    // Without the reference file every known card keeps its kind's colour.
    const std::vector<Row> unreferenced =
        Rows(Report(QString()), References::Read(folder.Path(QStringLiteral("none.ini"))));
    // Ends the test if rows are missing, since the indexing below would read past the end.
    ASSERT_EQ(unreferenced.size(), 5u);
    EXPECT_EQ(unreferenced[0].armFill, kInput);
    EXPECT_EQ(unreferenced[0].fpgaFill, kInput);
    // Index 3 is the output card: with no verdict on its ARM cell to take over, its FPGA cell
    // keeps kOutput.
    EXPECT_EQ(unreferenced[3].fpgaFill, kOutput);
}
