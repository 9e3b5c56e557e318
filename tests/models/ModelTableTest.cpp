/*
 * Holds the model table a second time, as expected data, and checks the lookups and the factory
 * against it. A model can be reached by its code, its menu command, the index and variant of a
 * hello answer, or the index given to SwitchModel, and the tests follow each path to the resulting
 * code or class. The last two paths can also replace the object held by a unique_ptr; there the
 * tests check both that the right class arrives and that an unknown index leaves the old object in
 * place. The class tree is checked at compile time.
 */
#include "ModelTestSupport.h"
#include "models/ModelCodes.h"
#include "models/ModelFactory.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <type_traits>
#include <typeindex>

using ModelTest::MakeModel;

namespace {

// The model table: code, class, own hello index, command, modes, folder, newer model.
struct ModelRow
{
    ModelCode code;
    // A type_index can be stored and compared by value, which lets a row name the exact class
    // expected from the factory.
    std::type_index type;
    const char* designation;
    int helloIndex;
    int command;
    int modes;
    // Listed for each row because it does not follow from the designation: 402 has /704, 711A has
    // /706, and several models have none.
    const char* folder;
    bool newGeneration;
};

// Codes 16 to 19, 31 and 32 and hello indexes 4, 24 and 25 are gaps that the tests below rely on.
// Commands fill 33010 to 33040 without a gap. 313 has no row, so tests that need it add it by
// hand.
const ModelRow kModelTable[] = {{0, typeid(DeviceType_727), "727", 0, 33024, 12, "", false},
                                {1, typeid(DeviceType_402), "402", 5, 33011, 5, "/704", false},
                                {2, typeid(DeviceType_404), "404", 16, 33019, 3, "", false},
                                {3, typeid(DeviceType_408), "408", 1, 33020, 3, "", false},
                                {4, typeid(DeviceType_713), "713", 2, 33021, 12, "/713", false},
                                {5, typeid(DeviceType_717), "717", 3, 33022, 12, "/717", false},
                                {6, typeid(DeviceType_412L), "412L", 6, 33035, 12, "", false},
                                {7, typeid(DeviceType_717D), "717D", 7, 33023, 12, "", false},
                                {8, typeid(DeviceType_3500A), "3500A", 8, 33036, 12, "", false},
                                {9, typeid(DeviceType_727N), "727N", 9, 33025, 12, "/727", false},
                                {10, typeid(DeviceType_301), "301", 10, 33010, 6, "", false},
                                {11, typeid(DeviceType_703), "703", 11, 33012, 5, "/703", false},
                                {12, typeid(DeviceType_705), "705", 12, 33013, 5, "", false},
                                {13, typeid(DeviceType_711A), "711A", 13, 33014, 5, "/706", false},
                                {14, typeid(DeviceType_711B), "711B", 14, 33015, 5, "", false},
                                {15, typeid(DeviceType_711C), "711C", 15, 33016, 5, "/711", false},
                                {20, typeid(DeviceType_729), "729", 17, 33028, 32, "/729", true},
                                {21, typeid(DeviceType_723), "723", 18, 33027, 32, "/723", true},
                                {22, typeid(DeviceType_719), "719", 19, 33026, 32, "/719", true},
                                {23, typeid(DeviceType_3100), "3100", 20, 33032, 32, "/3100", true},
                                {24, typeid(DeviceType_715E), "715E", 21, 33029, 32, "/715E", true},
                                {25, typeid(DeviceType_713P), "713P", 22, 33030, 32, "/713P", true},
                                {26, typeid(DeviceType_717P), "717P", 23, 33031, 32, "/717P", true},
                                {27, typeid(DeviceType_3150), "3150", 26, 33033, 32, "/3150", true},
                                {28, typeid(DeviceType_707), "707", 27, 33017, 5, "/707", false},
                                {29, typeid(DeviceType_709), "709", 28, 33018, 5, "/709", false},
                                {30, typeid(DeviceType_Z9), "Z9", 29, 33034, 32, "/Z9", true},
                                {33, typeid(DeviceType_7Y7), "7Y7", 30, 33037, 32, "/7Y7", true},
                                {34, typeid(DeviceType_721), "721", 31, 33038, 32, "/721", true},
                                {35, typeid(DeviceType_725), "725", 32, 33039, 32, "/725", true},
                                {36, typeid(DeviceType_731), "731", 33, 33040, 32, "/731", true}};

// Returns a pointer into the static table, or null for a code without a row, so callers that may
// pass such a code must check it.
const ModelRow* RowOfCode(ModelCode code)
{
    for (const ModelRow& row : kModelTable) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

// SwitchModel's own map: each model's own hello index, nothing else.
std::optional<ModelCode> SwitchTarget(int helloIndex)
{
    for (const ModelRow& row : kModelTable) {
        if (row.helloIndex == helloIndex) {
            return row.code;
        }
    }
    return std::nullopt;
}

} // namespace

// The class tree: each class derives publicly from the model it is a variant of.
static_assert(std::is_convertible_v<DeviceType_301*, DeviceType_State*>);
// Pointer conversion holds only for a public, unambiguous base, whereas is_base_of would accept a
// private one. It also passes through several levels: 711A reaches 402 by way of 705.
static_assert(std::is_convertible_v<DeviceType_703*, DeviceType_402*>);
static_assert(std::is_convertible_v<DeviceType_705*, DeviceType_402*>);
static_assert(std::is_convertible_v<DeviceType_711A*, DeviceType_705*>);
static_assert(std::is_convertible_v<DeviceType_711B*, DeviceType_705*>);
static_assert(std::is_convertible_v<DeviceType_711C*, DeviceType_705*>);
static_assert(std::is_convertible_v<DeviceType_707*, DeviceType_705*>);
static_assert(std::is_convertible_v<DeviceType_709*, DeviceType_705*>);
static_assert(std::is_convertible_v<DeviceType_717*, DeviceType_713*>);
static_assert(std::is_convertible_v<DeviceType_717D*, DeviceType_717*>);
static_assert(std::is_convertible_v<DeviceType_3500A*, DeviceType_713*>);
static_assert(std::is_convertible_v<DeviceType_727N*, DeviceType_727*>);
static_assert(std::is_convertible_v<DeviceType_412L*, DeviceType_727*>);
static_assert(std::is_convertible_v<DeviceType_723*, DeviceType_729*>);
static_assert(std::is_convertible_v<DeviceType_719*, DeviceType_723*>);
static_assert(std::is_convertible_v<DeviceType_715E*, DeviceType_729*>);
static_assert(std::is_convertible_v<DeviceType_713P*, DeviceType_729*>);
static_assert(std::is_convertible_v<DeviceType_717P*, DeviceType_729*>);
static_assert(std::is_convertible_v<DeviceType_3100*, DeviceType_729*>);
static_assert(std::is_convertible_v<DeviceType_3150*, DeviceType_3100*>);
static_assert(std::is_convertible_v<DeviceType_Z9*, DeviceType_729*>);
static_assert(std::is_convertible_v<DeviceType_7Y7*, DeviceType_729*>);
// From here the branch is one chain, 721 to 725 to 731 to 7Y7, which is why a cast to
// DeviceType_7Y7 succeeds for all four.
static_assert(std::is_convertible_v<DeviceType_731*, DeviceType_7Y7*>);
static_assert(std::is_convertible_v<DeviceType_725*, DeviceType_731*>);
static_assert(std::is_convertible_v<DeviceType_721*, DeviceType_725*>);
// The negative checks use is_base_of so that even private inheritance would break them.
static_assert(!std::is_base_of_v<DeviceType_723, DeviceType_713P>);
static_assert(!std::is_base_of_v<DeviceType_713, DeviceType_313>);
// MakeModel constructs 313 directly, so it has to stay concrete, while the common base can exist
// only as part of a model.
static_assert(!std::is_abstract_v<DeviceType_313> && std::is_abstract_v<DeviceType_State>);

TEST(ModelTableTest, EveryCodeNamesItsRowAndClass)
{
    for (const ModelRow& row : kModelTable) {
        SCOPED_TRACE(row.designation);
        const ModelCodeInfo* info = FindModelCode(row.code);
        // ASSERT leaves the whole test at the first missing entry, before the pointer is
        // dereferenced.
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->designation, row.designation);
        EXPECT_EQ(info->helloIndex, row.helloIndex);
        EXPECT_EQ(info->commandId, row.command);
        EXPECT_EQ(info->modeCount, row.modes);
        EXPECT_EQ(ModelFolder(row.code), QLatin1String(row.folder));
        EXPECT_EQ(IsNewGenerationModelCode(row.code), row.newGeneration);
        // The way back from command to code; it needs the commands to be unique across the table.
        EXPECT_EQ(ModelCodeFromCommand(row.command), row.code);

        const std::unique_ptr<DeviceType_State> model = CreateDeviceType(row.code);
        ASSERT_NE(model, nullptr);
        // On a reference to a polymorphic object typeid yields the class actually created, not the
        // declared base.
        const DeviceType_State& object = *model;
        EXPECT_EQ(std::type_index(typeid(object)), row.type);
        EXPECT_EQ(model->GetModeCount(), row.modes);
    }
}

TEST(ModelTableTest, CodesAndCommandsWithoutModelNameNothing)
{
    // The gaps in the code column, a negative code, 37 just after the last code, and some far
    // larger values.
    for (ModelCode code : {-1, 16, 17, 18, 19, 31, 32, 37, 100, 101, 105, 109, 110}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FindModelCode(code), nullptr);
        EXPECT_EQ(CreateDeviceType(code), nullptr);
        EXPECT_FALSE(IsNewGenerationModelCode(code));
        EXPECT_TRUE(ModelFolder(code).isEmpty());
    }
    // 33009 and 33041 are the direct neighbours of the command range, so a bound that is off by
    // one shows up here.
    for (int command : {0, 33009, 33041, 33006}) {
        EXPECT_EQ(ModelCodeFromCommand(command), std::nullopt) << command;
    }
    EXPECT_EQ(kStartModelCode, 9);
}

TEST(ModelTableTest, HelloAnswerNamesModelsIncludingVariantsAndAliases)
{
    struct Case
    {
        int index;
        int variant;
        std::optional<ModelCode> code;
    };
    // Index 4 is the one that depends on the variant: 1, 2 and 3 give 711B, 711A and 711C, not in
    // code order, and other variants give nothing. Indexes 24 and 25 are further ways to 719 and
    // 729. Unassigned indexes from 34 up fall back to code 9, the 727N, with 160 as the exception
    // that names no model.
    const Case kCases[] = {{4, 1, 14},
                           {4, 2, 13},
                           {4, 3, 15},
                           {4, 0, std::nullopt},
                           {4, 4, std::nullopt},
                           {4, 255, std::nullopt},
                           {24, 0, 22},
                           {24, 7, 22},
                           {25, 1, 20},
                           {19, 1, 22},
                           {17, 2, 20},
                           {9, 0, 9},
                           {34, 0, 9},
                           {100, 3, 9},
                           {159, 0, 9},
                           {161, 0, 9},
                           {255, 1, 9},
                           {160, 1, std::nullopt},
                           {160, 9, std::nullopt},
                           {-1, 0, std::nullopt}};
    for (const Case& c : kCases) {
        EXPECT_EQ(ModelCodeFromHello(c.index, c.variant), c.code)
            << "index " << c.index << " variant " << c.variant;
    }
    // Every own index selects its model whatever the variant.
    for (const ModelRow& row : kModelTable) {
        for (int variant : {0, 1, 2, 200}) {
            EXPECT_EQ(ModelCodeFromHello(row.helloIndex, variant), row.code) << row.designation;
        }
    }
}

TEST(ModelTableTest, SwitchModelKnowsOnlyOwnIndexes)
{
    // A hello answer can turn 4, 24, 25 and 34 into a model, but SwitchModel has no variant,
    // aliases or fallback and must reject them.
    for (int index : {4, 24, 25, 34, 160, -1}) {
        EXPECT_EQ(ModelCodeFromSwitchIndex(index), std::nullopt) << index;
    }
    for (const ModelRow& row : kModelTable) {
        EXPECT_EQ(ModelCodeFromSwitchIndex(row.helloIndex), row.code) << row.designation;
    }
}

TEST(ModelTableTest, SwitchModelReplacesCurrentOrKeepsIt)
{
    // 313 has no table code, so it is paired with kNoModelCode, which is also what its SwitchModel
    // must return when nothing changes.
    std::vector<std::pair<std::string, ModelCode>> classes = {{"313", kNoModelCode}};
    for (const ModelRow& row : kModelTable) {
        classes.emplace_back(row.designation, row.code);
    }
    for (const auto& [designation, ownCode] : classes) {
        const ModelRow* own = RowOfCode(ownCode);
        // The range covers the own indexes 0 to 33, the gaps between them, and values beyond both
        // ends.
        for (int index = -1; index <= 40; ++index) {
            SCOPED_TRACE(designation + " index " + std::to_string(index));
            // A successful switch replaces the object, so every index needs a fresh one to start
            // from the model under test.
            std::unique_ptr<DeviceType_State> current = MakeModel(designation);
            DeviceType_State* before = current.get();
            const std::optional<ModelCode> target = SwitchTarget(index);
            // The pointer passed in owns the very object the method runs on, so the switch may
            // destroy that object during its own call.
            const ModelCode result = current->SwitchModel(index, current);
            // Two cases keep the object: an index that names no model, and the model's own index.
            // For 727 index 0 changes nothing, while index 5 yields a 402. A model without a row
            // has no own index, so each known index replaces it.
            if (!target || (own != nullptr && own->helloIndex == index)) {
                EXPECT_EQ(result, ownCode);
                EXPECT_EQ(current.get(), before);
                continue;
            }
            EXPECT_EQ(result, *target);
            ASSERT_NE(current, nullptr);
            // Only the address is compared, as the old object may be gone. The check counts on the
            // new model being created while the old one still exists; otherwise the allocator
            // could hand out the same address again.
            EXPECT_NE(current.get(), before);
            const DeviceType_State& object = *current;
            EXPECT_EQ(std::type_index(typeid(object)), RowOfCode(*target)->type);
        }
    }
}

TEST(ModelTableTest, HelloThatNamesNoModelKeepsTheCurrentObject)
{
    std::unique_ptr<DeviceType_State> current = CreateDeviceType(kStartModelCode);
    DeviceType_State* before = current.get();
    // The first element fixes the pair type for the bare braces after it. These are the variants
    // index 4 does not know, the excepted index 160, and a negative index.
    for (const auto& [index, variant] : {std::pair{4, 0}, {4, 4}, {4, 255}, {160, 1}, {-1, 0}}) {
        EXPECT_EQ(ReplaceModelForHello(index, variant, current), std::nullopt) << index;
        EXPECT_EQ(current.get(), before);
    }

    // The replacements run in sequence on one pointer, from 727N to 711A to 719 and back to 727N,
    // so each starts from the object the previous one left. Index 200 is unassigned and takes the
    // fallback.
    EXPECT_EQ(ReplaceModelForHello(4, 2, current), 13);
    EXPECT_NE(dynamic_cast<DeviceType_711A*>(current.get()), nullptr);
    EXPECT_EQ(ReplaceModelForHello(24, 1, current), 22);
    EXPECT_NE(dynamic_cast<DeviceType_719*>(current.get()), nullptr);
    EXPECT_EQ(ReplaceModelForHello(200, 0, current), 9);
    EXPECT_NE(dynamic_cast<DeviceType_727N*>(current.get()), nullptr);
}

TEST(ModelTableTest, SevenY7BranchStartsWithEmptyInputTypes)
{
    for (const char* designation : {"7Y7", "731", "725", "721"}) {
        const std::unique_ptr<DeviceType_State> model = MakeModel(designation);
        const auto* branch = dynamic_cast<const DeviceType_7Y7*>(model.get());
        // The loop reads through this pointer, so a failed cast has to end the test here.
        ASSERT_NE(branch, nullptr) << designation;
        for (const QString& type : branch->InputTypes()) {
            EXPECT_TRUE(type.isEmpty()) << designation;
        }
    }
    // 729 is the base of 7Y7, not part of its branch, so the downcast gives null. The temporary
    // owner lives until the end of the statement, which keeps the raw pointer valid for the cast.
    EXPECT_EQ(dynamic_cast<DeviceType_7Y7*>(MakeModel("729").get()), nullptr);
}
