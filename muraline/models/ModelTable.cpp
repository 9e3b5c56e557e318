/*
 * Builds the constant table that describes each model in one row, and finds a row by model code.
 * Rows mostly point at data from the included headers or copy the constants below, and several use
 * the same one: a change to kNumbering713 reaches the 713, the 717 and the 3500A. Members that a
 * row leaves out keep the defaults of ModelTraits, for instance OlderTreeItem, Partners::None and
 * WizardBody::Copy on the 402. Compile-time checks reject duplicate identities and rows without
 * the data they test for. The table is read-only, so the two public functions can be called in any
 * order.
 */
#include "models/DeviceType_7Y7.h"
#include "models/DeviceTypes.h"
#include "models/ModelPresetData.h"
#include "models/ModelResolutionData.h"
#include "models/ModelTraits.h"
#include "models/ScreenConfigData.h"

#include <array>

namespace {

// Gives every model class a creator of one common signature, so that a row can store it as a plain
// function pointer in ModelTraits::create. Model must derive from DeviceType_State and be complete
// here, which is why the table includes the headers of the model classes.
template <class Model>
std::unique_ptr<DeviceType_State> Create()
{
    // Each call makes a new object, which the caller owns. It is destroyed through the base
    // pointer, so DeviceType_State needs a virtual destructor.
    return std::make_unique<Model>();
}

using enum DisplayNameRule;
using namespace PresetData;
using namespace ResolutionData;
using namespace ScreenConfigData;

using enum InputNumbering::Selection;
using InputNumbering::Card;
using InputNumbering::InputIndex;
using InputNumbering::Port;
using InputNumbering::SourceCode;
using WindowRebuild::Partners;

// How the models number their inputs; rows without one send the input number itself and read
// replies by their low nibble.
constexpr InputNumbering::Rules kNumbering301 = {Keep, SourceCode::Table301, InputIndex::Table301};
// Names only the selection and the source code; input index, port and card keep the defaults of
// Rules. Older rows such as the 402 and the 707 use it, and so do the newer 7Y7, 721, 725 and 731.
constexpr InputNumbering::Rules kNumberingMinusOne = {Keep, SourceCode::MinusOne};
// Uses the tables of the 713 but not its grouping: the selection is Keep, and port and card stay
// at their defaults.
constexpr InputNumbering::Rules kNumbering408 = {Keep, SourceCode::Table713, InputIndex::Table713};
// Shared by the 705, 711A, 711B and 711C, which also share kResolution705.
constexpr InputNumbering::Rules kNumbering705 = {Keep, SourceCode::Table705, InputIndex::Table705};
// The selection and the card rule both go by FourGroups, and the three rows with this numbering
// also rebuild by Partners::FourGroups. Change the grouping in all of these places together.
constexpr InputNumbering::Rules kNumbering713 = {
    FourGroups, SourceCode::Table713, InputIndex::Table713, Port::TenToNine, Card::FourGroups};
// Differs from kNumbering713 only in its two tables. The 717D's row combines it with
// Partners::TwoToFive, so here the rebuild partners do not follow the FourGroups of the numbering.
constexpr InputNumbering::Rules kNumbering717D = {
    FourGroups, SourceCode::Table717D, InputIndex::Table717D, Port::TenToNine, Card::FourGroups};
// Selection, port and card all work by SixPairs, as does the rebuild rule of the 727, 412L and
// 727N rows that use it.
constexpr InputNumbering::Rules kNumbering727 = {
    SixPairs, SourceCode::Table727, InputIndex::Table727, Port::SixPairs, Card::SixPairs};
// The members are given by position, so LowNibble and Port::Same have to be written out to reach
// the card rule at the end. Leaving one out would put Card::PairsFromThree in the wrong place,
// which does not compile.
constexpr InputNumbering::Rules kNumbering729 = {Keep, SourceCode::MinusOne, InputIndex::LowNibble,
                                                 Port::Same, Card::PairsFromThree};
// The same as kNumbering729 except for the card rule; the 3100's row matches it with
// Partners::ThreesTo12.
constexpr InputNumbering::Rules kNumbering3100 = {Keep, SourceCode::MinusOne, InputIndex::LowNibble,
                                                  Port::Same, Card::ThreesToTwelve};
// Only the upper end of the card rule differs from kNumbering3100, 24 instead of 12; the 3150's
// row matches it with Partners::ThreesTo24.
constexpr InputNumbering::Rules kNumbering3150 = {Keep, SourceCode::MinusOne, InputIndex::LowNibble,
                                                  Port::Same, Card::ThreesTo24};

// The three numbers are the caption variants of commands 33090, 33091 and 33092, in that order.
// They start at 1: a row that sets no variants holds zeros, and RowsAreComplete uses that 0 to
// find it.
constexpr std::array<int, 3> kLabels111 = {1, 1, 1};
// Command 33090 takes variant 2 here, while 33091 and 33092 take variant 1.
constexpr std::array<int, 3> kLabels211 = {2, 1, 1};
constexpr std::array<int, 3> kLabels222 = {2, 2, 2};
constexpr std::array<int, 3> kLabels333 = {3, 3, 3};

// identity: {code, designation, hello index, hello alias, alias variant, command, modes,
//            folder, new generation}
constexpr ModelTraits kModels[] = {
    {.identity = {0, "727", 0, -1, 0, 33024, 12, "", false},
     .create = Create<DeviceType_727>,
     .modeLabelVariants = kLabels333,
     .displayNames = SharedPairs,
     .resolution = &kResolution727,
     .presets = &kPresets727,
     .screenDialogs = kDialogsConfig,
     .numbering = kNumbering727,
     .rebuild = Partners::SixPairs,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {1, "402", 5, -1, 0, 33011, 5, "/704", false},
     .create = Create<DeviceType_402>,
     .modeLabelVariants = kLabels111,
     .resolution = &kResolution402,
     .presets = &kPresetsSingleOutput,
     .screenDialogs = kDialogsSingle,
     .numbering = kNumberingMinusOne},
    {.identity = {2, "404", 16, -1, 0, 33019, 3, "", false},
     .create = Create<DeviceType_404>,
     .modeLabelVariants = kLabels111,
     .resolution = &kResolution404,
     .presets = &kPresets404,
     .screenDialogs = kDialogsConfig},
    {.identity = {3, "408", 1, -1, 0, 33020, 3, "", false},
     .create = Create<DeviceType_408>,
     .modeLabelVariants = kLabels211,
     .resolution = &kResolution408,
     .presets = &kPresets408,
     .screenDialogs = kDialogs408,
     .numbering = kNumbering408,
     .rebuild = Partners::AllButNine,
     .placement = WizardBody::Cards408},
    {.identity = {4, "713", 2, -1, 0, 33021, 12, "/713", false},
     .create = Create<DeviceType_713>,
     .modeLabelVariants = kLabels222,
     .displayNames = SharedNineTen,
     .resolution = &kResolution713,
     .presets = &kPresets713,
     .screenDialogs = kDialogs713,
     .numbering = kNumbering713,
     .rebuild = Partners::FourGroups,
     .placement = WizardBody::TotalWithCustom},
    {.identity = {5, "717", 3, -1, 0, 33022, 12, "/717", false},
     .create = Create<DeviceType_717>,
     .modeLabelVariants = kLabels222,
     .displayNames = SharedNineTen,
     .resolution = &kResolution713,
     .presets = &kPresets717,
     .screenDialogs = kDialogs713,
     .numbering = kNumbering713,
     .rebuild = Partners::FourGroups,
     .placement = WizardBody::CardsWithCustom},
    {.identity = {6, "412L", 6, -1, 0, 33035, 12, "", false},
     .create = Create<DeviceType_412L>,
     .modeLabelVariants = kLabels333,
     .displayNames = SharedPairs,
     .resolution = &kResolution412L,
     .presets = &kPresets412L,
     .screenDialogs = kDialogsConfigWithSize,
     .numbering = kNumbering727,
     .rebuild = Partners::SixPairs,
     .placement = WizardBody::Cards412L},
    {.identity = {7, "717D", 7, -1, 0, 33023, 12, "", false},
     .create = Create<DeviceType_717D>,
     .modeLabelVariants = kLabels222,
     .displayNames = SharedNineTen,
     .resolution = &kResolution713,
     .presets = &kPresets717D,
     .screenDialogs = kDialogs713,
     .numbering = kNumbering717D,
     .rebuild = Partners::TwoToFive,
     .placement = WizardBody::CardsWithCustom},
    {.identity = {8, "3500A", 8, -1, 0, 33036, 12, "", false},
     .create = Create<DeviceType_3500A>,
     .modeLabelVariants = kLabels222,
     .displayNames = SharedNineTen,
     .resolution = &kResolution713,
     .presets = &kPresets713,
     .screenDialogs = kDialogs3500A,
     .numbering = kNumbering713,
     .rebuild = Partners::FourGroups,
     .placement = WizardBody::TotalFirst13},
    {.identity = {9, "727N", 9, -1, 0, 33025, 12, "/727", false},
     .create = Create<DeviceType_727N>,
     .modeLabelVariants = kLabels333,
     .displayNames = SharedPairs,
     .resolution = &kResolution713,
     .presets = &kPresets727N,
     .screenDialogs = kDialogsConfigWithSize,
     .numbering = kNumbering727,
     .rebuild = Partners::SixPairs,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {10, "301", 10, -1, 0, 33010, 6, "", false},
     .create = Create<DeviceType_301>,
     .modeLabelVariants = kLabels111,
     .resolution = &kResolution301,
     .presets = &kPresetsSingleOutput,
     .screenDialogs = kDialogs301,
     .numbering = kNumbering301,
     .placement = WizardBody::TotalListOrder},
    {.identity = {11, "703", 11, -1, 0, 33012, 5, "/703", false},
     .create = Create<DeviceType_703>,
     .modeLabelVariants = kLabels111,
     .resolution = &kResolution402,
     .presets = &kPresetsSingleOutput,
     .screenDialogs = kDialogsSingle,
     .numbering = kNumberingMinusOne},
    {.identity = {12, "705", 12, -1, 0, 33013, 5, "", false},
     .create = Create<DeviceType_705>,
     .modeLabelVariants = kLabels111,
     .resolution = &kResolution705,
     .presets = &kPresets705,
     .screenDialogs = kDialogs705,
     .numbering = kNumbering705},
    {.identity = {13, "711A", 13, 4, 2, 33014, 5, "/706", false},
     .create = Create<DeviceType_711A>,
     .modeLabelVariants = kLabels211,
     .resolution = &kResolution705,
     .presets = &kPresets711A,
     .screenDialogs = kDialogs711A,
     .numbering = kNumbering705},
    {.identity = {14, "711B", 14, 4, 1, 33015, 5, "", false},
     .create = Create<DeviceType_711B>,
     .modeLabelVariants = kLabels211,
     .resolution = &kResolution705,
     .presets = &kPresets711B,
     .screenDialogs = kDialogs711B,
     .numbering = kNumbering705},
    {.identity = {15, "711C", 15, 4, 3, 33016, 5, "/711", false},
     .create = Create<DeviceType_711C>,
     .modeLabelVariants = kLabels211,
     .resolution = &kResolution705,
     .presets = &kPresets711C,
     .screenDialogs = kDialogs711C,
     .numbering = kNumbering705},
    {.identity = {20, "729", 17, 25, 0, 33028, 32, "/729", true},
     .create = Create<DeviceType_729>,
     .modeLabelVariants = kLabels333,
     .displayNames = Tree729Item,
     .resolution = &kResolution713,
     .presets = &kPresets729,
     .screenDialogs = kDialogsParam,
     .numbering = kNumbering729,
     .rebuild = Partners::PairsFromThree,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {21, "723", 18, -1, 0, 33027, 32, "/723", true},
     .create = Create<DeviceType_723>,
     .modeLabelVariants = kLabels333,
     .displayNames = Tree729Item,
     .resolution = &kResolution713,
     .presets = &kPresets723,
     .screenDialogs = kDialogsParam,
     .numbering = kNumbering729,
     .rebuild = Partners::PairsFromThree,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {22, "719", 19, 24, 0, 33026, 32, "/719", true},
     .create = Create<DeviceType_719>,
     .modeLabelVariants = kLabels333,
     .displayNames = Tree729Item,
     .resolution = &kResolution713,
     .presets = &kPresets719,
     .screenDialogs = kDialogsParam,
     .numbering = kNumbering729,
     .rebuild = Partners::PairsFromThree,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {23, "3100", 20, -1, 0, 33032, 32, "/3100", true},
     .create = Create<DeviceType_3100>,
     .modeLabelVariants = kLabels333,
     .displayNames = CardTreeItem,
     .resolution = &kResolution713,
     .presets = &kPresets3100,
     .screenDialogs = kDialogsParamGrid,
     .numbering = kNumbering3100,
     .rebuild = Partners::ThreesTo12,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {24, "715E", 21, -1, 0, 33029, 32, "/715E", true},
     .create = Create<DeviceType_715E>,
     .modeLabelVariants = kLabels222,
     .displayNames = Tree729Item,
     .resolution = &kResolution713,
     .presets = &kPresets715E,
     .screenDialogs = kDialogsParam,
     .numbering = kNumbering729,
     .rebuild = Partners::PairsFromThree,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {25, "713P", 22, -1, 0, 33030, 32, "/713P", true},
     .create = Create<DeviceType_713P>,
     .modeLabelVariants = kLabels222,
     .displayNames = Tree729Item,
     .resolution = &kResolution713,
     .presets = &kPresets713P,
     .screenDialogs = kDialogsParam,
     .numbering = kNumbering729,
     .rebuild = Partners::PairsFromThree,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {26, "717P", 23, -1, 0, 33031, 32, "/717P", true},
     .create = Create<DeviceType_717P>,
     .modeLabelVariants = kLabels333,
     .displayNames = Tree729Item,
     .resolution = &kResolution713,
     .presets = &kPresets717P,
     .screenDialogs = kDialogsParam,
     .numbering = kNumbering729,
     .rebuild = Partners::PairsFromThree,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {27, "3150", 26, -1, 0, 33033, 32, "/3150", true},
     .create = Create<DeviceType_3150>,
     .modeLabelVariants = kLabels333,
     .displayNames = CardTreeItem,
     .resolution = &kResolution713,
     .presets = &kPresets3100,
     .screenDialogs = kDialogsParamGrid,
     .numbering = kNumbering3150,
     .rebuild = Partners::ThreesTo24,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {28, "707", 27, -1, 0, 33017, 5, "/707", false},
     .create = Create<DeviceType_707>,
     .modeLabelVariants = kLabels211,
     .resolution = &kResolution707,
     .presets = &kPresets707,
     .screenDialogs = kDialogs707,
     .numbering = kNumberingMinusOne},
    {.identity = {29, "709", 28, -1, 0, 33018, 5, "/709", false},
     .create = Create<DeviceType_709>,
     .modeLabelVariants = kLabels211,
     .resolution = &kResolution709,
     .presets = &kPresets709,
     .screenDialogs = kDialogs709,
     .numbering = kNumberingMinusOne},
    {.identity = {30, "Z9", 29, -1, 0, 33034, 32, "/Z9", true},
     .create = Create<DeviceType_Z9>,
     .signalNamesWithVq = false,
     .modeLabelVariants = kLabels333,
     .displayNames = CardTreeItem,
     .resolution = &kResolution713,
     .presets = &kPresetsZ9,
     .screenDialogs = kDialogsParam,
     .numbering = kNumbering729,
     .rebuild = Partners::PairsFromThree,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {33, "7Y7", 30, -1, 0, 33037, 32, "/7Y7", true},
     .create = Create<DeviceType_7Y7>,
     .signalNamesWithVq = false,
     .modeLabelVariants = kLabels333,
     .displayNames = CardTreeItem,
     .resolution = &kResolution713,
     .presets = &kPresets729,
     .screenDialogs = kDialogsParam,
     .numbering = kNumberingMinusOne,
     .rebuild = Partners::FiveSixIfShared,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {34, "721", 31, -1, 0, 33038, 32, "/721", true},
     .create = Create<DeviceType_721>,
     .signalNamesWithVq = false,
     .modeLabelVariants = kLabels333,
     .displayNames = CardTreeItem,
     .resolution = &kResolution713,
     .presets = &kPresets719,
     .screenDialogs = kDialogsParam,
     .numbering = kNumberingMinusOne,
     .rebuild = Partners::FiveSixIfShared,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {35, "725", 32, -1, 0, 33039, 32, "/725", true},
     .create = Create<DeviceType_725>,
     .signalNamesWithVq = false,
     .modeLabelVariants = kLabels333,
     .displayNames = CardTreeItem,
     .resolution = &kResolution713,
     .presets = &kPresets723,
     .screenDialogs = kDialogsParam,
     .numbering = kNumberingMinusOne,
     .rebuild = Partners::FiveSixIfShared,
     .placement = WizardBody::CardsFixed1080},
    {.identity = {36, "731", 33, -1, 0, 33040, 32, "/731", true},
     .create = Create<DeviceType_731>,
     .signalNamesWithVq = false,
     .modeLabelVariants = kLabels333,
     .displayNames = CardTreeItem,
     .resolution = &kResolution713,
     .presets = &kPresets729,
     .screenDialogs = kDialogsParam,
     .numbering = kNumberingMinusOne,
     .rebuild = Partners::FiveSixIfShared,
     .placement = WizardBody::CardsFixed1080},
    // The 313 keeps its settings under the 717's names.
    {.identity = {kNoModelCode, "313", -1, -1, 0, 0, 12, "", false},
     .create = Create<DeviceType_313>,
     .namesAs = "717",
     .modeLabelVariants = kLabels111,
     .resolution = &kResolution404,
     .presets = &kPresets313,
     .screenDialogs = kDialogs313},
};

// Finds a row by its code, not by its position: the codes have gaps, so code 20 stands at index
// 16, right after code 15. It is constexpr so that the assertions below can run it during
// compilation. kNoModelCode is an ordinary key here and finds the 313.
constexpr const ModelTraits* RowOf(ModelCode code)
{
    for (const ModelTraits& row : kModels) {
        if (row.identity.code == code) {
            // Points into the static table, so the address stays valid for the whole run and must
            // not be deleted.
            return &row;
        }
    }
    // Null means that no row has the code; ModelTraitsOf replaces it and HasRow reports it.
    return nullptr;
}

// Codes, own hello indexes and commands each name one model.
constexpr bool IdentitiesAreUnique()
{
    // The hello alias is not compared, because rows may share one: the 711A, 711B and 711C all
    // have alias 4 and are told apart by alias variants 2, 1 and 3.
    for (const ModelTraits& row : kModels) {
        // Every pair is met twice, once from each side. With 32 rows that is 992 comparisons, all
        // made during compilation.
        for (const ModelTraits& other : kModels) {
            // Comparing addresses keeps a row from being matched with itself. Placeholders count
            // as values too: the 313 has hello index -1 and command 0, so a second row with either
            // of them would stop the build.
            if (&row != &other && (row.identity.code == other.identity.code ||
                                   row.identity.helloIndex == other.identity.helloIndex ||
                                   row.identity.commandId == other.identity.commandId)) {
                return false;
            }
        }
    }
    return true;
}

// Every row has a resolution list to fall back on and picks its captions.
constexpr bool RowsAreComplete()
{
    for (const ModelTraits& row : kModels) {
        // A row that leaves resolution null also stops the build, since reading through a null
        // pointer is not allowed in a constant expression. Only the first variant is tested, which
        // is enough to tell an unset array from the kLabels constants. The create and presets
        // members, null by default, are not looked at.
        if (row.resolution->list.sizes.empty() || row.modeLabelVariants[0] == 0) {
            return false;
        }
    }
    return true;
}

// Turns the pointer of RowOf into a yes or no for the assertion on the start model.
constexpr bool HasRow(ModelCode code)
{
    return RowOf(code) != nullptr;
}

// RowOf stops at the first match, so a repeated code would hide the later row; this turns such a
// mistake into a build error.
static_assert(IdentitiesAreUnique());
// Runs over the whole table, so a new row is tested as soon as it is added.
static_assert(RowsAreComplete());
// The fallback in ModelTraitsOf dereferences this row without a test of its own and relies on this
// line.
static_assert(HasRow(kStartModelCode));

} // namespace

// A view of the static table in its written order, which follows the codes but ends with the 313.
// An index into it is neither a code nor a hello index: the 402 has code 1 and hello index 5.
std::span<const ModelTraits> ModelTraitsTable()
{
    return kModels;
}

// Always returns a row of the static table, so the reference can be kept. A caller that must know
// whether the code was found has to compare identity.code with the code it asked for.
const ModelTraits& ModelTraitsOf(ModelCode code)
{
    // Every class of the model tree names a row; the start model stands in for a slip.
    const ModelTraits* row = RowOf(code);
    // The second lookup cannot give null, because the build fails when kStartModelCode has no row.
    return row != nullptr ? *row : *RowOf(kStartModelCode);
}
