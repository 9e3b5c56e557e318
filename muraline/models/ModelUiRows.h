#pragma once

#include "device/ModelCode.h"

#include <span>

// What each model shows of the main frame, one row per model: the ribbon categories it shows and
// hides, the outlook pages, the panels it fills from the element catalogue, its source buttons,
// its source tree and its input pane. Data only; ModelUiSetup and ModelInputPane turn a row into
// a plan for the frame.
namespace ModelUiRows {

// A category or an outlook page shown (true) or hidden.
struct Step
{
    int index;
    bool show;
};

// An element of a panel: a command of the catalogue, or a separator (command 0); a model may give
// the element another picture.
inline constexpr int kCatalogueImage = -2;

struct ElementRef
{
    int command;
    int image = kCatalogueImage;
};

struct PanelRow
{
    int category;
    int panel;
    std::span<const ElementRef> elements;
};

// How a source button is captioned: a fixed text, the input's type name, a prefix followed by the
// type name, or the type name followed by a suffix.
enum class Caption
{
    Fixed,
    Type,
    PrefixType,
    TypeSuffix,
};

// A source button of input `input` (command 0: a separator). Its pictures are the icon of the
// type of `iconInput`, or of the input itself when that is 0.
struct SourceButton
{
    int command;
    Caption caption = Caption::Fixed;
    const char* text = "";
    int input = 0;
    int iconInput = 0;
};

enum class SourceButtons
{
    None,
    List,          // the row's list, then its tail
    SharedPairs,   // inputs 1 to 6, with a pair of buttons for a CVBS or HDMI input (727 branch)
    GroupsOfThree, // the row's number of inputs in groups of three, "1_" to "8_"
};

// The buttons that follow the list, decided by one input's type.
enum class SourceTail
{
    None,
    PortPairOfInput9, // a CVBS or HDMI input 9 has two ports, 9 and 10
    Input7Single,     // a D_DVI, HDMI4K, NET or USB input 7 takes input 8's place
    Input5Single,     // an HDMI4K input 5 takes input 6's place
};

enum class SourceTree
{
    None,
    Older,   // tree 32828 rebuilt with the inputs' names
    Relabel, // tree 32829 relabelled with the inputs' names and signal types
    Cards,   // tree 32830 rebuilt with the inputs' names and signal types
};

enum class InputPane
{
    None,
    Cards713,  // cards A and B and the port pair of input 9
    Cards717D, // input 1 on a card of its own and card B
    Pairs727,  // inputs 1 to 6 with their second ports 7 to 12
};

struct Row
{
    ModelCode code = 0;
    // Categories by rights level: 0 and 1, then 2 (Users); then for every level.
    std::span<const Step> rightsCategories{};
    std::span<const Step> userCategories{};
    std::span<const Step> categories{};
    std::span<const Step> pages{};
    int activePage = -1;
    bool arrangePageButtons = true;
    std::span<const PanelRow> panels{};
    // Menus 217 and 218 on the user-mode buttons (the older models).
    bool userModeMenus = true;
    SourceButtons sourceRule = SourceButtons::None;
    std::span<const SourceButton> sourceButtons{};
    SourceTail sourceTail = SourceTail::None;
    int groupedInputs = 0;           // GroupsOfThree
    bool smallSourceButtons = false; // no large picture
    SourceTree tree = SourceTree::None;
    int treeItems = 0;         // 0 with Cards: the inputs the source buttons name
    int treeSelection = 0;     // Older: the root made current, from 1; 0 none
    bool cardItemData = false; // Cards: item data 10 x card + port instead of the input
    InputPane inputPane = InputPane::None;
    int inputPanePage = -1;
};

// The row of a model code (kNoModelCode for the model without one); the start model's for a code
// without a row.
const Row& RowOf(ModelCode code);

std::span<const Row> Rows();

} // namespace ModelUiRows
