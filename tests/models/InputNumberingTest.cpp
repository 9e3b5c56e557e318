/*
 * Checks how the device models number their inputs: which ones may be selected, which source code
 * stands for an input, and which port and card it belongs to. Each table row names a model by its
 * code, and a fresh object from the factory answers for it. Inputs count from 1, while the flag
 * array and the results of SourceCodeToInput count from 0. The last test uses a 7Y7 whose card
 * numbers depend on input types set by the test.
 */
#include "models/DeviceType_7Y7.h"
#include "models/ModelFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Flags = std::array<int, 15>;

std::unique_ptr<DeviceType_State> Model(ModelCode code)
{
    auto model = CreateDeviceType(code);
    // EXPECT_NE is used because the ASSERT macros of GoogleTest work only in functions that return
    // void.
    EXPECT_NE(model, nullptr) << code;
    return model;
}

// Flags of the inputs that windows show.
Flags InUse(std::initializer_list<int> inputs)
{
    // Input n sets slot n - 1, so the inputs given must lie between 1 and 15.
    Flags flags = {};
    for (const int input : inputs) {
        flags[static_cast<std::size_t>(input - 1)] = 1;
    }
    return flags;
}

} // namespace

TEST(InputNumberingTest, SelectionRules)
{
    struct Case
    {
        ModelCode model;
        std::initializer_list<int> inUse;
        int selection;
        Flags flags;
        int result;
    };
    // In the first row inputs 2 and 3 are in use on the card of inputs 1 to 4: only 2 keeps its
    // flag, so selection 3 becomes 0. Inputs 5 to 10 are on unused cards and are all enabled. A
    // set flag does not guarantee the selection: with 9 and 10 in use both flags stay 1, yet
    // selection 10 becomes 0.
    const Case cases[] = {
        // 713: the lowest input of a card in use keeps it; an unused card enables all inputs.
        {4, {2, 3}, 3, {0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 0},
        {4, {}, 7, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 7},
        {4, {9, 10}, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 0},
        {7, {6, 12}, 6, {1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0}, 6},
        // 727: n and n + 6 are one card.
        {9, {8}, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 0},
        {0, {1, 7}, 7, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 0},
        // The others keep the selection and the flags.
        {20, {5, 6}, 5, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5},
        {10, {}, 3, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model);
        Flags flags = InUse(c.inUse);
        // The call rewrites the flags in place, so they are compared only after it.
        EXPECT_EQ(Model(c.model)->NormalizeInputSelection(c.selection, flags), c.result);
        EXPECT_EQ(flags, c.flags);
    }
}

TEST(InputNumberingTest, SourceCodesAndTheInputsTheyReadBackAs)
{
    struct Case
    {
        ModelCode model;
        int input;
        int code;
        int index; // SourceCodeToInput(code)
    };
    // The two directions are not always inverse. On model 7, input 5 gives 0x01, which reads back
    // as index 8, that is input 9; on model 10, input 6 shares 0x01 with input 1 and reads back as
    // index 0.
    const Case cases[] = {
        {4, 1, 0x00, 0},  {4, 4, 0x30, 3}, {4, 6, 0x12, 5},  {4, 7, 0x22, 6},   {4, 9, 0x01, 8},
        {4, 10, 0x51, 9}, {3, 8, 0x32, 7}, {7, 5, 0x01, 8},  {7, 6, 0x12, 5},   {7, 10, 0x51, 5},
        {12, 8, 7, 7},    {12, 7, 3, 6},   {13, 4, 4, 3},    {10, 1, 0x01, 0},  {10, 3, 0x05, 2},
        {10, 6, 0x01, 0}, {9, 6, 5, 5},    {9, 7, 0x50, 6},  {9, 12, 0x55, 11}, {0, 8, 0x51, 7},
        {6, 1, 0, 0},     {20, 1, 0, 0},   {20, 16, 15, 15}, {1, 3, 2, 2},      {2, 3, 3, 3},
        {33, 24, 23, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " input " << c.input);
        const auto model = Model(c.model);
        EXPECT_EQ(model->InputToSourceCode(c.input), c.code);
        EXPECT_EQ(model->SourceCodeToInput(c.code), c.index);
    }
    // Only the low eight bits of a reply byte count.
    EXPECT_EQ(Model(9)->SourceCodeToInput(0x150), 6);
    // On model 10 the index does not follow the code's value: 0x07 gives 3, but 0x03 gives 0, just
    // as 0x01 does.
    EXPECT_EQ(Model(10)->SourceCodeToInput(0x07), 3);
    EXPECT_EQ(Model(10)->SourceCodeToInput(0x03), 0);
}

TEST(InputNumberingTest, PortsAndCards)
{
    struct Case
    {
        ModelCode model;
        int input;
        int port;
        int card;
    };
    // Port and card can differ: on model 4, input 10 has port 9 and card 3. On model 9, input 11
    // falls back to 5 for both, while 13, past the paired twelve, keeps its own number. The rows
    // of model 27 fit three inputs to a card, with 22 and 24 both on card 8.
    const Case cases[] = {
        {9, 11, 5, 5},   {9, 6, 6, 6},     {9, 13, 13, 13},  {4, 10, 9, 3},    {4, 11, 11, 4},
        {4, 5, 5, 2},    {7, 10, 9, 3},    {20, 10, 10, 10}, {20, 2, 2, 2},    {20, 4, 4, 3},
        {20, 6, 6, 4},   {20, 9, 9, 9},    {23, 12, 12, 4},  {23, 13, 13, 13}, {27, 24, 24, 8},
        {27, 22, 22, 8}, {12, 12, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " input " << c.input);
        const auto model = Model(c.model);
        EXPECT_EQ(model->InputToPort(c.input), c.port);
        EXPECT_EQ(model->InputToCard(c.input), c.card);
    }
}

namespace {

// A 7Y7 whose input types the test sets, as the branch's ribbon set-up would.
class Named7Y7 : public DeviceType_7Y7
{
public:
    void SetType(int input, const QString& type)
    {
        m_inputTypes[static_cast<std::size_t>(input - 1)] = type;
    }
};

} // namespace

TEST(InputNumberingTest, The7Y7SharesACardOnlyBehindA4KDisplayPortInput)
{
    Named7Y7 model;
    EXPECT_EQ(model.InputToCard(6), 6);
    model.SetType(5, QStringLiteral("hdDp4k"));
    EXPECT_EQ(model.InputToCard(6), 5);
    EXPECT_EQ(model.InputToCard(5), 5);
    EXPECT_EQ(model.InputToCard(7), 7);
    // Changing the type back must separate the inputs again, so the card has to follow the current
    // type and not an earlier answer.
    model.SetType(5, QStringLiteral("HDMI"));
    EXPECT_EQ(model.InputToCard(6), 6);
}
