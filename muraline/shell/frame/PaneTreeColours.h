#pragma once

#include <QColor>

#include <optional>

// How the outlook bar's trees colour their rows so that the chosen source or mode stands out,
// and where they move the selection: a rule per tree, by control id.
namespace PaneTreeColours {

struct Colours
{
    QColor text;
    QColor background;

    bool operator==(const Colours&) const = default;
};

// White on blue: the chosen source or mode.
Colours Highlight();

// The item being drawn.
struct Item
{
    int level = 0; // 0 for root items
    int data = 0;
    bool caret = false; // the tree's selected item
};

// The item data of the selected item (none when there is no selection) and of the first root
// item (none when the tree is empty).
struct Selection
{
    std::optional<int> caretData;
    std::optional<int> firstRootData;
};

// The colours of an item of the tree; no value keeps the tree's default colours.
std::optional<Colours> For(int tree, const Item& item, const Selection& selection);

// Where a tree moves the selection when it lands on the item.
enum class CaretMove
{
    Stay,
    ToParent,     // a child entry never keeps the selection
    ToFirstChild, // selecting a card selects its first input
};

CaretMove MoveFor(int tree, bool hasParent, bool hasChild);

} // namespace PaneTreeColours
