/*
 * Checks the plans that the models' SetupModelUI writes for the ribbon, the pages and the source
 * trees. PlanOf runs one model on the captions, names and types made by Texts(); the tests then
 * turn parts of the plan into short strings and compare these with hand-written tables of expected
 * values. The tables are constants and each plan starts empty, so no test depends on another
 * having run. A changed panel, page list or source button is entered in its table, while the test
 * bodies stay as they are.
 */
#include "ModelUiTestSupport.h"
#include "models/DeviceType_7Y7.h"
#include "models/ModelTraits.h"
#include "models/ModelUiRows.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using ModelTest::MakeModel;
using ModelUiTest::Buttons;
using ModelUiTest::Steps;
using ModelUiTest::Texts;

namespace {

// Where the plans of these tests ask for the source buttons. It lies beside panel 6.0, which
// kPanels lists, so the panel test leaves this one out by comparing with the constant.
constexpr ModelRibbonPanel kSourcePanel{6, 1};

// Level and source panel are set before the call because the set-up depends on them: the 301 shows
// other categories at other levels, and without sourcePanel no source buttons are made. Texts()
// fills a short type list up with "DVI", so an omitted list means DVI on every input.
ModelUiPlan PlanOf(const std::string& model, int userType = 0, const QStringList& types = {})
{
    ModelUiPlan plan;
    plan.userType = userType;
    plan.sourcePanel = kSourcePanel;
    MakeModel(model)->SetupModelUI(Texts(types), plan);
    return plan;
}

// The result is a copy, so it outlives a temporary plan, as in FillOf(PlanOf("412L"), {3, 0}). No
// value means that the plan has no such panel, which differs from a panel filled with an empty
// list. Callers that dereference at once rely on the model filling it.
std::optional<std::vector<ModelRibbonElement>> FillOf(const ModelUiPlan& plan,
                                                      ModelRibbonPanel panel)
{
    for (const ModelPanelFill& fill : plan.panels) {
        if (fill.panel == panel) {
            return fill.elements;
        }
    }
    return std::nullopt;
}

// The catalogue as the operators know it: caption, picture and menu of each command.
struct CatalogueRow
{
    int command;
    const char* caption;
    int image;
    int menu = 0;
    bool menuDefault = false;
    bool menuRight = false;
};

// Captions are compared character by character, blanks and spelling included. "Mode C", "Copy" and
// "Screens" are captions handed in by Texts(), so a change there must be made here too. The
// screen-mode commands 33090 to 33092 have no row, which makes Commands print their picture; the
// durations 33151 to 33158 have none because they are check boxes. A new row needs a model with
// that button among those listed in the catalogue test, or the test stops at the row.
const CatalogueRow kCatalogue[] = {
    {33093, "Mode C", 19},
    {33094, "Copy", 19},
    {32782, "Screens", 5},
    {32712, "Output Map", 37},
    {32773, "OpenWin", 6},
    {33050, "Use-Mode", 7, 217},
    {33065, "Save-Mode", 8, 218},
    {32779, "Factory Default", 36},
    {32740, "Echo On", 15},
    {32741, "Echo Off", 16},
    {32750, "  Open  Live", 34},
    {33100, "  Insert   Image", 13},
    {33101, "Multicolor subtitles", 21},
    {33099, "Text", 21},
    {33112, "  Open  OSD", 15},
    {33113, "  Close  OSD", 16},
    {33121, "  Cut   ", 11},
    {33122, "  Fade  ", 12},
    {33120, " Effects ", 13, 231, true, true},
    {32783, "User", 2},
    {32800, "Delay", 12},
    {33270, "Monitoring", 17},
    {32784, "Hot Backup", 1},
    {33119, "Mode Effect", 16},
    {32791, "Auto", 11},
    {32785, "Bright", 9},
    {32807, "Color", 9},
    {32700, "Multi-Splice", 20},
    {32814, "ARM Upgrade", 11},
    {33215, "Schedule", 7, 256, true},
    {33210, "Black", 10, 252},
    {32780, "Shortcut", 0},
    {32786, "  Import ", 5},
    {32787, "  Export ", 4},
    {32796, "Import Config", 5},
    {32797, "Export Config", 4},
    {32798, "Play-Type", 13},
    {32799, "Play-Memory", 13},
    {32704, "   COM    Config   ", 22},
    {32703, "   Net    Config   ", 23},
    {32702, "   Net   Control  ", 13},
    {32600, "DebugReg", 13},
    {32602, "Test", 13},
    {32802, "  Audio ", 13},
    {32808, "Mulit-Mach Sync", 13},
    {32794, "Calculator", 24},
    {32604, "Navigation", 13},
    {32605, "3S_Splice", 13},
    {32710, "Allotype", 13},
    {32789, "EDID", 21},
    {32711, "Framerate", 13},
    {32705, "Upgrade STM32", 13},
    {32804, "Reminder", 13},
};

// Null means that the command has no row, an ordinary case that Commands answers by printing the
// picture.
const CatalogueRow* CatalogueOf(int command)
{
    for (const CatalogueRow& row : kCatalogue) {
        if (row.command == command) {
            return &row;
        }
    }
    return nullptr;
}

// The commands of a panel, "|" for a separator; a picture in brackets where the element's differs
// from the catalogue's (always for the screen-mode buttons, whose picture is the model's).
std::string Commands(const std::vector<ModelRibbonElement>& elements)
{
    std::ostringstream out;
    for (const ModelRibbonElement& element : elements) {
        if (out.tellp() > 0) {
            out << ' ';
        }
        if (element.kind == ModelRibbonElement::Kind::Separator) {
            out << '|';
            continue;
        }
        out << element.command;
        const CatalogueRow* row = CatalogueOf(element.command);
        // Check boxes have no catalogue row and picture -1, so without the test for Button a
        // duration would print as "33151(-1)". Of the buttons, 33094 with picture 19 matches its
        // row and prints bare, 33090 has no row and prints as "33090(17)", and the 713P's 32804
        // with picture 20 against 13 in the table prints as "32804(20)".
        if (element.kind == ModelRibbonElement::Kind::Button &&
            (row == nullptr || row->image != element.smallImage)) {
            out << '(' << element.smallImage << ')';
        }
    }
    return out.str();
}

const std::string kTimes = "33151 33152 33153 33154 33155 33156 33157 33158";
const std::string kPreset = "32773 33050 33065 32779";
const std::string kAdvance = "32783 32784 32791 32785 33215 33210 32780";
// Built from kTimes, so it must stay below it: constants of one file are initialised in the order
// of their definitions. The same holds for kPanels, which copies these strings.
const std::string kEffects = "33121 33122 33120 | " + kTimes;
const std::string kCopyModes = "33090(17) 33094 33093 32782";
const std::string kOsd = "33100 | 33101 33099 | 33112 33113";
const std::string kNewExpert = "32704 32703 32600 32794 32789 32804";

struct PanelsRow
{
    std::vector<std::string> models;
    std::map<std::string, std::string> panels; // "category.panel" -> commands
};

// Order and separators count: the 717 has "|" between its mode buttons, the 729 has none. The
// modes and presets sit in category 3, 4 or 5 depending on the model, and where kShows expects one
// of these three to be shown, it is that one. The 301 has no panel besides the source panel, which
// the test skips.
const PanelsRow kPanels[] = {
    {{"301"}, {}},
    {{"402"},
     {{"4.0", "32782"},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32798 32799 32794"}}},
    {{"703"},
     {{"4.0", "32782"},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", kAdvance},
      {"9.1", "32786 32787 32796 32797"},
      {"9.3", "32794"}}},
    {{"705"},
     {{"4.0", "32782"},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32794"}}},
    {{"711A"},
     {{"4.0", kCopyModes},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", kAdvance},
      {"9.1", "32786 32787 32796 32797"},
      {"9.3", "32802 32600 32794"}}},
    {{"711B", "711C"},
     {{"4.0", kCopyModes},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32802 32600 32794"}}},
    {{"707", "709"},
     {{"4.0", kCopyModes},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", "32783 32784 32791 32785 32807 33215 33210 32780"},
      {"9.1", "32796 32797"},
      {"9.3", "32802 32808 32600 32794 32705"}}},
    {{"404"},
     {{"4.0", "32782"},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32789"}}},
    {{"408"},
     {{"4.0", kCopyModes},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32789"}}},
    {{"713"},
     {{"4.0", "32782"},
      {"4.1", kPreset},
      {"6.0", kEffects},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32604 32700 32789 32711 32804"}}},
    {{"3500A"},
     {{"4.0", "32782"},
      {"4.1", kPreset},
      {"6.0", kEffects},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32604 32700 32710 32789 32804"}}},
    {{"717"},
     {{"3.0", "33090(17) | 33092(22) | 33094 | 32782"},
      {"3.1", kPreset},
      {"3.2", kOsd},
      {"6.0", kEffects},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32604 32605 32700 32710 32789 32711 32804"}}},
    {{"717D"},
     {{"3.0", "32782"},
      {"3.1", kPreset},
      {"3.2", kOsd},
      {"6.0", kEffects},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32604 32700 32789 32804"}}},
    {{"727", "727N"},
     {{"3.0", "33090(3) 33092(4) 32782"},
      {"3.1", kPreset},
      {"3.2", kOsd},
      {"6.0", kEffects},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32605 32789 32711 32804"}}},
    {{"412L"},
     {{"3.0", "33090(3) 33091(2) 33092(4) 32782"},
      {"3.1", kPreset},
      {"3.2", kOsd},
      {"6.0", kEffects},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32605 32789 32804"}}},
    {{"313"},
     {{"3.0", "33090(1) 33091(0) 32782"},
      {"3.1", kPreset},
      {"3.2", kOsd},
      {"6.0", kEffects},
      {"9.0", kAdvance},
      {"9.1", "32786 32787"},
      {"9.3", "32703 32702 32600 32602 32794 32789 32804"}}},
    {{"729", "723", "719", "717P"},
     {{"3.0", "33090(3) 33091(2) 33092(4) 33094 32782"},
      {"3.1", kPreset + " | 32740 32741 32750"},
      {"3.2", "33112 33113"},
      {"6.0", kEffects},
      {"9.0", "32783 32800 33270 32784 33119 32791 32785 32700 33215 33210 32780"},
      {"9.1", "32796 32797"},
      {"9.3", kNewExpert}}},
    {{"715E"},
     {{"3.0", "33090(17) 33092(22) 33094 32782"},
      {"3.1", kPreset + " | 32740 32741 32750"},
      {"3.2", "33112 33113"},
      {"6.0", kEffects},
      {"9.0", "32783 32800 33270 32784 33119 32791 32785 32700 33215 33210 32780"},
      {"9.1", "32796 32797"},
      {"9.3", kNewExpert}}},
    {{"713P"},
     {{"3.0", "33090(17) 33092(22) 33094 32782"},
      {"3.1", kPreset + " | 32740 32741 32750"},
      {"3.2", "33112 33113"},
      {"6.0", kEffects},
      {"9.0", "32783 32800 33270 32784 33119 32791 32785 32700 33215 33210 32780"},
      {"9.1", "32796 32797"},
      {"9.3", "32704 32703 32600 32794 32789 32804(20)"}}},
    {{"3100", "3150"},
     {{"5.0", "32782 32712"},
      {"5.1", kPreset + " | 32740 32741"},
      {"6.0", "33121 33122 | " + kTimes},
      {"9.0", "32783 33119 32791 32785 33215 33210 32780"},
      {"9.1", "32796 32797"},
      {"9.3", kNewExpert}}},
    {{"Z9"},
     {{"4.0", "33090(3) 33091(2) 33092(4) 32782"},
      {"4.1", kPreset + " 32750"},
      {"6.0", kEffects},
      {"9.0", "32783 32784 32791 32785 32700 33210 32780"},
      {"9.1", "32796 32797"},
      {"9.3", kNewExpert}}},
    {{"7Y7", "731", "725", "721"},
     {{"4.0", "33090(3) 33091(2) 33092(4) 33094 32782"},
      {"4.1", kPreset},
      {"6.0", "33121 33122"},
      {"9.0", "32783 33270 32784 32785 32700 32814 33215 33210 32780"},
      {"9.1", "32796 32797"},
      {"9.3", kNewExpert}}},
};

} // namespace

// RowOf must give back the very code it was asked for, which a row borrowed from another model
// would not. Once each model has its row, and provided the codes differ, equal sizes rule out rows
// without a model.
TEST(ModelUiSetupTest, EveryModelOfTheTableHasItsOwnRow)
{
    for (const ModelTraits& model : ModelTraitsTable()) {
        EXPECT_EQ(ModelUiRows::RowOf(model.identity.code).code, model.identity.code)
            << model.identity.designation;
    }
    EXPECT_EQ(ModelUiRows::Rows().size(), ModelTraitsTable().size());
}

TEST(ModelUiSetupTest, CatalogueCaptionsPicturesAndMenusAreTheOperatorsOwn)
{
    // A model whose panels hold most of the catalogue, and the rest from other models.
    std::map<int, ModelRibbonElement> seen;
    // The order matters, because emplace keeps the first element seen for a command. The 707 has
    // to come before the 729, whose 33050 has no menu, or the expected 217 would not be found.
    // Some models are here for a few commands: the 3100 for 32712, the 7Y7 for 32814, the 402 for
    // 32798 and 32799.
    for (const char* model : {"707", "713", "717", "729", "3100", "7Y7", "402"}) {
        for (const ModelPanelFill& fill : PlanOf(model).panels) {
            for (const ModelRibbonElement& element : fill.elements) {
                if (element.kind == ModelRibbonElement::Kind::Button) {
                    seen.emplace(element.command, element);
                }
            }
        }
    }
    for (const CatalogueRow& row : kCatalogue) {
        const auto found = seen.find(row.command);
        ASSERT_NE(found, seen.end()) << row.command;
        const ModelRibbonElement& element = found->second;
        EXPECT_EQ(element.caption, QLatin1String(row.caption)) << row.command;
        EXPECT_EQ(element.smallImage, row.image) << row.command;
        EXPECT_EQ(element.largeImage, row.image) << row.command;
        EXPECT_EQ(element.menu, row.menu) << row.command;
        EXPECT_EQ(element.menuDefaultCommand, row.menuDefault) << row.command;
        EXPECT_EQ(element.menuRightAligned, row.menuRight) << row.command;
    }
    // The screen-mode buttons take the captions of the language of the moment.
    const std::vector<ModelRibbonElement> modes = *FillOf(PlanOf("412L"), {3, 0});
    // Captions handed in by Texts(), the first four of its list in order.
    EXPECT_EQ(Buttons(modes), "33090:Mode A 33091:Mode B 33092:Mode C 32782:Screens");
    const std::vector<ModelRibbonElement> times = *FillOf(PlanOf("713"), {6, 0});
    EXPECT_EQ(Buttons(times), "33121:  Cut    33122:  Fade   33120: Effects  | 33151:0.2s "
                              "33152:0.4s 33153:0.6s 33154:0.8s 33155:1.0s 33156:1.5s 33157:2.0s "
                              "33158:3.0s");
    EXPECT_EQ(times[4].kind, ModelRibbonElement::Kind::CheckBox);
    EXPECT_EQ(times[4].smallImage, -1);
}

TEST(ModelUiSetupTest, EachModelFillsItsPanelsFromTheCatalogue)
{
    for (const PanelsRow& row : kPanels) {
        for (const std::string& model : row.models) {
            const ModelUiPlan plan = PlanOf(model);
            std::map<std::string, std::string> panels;
            for (const ModelPanelFill& fill : plan.panels) {
                // Source buttons depend on the input types as well as on the model and are checked
                // against kSources.
                if (!(fill.panel == kSourcePanel)) {
                    panels[std::to_string(fill.panel.category) + '.' +
                           std::to_string(fill.panel.panel)] = Commands(fill.elements);
                }
            }
            EXPECT_EQ(panels, row.panels) << model;
        }
    }
}

TEST(ModelUiSetupTest, OnlyTheOlderModelsGiveTheUserModeButtonsTheirMenus)
{
    // Tells a missing button from one without a menu: -1 for the first, 0 for the second. The 0
    // expected of the newer models therefore also proves that the button is there.
    const auto menuOf = [](const std::string& model, ModelRibbonPanel panel, int command) {
        const std::vector<ModelRibbonElement> elements = *FillOf(PlanOf(model), panel);
        for (const ModelRibbonElement& element : elements) {
            if (element.command == command) {
                return element.menu;
            }
        }
        return -1;
    };
    EXPECT_EQ(menuOf("713", {4, 1}, 33050), 217);
    EXPECT_EQ(menuOf("727N", {3, 1}, 33065), 218);
    EXPECT_EQ(menuOf("729", {3, 1}, 33050), 0);
    EXPECT_EQ(menuOf("3150", {5, 1}, 33065), 0);
    EXPECT_EQ(menuOf("Z9", {4, 1}, 33050), 0);
    // The other menus stay on the newer models.
    EXPECT_EQ(menuOf("729", {9, 0}, 33215), 256);
    EXPECT_EQ(menuOf("7Y7", {9, 0}, 33210), 252);
}

namespace {

struct ShowRow
{
    std::vector<std::string> models;
    int userType;
    // Written as Steps prints them, in the order of the plan. A category that the plan does not
    // mention is absent here, which is not the same as hidden.
    std::string categories;
    std::string pages;
    int activePage;
    bool arranged;
};

// Plan order, in which 11 comes before 10. Models that show one page more, such as the 713 with
// "5+", spell out their own list.
const std::string kOlderPages = "0+ 1- 2- 3- 4- 5- 6- 11+ 10- 12-";
const std::string kCardPages = "0- 1- 2+ 3- 4- 5- 6- 11- 10+ 12-";

// The 301 is the one model listed at several levels, as its categories change with them: level 2
// hides 13 and shows 10, levels 0 and 1 do the opposite, and level 5 leaves 10, 13 and 14 out of
// the plan. The others are checked at one level each, so a rule by level added to one of them
// needs rows of its own.
const ShowRow kShows[] = {
    {{"301"}, 0, "13+ 14+ 10- 3- 4- 5- 6- 7- 11- 9-", kOlderPages, 0, true},
    {{"301"}, 1, "13+ 14+ 10- 3- 4- 5- 6- 7- 11- 9-", kOlderPages, 0, true},
    {{"301"}, 2, "13- 10+ 14+ 3- 4- 5- 6- 7- 11- 9-", kOlderPages, 0, true},
    {{"301"}, 5, "3- 4- 5- 6- 7- 11- 9-", kOlderPages, 0, true},
    {{"402", "703", "711A", "711C", "707", "709"}, 2, "3- 4+ 5-", kOlderPages, 11, true},
    {{"705", "711B"}, 0, "3- 4+ 5-", "3- 4- 5- 6-", 11, false},
    {{"404", "408"}, 1, "3- 4+ 5-", kOlderPages, 0, true},
    {{"713", "3500A"}, 0, "3- 4+ 5-", "0+ 1- 2- 3- 4- 5+ 6- 11+ 10- 12-", 11, true},
    {{"717"}, 2, "", "0+ 1- 2- 3- 4- 5+ 6- 11+ 10- 12-", 11, true},
    {{"717D"}, 0, "", "0+ 1- 2- 3- 4- 5- 6+ 11+ 10- 12-", 11, true},
    {{"727", "727N", "412L"}, 0, "", "0+ 1- 2- 3- 4+ 5- 6- 11+ 10- 12-", 11, true},
    {{"313"}, 0, "", kOlderPages, 0, true},
    {{"729", "723", "719", "717P", "715E", "713P"},
     2,
     "",
     "0- 1+ 2- 3- 4- 5- 6- 11- 10+ 12+",
     10,
     true},
    {{"3100", "3150"}, 0, "3- 4- 5+", kCardPages, 10, true},
    {{"Z9", "7Y7", "731", "725", "721"}, 1, "3- 4+", kCardPages, 10, true},
};

} // namespace

TEST(ModelUiSetupTest, EachModelShowsItsCategoriesAndPagesForTheRightsLevel)
{
    for (const ShowRow& row : kShows) {
        for (const std::string& model : row.models) {
            const ModelUiPlan plan = PlanOf(model, row.userType);
            EXPECT_EQ(Steps(plan.categories), row.categories) << model << " " << row.userType;
            EXPECT_EQ(Steps(plan.pages), row.pages) << model;
            EXPECT_EQ(plan.activePage, row.activePage) << model;
            EXPECT_EQ(plan.arrangePageButtons, row.arranged) << model;
        }
    }
}

namespace {

struct SourceRow
{
    const char* model;
    QStringList types;
    std::string buttons;
};

// With no type given, Texts() makes every input DVI. It is copied into kSources and has to be
// defined before it.
const QStringList kDvi;

// Commands start at 33165 and go up by one for each button, except for the second ports of the 727
// and 412L, which lie six above the first: S1_1 is 33165 and S1_2 is 33171. A caption is a fixed
// name, the input's type or a mixture, as in "3_VGA". The 3100 puts three inputs on a card, so
// input 4 is "2_D" by (4 - 1) / 3 + 1 = 2. HDMI4K on input 5 of the 7Y7 drops input 6, while
// HDDP4K on the 721 keeps both, with no separator between them.
const SourceRow kSources[] = {
    {"301", kDvi, ""},
    {"402",
     {"DVI", "DVI", "VGA", "HDMI", "SDI", "YPBPR"},
     "33165:CV1 33166:CV2 33167:VGA 33168:HDMI 33169:SDI 33170:YPBPR"},
    {"404", kDvi, "33165:S1 33166:S2 33167:S3 33168:S4 33169:S5 33170:S6"},
    {"408", kDvi,
     "33165:VGA1 33166:VGA2 33167:VGA3 33168:VGA4 33169:CV1 33170:CV2 33171:CV3 33172:HDMI | "
     "33173:DVI"},
    {"703", {"DVI", "DVI", "HDMI"}, "33165:CV1 33166:CV2 33167:HDMI 33168:DVI 33169:DVI"},
    {"711B",
     {"", "", "", "", "", "SDI", "HDMI", "DVI"},
     "33165:CV1 33166:CV2 33167:CV3 33168:VGA1 33169:VGA2 33170:SDI 33171:HDMI 33172:DVI"},
    {"709",
     {"", "", "YPBPR", "", "", "SDI", "HDMI"},
     "33165:CV1 33166:CV2 33167:YPBPR 33168:VGA1 33169:VGA2 33170:SDI 33171:HDMI"},
    // Input 9 of type hdmi in lower case has two ports, of type VGA one.
    {"713",
     {"", "", "", "", "", "", "", "", "hdmi"},
     "33165:A_CV1 33166:A_CV2 33167:A_VGA 33168:A_DVI | 33169:B_CV1 33170:B_CV2 33171:B_VGA "
     "33172:B_HDMI | 33173:hdmi_1 33174:hdmi_2"},
    {"3500A",
     {"", "", "", "", "", "", "", "", "VGA"},
     "33165:A_CV1 33166:A_CV2 33167:A_VGA 33168:A_DVI | 33169:B_CV1 33170:B_CV2 33171:B_VGA "
     "33172:B_HDMI | 33173:VGA"},
    {"717D", kDvi, "33165:CV1 33166:CV2 33167:VGA 33168:HDMI | 33169:D_DVI"},
    // CVBS on inputs 1 and 2 gives each a pair of ports.
    {"727",
     {"CVBS", "CVBS", "DVI", "DVI", "DVI", "DVI"},
     "33165:S1_1 33171:S1_2 | | 33166:S2_1 33172:S2_2 | 33167:S3 33168:S4 33169:S5 33170:S6"},
    {"412L",
     {"DVI", "DVI", "DVI", "DVI", "DVI", "HDMI"},
     "33165:S1 33166:S2 33167:S3 33168:S4 33169:S5 | 33170:S6_1 33176:S6_2"},
    // Input 7 of type usb in any case takes input 8's place.
    {"729",
     {"HDMI", "DVI", "VGA", "CVBS", "SDI", "HDMI", "usb", "DVI"},
     "33165:HDMI | 33166:DVI | 33167:3_VGA 33168:3_CVBS | 33169:4_SDI 33170:4_HDMI | 33171:usb"},
    {"713P",
     {"HDMI", "DVI", "VGA", "CVBS", "SDI", "HDMI", "HDMI", "DP"},
     "33165:HDMI | 33166:DVI | 33167:3_VGA 33168:3_CVBS | 33169:4_SDI 33170:4_HDMI | "
     "33171:HDMI | 33172:DP"},
    {"3100",
     {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"},
     "33165:1_A 33166:1_B 33167:1_C | 33168:2_D 33169:2_E 33170:2_F | 33171:3_G 33172:3_H "
     "33173:3_I | 33174:4_J 33175:4_K 33176:4_L"},
    {"Z9",
     {"SDI", "DVI", "HDMI", "HDMI"},
     "33165:SDI 33166:DVI 33167:HDMI1 33168:HDMI2 33169:DVI 33170:DVI 33171:DVI"},
    {"7Y7",
     {"A", "B", "C", "D", "HDMI4K", "F"},
     "33165:A | 33166:B | 33167:C | 33168:D | 33169:HDMI4K"},
    {"721",
     {"A", "B", "C", "D", "HDDP4K", "F"},
     "33165:A | 33166:B | 33167:C | 33168:D | 33169:HDDP4K 33170:F"},
};

} // namespace

TEST(ModelUiSetupTest, EachModelAppendsItsSourceButtonsToTheSourcePanel)
{
    for (const SourceRow& row : kSources) {
        const ModelUiPlan plan = PlanOf(row.model, 0, row.types);
        const std::optional<std::vector<ModelRibbonElement>> sources = FillOf(plan, kSourcePanel);
        // A model without source buttons must still fill the panel. The check also has to come
        // before the dereference below.
        ASSERT_TRUE(sources) << row.model;
        EXPECT_EQ(Buttons(*sources), row.buttons) << row.model;
    }
}

// Button pictures and tree pictures are numbered differently: HDMI is 3 and DVI 4 on a button, but
// 4 and 1 in the trees tested further down.
TEST(ModelUiSetupTest, SourceButtonsShowTheIconOfTheirInputsType)
{
    const ModelUiPlan plan =
        PlanOf("717D", 0, {"CVBS", "VGA", "DVI", "HDMI", "DVI", "DVI", "DVI", "DVI", "VGA"});
    const std::vector<ModelRibbonElement> buttons = *FillOf(plan, kSourcePanel);
    // CVBS 2, VGA 1, DVI 4, HDMI 3; "D_DVI" shows input 9's type.
    std::vector<int> icons;
    for (const ModelRibbonElement& button : buttons) {
        icons.push_back(button.smallImage);
    }
    // Inputs 1 to 4 are CVBS, VGA, DVI and HDMI, giving 2, 1, 4 and 3; the separator gives -1 and
    // input 9's VGA gives 1.
    EXPECT_EQ(icons, (std::vector<int>{2, 1, 4, 3, -1, 1}));
    EXPECT_EQ(buttons[0].largeImage, 2);

    // The 3150's 24 buttons have no large picture; the last is input 24's.
    QStringList types;
    for (int input = 1; input <= 24; ++input) {
        types << (input == 24 ? QStringLiteral("HDMI") : QStringLiteral("DVI"));
    }
    const std::vector<ModelRibbonElement> many = *FillOf(PlanOf("3150", 0, types), kSourcePanel);
    // Eight cards of three inputs give 24 buttons and 7 separators between the cards, 31 elements.
    ASSERT_EQ(many.size(), 24u + 7u);
    EXPECT_EQ(many.back().command, 33188);
    // Input 24 is on card (24 - 1) / 3 + 1 = 8, with integer division.
    EXPECT_EQ(many.back().caption, QLatin1String("8_HDMI"));
    EXPECT_EQ(many.back().smallImage, 3);
    EXPECT_EQ(many.back().largeImage, -1);
}

TEST(ModelUiSetupTest, WithoutASourcePanelNoSourceButtonsAreMade)
{
    // Made by hand because PlanOf always names a source panel. With one, the 713 does make source
    // buttons, as kSources shows.
    ModelUiPlan plan;
    MakeModel("713")->SetupModelUI(Texts(), plan);
    EXPECT_FALSE(plan.sourcePanel);
    for (const ModelPanelFill& fill : plan.panels) {
        for (const ModelRibbonElement& element : fill.elements) {
            // 33165 to 33188 are the 24 source commands that the 3150 uses in full.
            EXPECT_FALSE(element.command >= 33165 && element.command <= 33188) << element.command;
        }
    }
}

namespace {

// Writes each item as text/picture/data, such as "Name 2/4/12". An item has one more value, which
// is left out here, so a test that needs it compares whole items.
std::string Items(const ModelTreeChange& change)
{
    std::ostringstream out;
    for (const ModelTreeItem& item : change.items) {
        out << (out.tellp() > 0 ? " " : "") << item.text.toStdString() << '/' << item.image << '/'
            << item.data;
    }
    return out.str();
}

} // namespace

TEST(ModelUiSetupTest, TheOlderModelsRebuildTheirSourceTreeWithTheInputNames)
{
    const struct
    {
        const char* model;
        // Also the number in the last name, since the items must follow the inputs from 1 without
        // a gap.
        int items;
        int selected;
    } cases[] = {
        {"301", 4, -1},  {"402", 6, 3},  {"404", 6, -1}, {"727", 6, -1},   {"727N", 6, -1},
        {"412L", 6, -1}, {"313", 6, -1}, {"703", 5, 3},  {"717D", 5, -1},  {"707", 7, 5},
        {"709", 7, 5},   {"705", 8, 5},  {"711A", 8, 5}, {"711B", 8, 5},   {"711C", 8, 5},
        {"408", 9, -1},  {"713", 9, -1}, {"717", 9, -1}, {"3500A", 9, -1},
    };
    for (const auto& c : cases) {
        const ModelUiPlan plan = PlanOf(c.model);
        ASSERT_EQ(plan.trees.size(), 1u) << c.model;
        const ModelTreeChange& tree = plan.trees.front();
        EXPECT_EQ(tree.kind, ModelTreeChange::Kind::Rebuild);
        EXPECT_EQ(tree.tree, 32828);
        ASSERT_EQ(int(tree.items.size()), c.items) << c.model;
        EXPECT_EQ(tree.items.back().text, QStringLiteral("Name %1").arg(c.items));
        // These trees do not show the signal type: DVI would be 1, as in the trees of the 3100.
        EXPECT_EQ(tree.items.back().image, 0);
        EXPECT_EQ(tree.selectRoot, c.selected) << c.model;
    }
}

TEST(ModelUiSetupTest, The729BranchRelabelsItsTreeAndDropsTheEighthItemForASingleInput7)
{
    const QStringList usb = {"HDMI", "CVBS", "DVI", "DVI", "DVI", "DVI", "USB", "DVI"};
    const ModelTreeChange tree = PlanOf("719", 0, usb).trees.front();
    EXPECT_EQ(tree.kind, ModelTreeChange::Kind::Relabel);
    EXPECT_EQ(tree.tree, 32829);
    ASSERT_GE(tree.items.size(), 8u);
    // Signal types: HDMI 4, CVBS 2, DVI 1, USB 15.
    EXPECT_EQ(tree.items[0], (ModelTreeItem{"Name 1", 4, 4, 0}));
    EXPECT_EQ(tree.items[1].image, 2);
    EXPECT_EQ(tree.items[6].image, 15);
    // Counted from 0, so 7 is the eighth item. It is still in the list; its removal is a separate
    // step.
    EXPECT_EQ(tree.removeRoot, 7);

    QStringList hdmi = usb;
    hdmi[6] = QStringLiteral("HDMI");
    EXPECT_EQ(PlanOf("729", 0, hdmi).trees.front().removeRoot, -1);
}

TEST(ModelUiSetupTest, TheCardModelsRebuildTheirTreeWithSignalTypesAndCardData)
{
    const ModelTreeChange tree = PlanOf("3100", 0, {"VGA", "HDMI"}).trees.front();
    EXPECT_EQ(tree.tree, 32830);
    EXPECT_EQ(tree.selectRoot, 0);
    EXPECT_TRUE(tree.withoutCheckBoxes);
    // The data is the card times ten plus the place on it: input 4 has card (4 - 1) / 3 + 1 = 2
    // and place (4 - 1) % 3 + 1 = 1, so 21. Input 24 of the 3150 gives 83 in the same way.
    EXPECT_EQ(Items(tree), "Name 1/3/11 Name 2/4/12 Name 3/1/13 Name 4/1/21 Name 5/1/22 "
                           "Name 6/1/23 Name 7/1/31 Name 8/1/32 Name 9/1/33 Name 10/1/41 "
                           "Name 11/1/42 Name 12/1/43");
    EXPECT_EQ(PlanOf("3150").trees.front().items.back().data, 83);
    // The Z9 has no such split: its data is the input number, 1 to 7.
    EXPECT_EQ(Items(PlanOf("Z9", 0, {"SDI"}).trees.front()),
              "Name 1/5/1 Name 2/1/2 Name 3/1/3 Name 4/1/4 Name 5/1/5 Name 6/1/6 Name 7/1/7");
}

TEST(ModelUiSetupTest, The7Y7BranchListsFiveOrSixInputsAndKeepsTheirTypes)
{
    // Made as the concrete class to read InputTypes, and used for both calls because the second
    // result depends on what the first one stored.
    auto model = std::make_unique<DeviceType_7Y7>();
    ModelUiPlan plan;
    model->SetupModelUI(Texts({"A", "B", "C", "D", "E", "F", "G"}), plan);
    EXPECT_EQ(plan.trees.front().items.size(), 6u);
    EXPECT_EQ(model->InputTypes()[5], QLatin1String("F"));

    // With HDMI4K on input 5 only five inputs are listed; type 6 keeps the earlier call's.
    plan = {};
    // The plan was emptied first, so that front() is the tree of this call and not of the earlier
    // one.
    model->SetupModelUI(Texts({"A2", "B2", "C2", "D2", "HDMI4K", "F2"}), plan);
    EXPECT_EQ(Items(plan.trees.front()), "Name 1/0/1 Name 2/0/2 Name 3/0/3 Name 4/0/4 Name 5/9/5");
    EXPECT_EQ(model->InputTypes()[4], QLatin1String("HDMI4K"));
    EXPECT_EQ(model->InputTypes()[5], QLatin1String("F"));
    // Filled by neither call, although the first one passed "G" for input 7.
    EXPECT_EQ(model->InputTypes()[6], QString());
}

TEST(ModelUiSetupTest, TheSetUpIsTheSameEveryTime)
{
    for (const ModelTraits& row : ModelTraitsTable()) {
        // One object is set up twice, so what it keeps from the first call, such as the 7Y7's
        // types, must not change the second plan.
        const std::unique_ptr<DeviceType_State> model = row.create();
        ModelUiPlan first;
        ModelUiPlan second;
        model->SetupModelUI(Texts(), first);
        model->SetupModelUI(Texts(), second);
        // Source buttons are not covered by this comparison, as neither plan names a source panel.
        EXPECT_EQ(first, second) << row.identity.designation;
    }
}
