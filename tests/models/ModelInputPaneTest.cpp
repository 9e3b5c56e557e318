/*
 * Checks which input buttons a model puts into its ModelUiPlan for given input types and inputs in
 * use. Pane turns a list of input numbers into the flags that SetupInputPane reads, then flattens
 * the plan to one line of text. The tests look at such lines, so button order, command ids,
 * captions and icons are checked together.
 */
#include "ModelUiTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

using ModelTest::MakeModel;
using ModelUiTest::Texts;

namespace {

// "command:caption:icon" of every button of the pane, after the page it is on ("page 5: ...").
std::string Pane(const std::string& model, const QStringList& types,
                 std::initializer_list<int> inputsInUse)
{
    std::array<int, 15> inUse = {};
    for (const int input : inputsInUse) {
        // Input numbers count from 1 and slots from 0, so input 10 sets slot 9. Only 1 to 15 fit;
        // 0 would wrap to a huge index.
        inUse[std::size_t(input - 1)] = 1;
    }
    ModelUiPlan plan;
    MakeModel(model)->SetupInputPane(Texts(types), inUse, plan);
    if (!plan.inputPane) {
        return "none";
    }
    std::ostringstream out;
    out << "page " << plan.inputPane->page << ":";
    for (const ModelInputButton& button : plan.inputPane->buttons) {
        out << ' ' << button.command << ':' << button.caption.toStdString() << ':' << button.icon;
    }
    return out.str();
}

// Entry i is the type of input i + 1: inputs 1 to 4 are card A, 5 to 8 card B. Commands are 33280
// plus the input number, hence 33285 for B_CV1.
const QStringList k713Types = {"CVBS", "CVBS", "VGA", "DVI", "CVBS", "CVBS", "VGA", "HDMI", "HDMI"};

} // namespace

TEST(ModelInputPaneTest, The713OffersEveryInputOfACardWhileNoneIsInUse)
{
    EXPECT_EQ(Pane("713", k713Types, {}),
              "page 5: 33281:A_CV1:2 33282:A_CV2:2 33283:A_VGA:1 33284:A_DVI:4 33285:B_CV1:2 "
              "33286:B_CV2:2 33287:B_VGA:1 33288:B_HDMI:3 33289:HDMI_1:3 33290:HDMI_2:3");
    QStringList dvi = k713Types;
    // Index 8 is input 9; as DVI it has a single button and 33290 disappears.
    dvi[8] = QStringLiteral("DVI");
    EXPECT_EQ(Pane("3500A", dvi, {1, 5}), "page 5: 33281:A_CV1:2 33285:B_CV1:2 33289:DVI:4");
}

TEST(ModelInputPaneTest, A713CardInUseOffersOnlyItsFirstInputInUse)
{
    EXPECT_EQ(Pane("713", k713Types, {3}),
              "page 5: 33283:A_VGA:1 33285:B_CV1:2 33286:B_CV2:2 33287:B_VGA:1 33288:B_HDMI:3 "
              "33289:HDMI_1:3 33290:HDMI_2:3");
    // Card A has inputs 2 and 4 in use and the lower one wins.
    EXPECT_EQ(Pane("717", k713Types, {2, 4, 8}),
              "page 5: 33282:A_CV2:2 33288:B_HDMI:3 33289:HDMI_1:3 33290:HDMI_2:3");
}

TEST(ModelInputPaneTest, The713PortPairOffersThePortInUse)
{
    // Input 10 is input 9's second port: its button alone, with input 9's picture.
    EXPECT_EQ(Pane("713", k713Types, {1, 5, 10}),
              "page 5: 33281:A_CV1:2 33285:B_CV1:2 33290:HDMI_2:3");
    EXPECT_EQ(Pane("713", k713Types, {1, 5, 9, 10}),
              "page 5: 33281:A_CV1:2 33285:B_CV1:2 33289:HDMI_1:3");
}

TEST(ModelInputPaneTest, The717DOffersItsOwnCardOnlyWhileInUse)
{
    const QStringList types = {"DVI", "CVBS", "CVBS", "VGA", "HDMI"};
    EXPECT_EQ(Pane("717D", types, {}),
              "page 6: 33282:B_CV1:2 33283:B_CV2:2 33284:B_VGA:1 33285:B_HDMI:3");
    EXPECT_EQ(Pane("717D", types, {1, 3}), "page 6: 33281:A_DVI:4 33283:B_CV2:2");
}

TEST(ModelInputPaneTest, The727BranchOffersThePortsOfItsCvbsAndHdmiInputs)
{
    const QStringList types = {"DVI", "CVBS", "DVI", "hdmi", "VGA", "DVI"};
    // A second port is numbered as its input plus 6, so 33288 is input 8, the other port of input
    // 2. Lower-case hdmi counts as HDMI.
    EXPECT_EQ(Pane("727", types, {}),
              "page 4: 33281:S1:4 33282:S2_1:2 33288:S2_2:2 33283:S3:4 33284:S4_1:3 "
              "33290:S4_2:3 33285:S5:1 33286:S6:4");
    // Input 8 is input 2's second port, input 4 is in use itself.
    EXPECT_EQ(Pane("412L", types, {8, 4}),
              "page 4: 33281:S1:4 33288:S2_2:2 33283:S3:4 33284:S4_1:3 33285:S5:1 33286:S6:4");
    EXPECT_EQ(Pane("727N", types, {2, 8}).find("33288"), std::string::npos);
}

TEST(ModelInputPaneTest, ModelsWithoutAnInputPaneLeaveItAlone)
{
    for (const char* model : {"404", "301", "408", "729", "3150", "7Y7", "313"}) {
        EXPECT_EQ(Pane(model, k713Types, {1}), "none") << model;
    }
}
