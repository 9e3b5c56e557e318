#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A ribbon panel of the main frame: panel `panel` (from 0) of category `category` (1 to 21, in
// the order the frame adds them).
struct ModelRibbonPanel
{
    int category = 0;
    int panel = 0;

    bool operator==(const ModelRibbonPanel&) const = default;
};

// One element that a set-up puts into a panel; every element is made new.
struct ModelRibbonElement
{
    enum class Kind
    {
        Button,
        CheckBox,
        Separator,
    };

    Kind kind = Kind::Separator;
    int command = 0;
    QString caption;                 // as made
    int captionSlot = 0;             // the caption of the caption tables naming it; 0 none
    QString englishCaption;          // its own English name, when it keeps one
    int smallImage = -1;             // of the category's image list; -1 none
    int largeImage = -1;             // -1: a small button
    int menu = 0;                    // the drop-down menu's resource number; 0 none
    bool menuDefaultCommand = false; // the button keeps its command and the arrow opens the menu
    bool menuRightAligned = false;

    bool operator==(const ModelRibbonElement&) const = default;
};

// A panel emptied and then given these elements in order.
struct ModelPanelFill
{
    ModelRibbonPanel panel;
    std::vector<ModelRibbonElement> elements;

    bool operator==(const ModelPanelFill&) const = default;
};

// A panel trimmed in place, in this order: while it holds more than keepCount elements, its
// element at removeAt (from 0) goes; then every element with one of removeCommands; then each
// element of append that the panel does not hold yet (a separator always) goes after its last.
struct ModelPanelTrim
{
    ModelRibbonPanel panel;
    int removeAt = 0;
    int keepCount = -1; // -1: none removed by place
    std::vector<int> removeCommands;
    std::vector<ModelRibbonElement> append;

    bool operator==(const ModelPanelTrim&) const = default;
};

// A root item of an outlook-bar tree, with its pictures of the tree's strip.
struct ModelTreeItem
{
    QString text;
    int image = -1; // -1 on a relabel: the item keeps its pictures
    int selectedImage = -1;
    int data = 0;

    bool operator==(const ModelTreeItem&) const = default;
};

struct ModelTreeChange
{
    enum class Kind
    {
        Rebuild, // the tree is emptied and gets these root items
        Relabel, // the first root items take these texts and pictures; their data stays
    };

    Kind kind = Kind::Rebuild;
    int tree = 0; // control id
    std::vector<ModelTreeItem> items;
    int selectRoot = -1;            // rebuild: the root made current; -1 none
    bool withoutCheckBoxes = false; // rebuild: the roots show no check box
    int removeRoot = -1;            // relabel: the root removed afterwards; -1 none

    bool operator==(const ModelTreeChange&) const = default;
};

// A large button of an outlook-bar input pane; its picture is `icon` of the input pictures.
struct ModelInputButton
{
    QString caption;
    int command = 0;
    int icon = 0;

    bool operator==(const ModelInputButton&) const = default;
};

// The input pane of an outlook page, emptied and given these buttons in order.
struct ModelInputPaneFill
{
    int page = 0;
    std::vector<ModelInputButton> buttons;

    bool operator==(const ModelInputPaneFill&) const = default;
};

// The text of the caption bar under the ribbon, centred or right-aligned.
struct ModelCaptionBar
{
    QString text;
    bool rightAligned = false;

    bool operator==(const ModelCaptionBar&) const = default;
};

// What a set-up of the main frame for a model changes, as a value: the model objects and the view
// decide it, the frame applies it whole or, when anything it names does not exist, not at all.
// The frame applies it in this order: the categories shown and hidden, the outlook pages shown
// and hidden, the active page, the page buttons re-arranged, the panels emptied and filled, the
// panels trimmed, the trees, the input pane, the active category, the caption bar; then the
// ribbon takes the command states and is laid out again.
struct ModelUiPlan
{
    // The rights level the set-up is for (0 Admin, 1 Advanced Users, 2 Users).
    int userType = 0;
    std::vector<std::pair<int, bool>> categories; // in call order
    std::vector<std::pair<int, bool>> pages;      // in call order
    int activePage = -1;                          // -1: unchanged
    bool arrangePageButtons = false;
    std::vector<ModelPanelFill> panels;
    std::vector<ModelPanelTrim> trims;
    // The panel that takes the model's source buttons; none for a rights level without one.
    std::optional<ModelRibbonPanel> sourcePanel;
    std::vector<ModelTreeChange> trees;
    std::optional<ModelInputPaneFill> inputPane;
    int activeCategory = 0; // 0: unchanged
    std::optional<ModelCaptionBar> captionBar;

    // Appends elements to the panel's fill, which is made (emptying the panel) when the plan has
    // none yet.
    void AppendToPanel(ModelRibbonPanel panel, const std::vector<ModelRibbonElement>& elements)
    {
        for (ModelPanelFill& fill : panels) {
            if (fill.panel == panel) {
                fill.elements.insert(fill.elements.end(), elements.begin(), elements.end());
                return;
            }
        }
        panels.push_back({panel, elements});
    }

    bool operator==(const ModelUiPlan&) const = default;
};
