/*
 * Decides the colours of tree items and where the caret should move, from plain values without
 * touching a widget. For picks a rule by the tree's control id and compares the item's data with
 * that of the selection; an empty result means that no rule colours the item. MoveFor is separate
 * and needs only the item's position.
 */
#include "shell/frame/PaneTreeColours.h"

#include "shell/frame/OutlookPages.h"

namespace PaneTreeColours {
namespace {

using namespace OutlookPages;

// Text colours of the source trees' root items by card (item data / 10).
QColor CardColour(int data)
{
    // Integer division drops the port: 31 is card 3 and gives red. Cards without a case, such as 0
    // and 1, are black.
    switch (data / 10) {
    case 2:
        return QColor(255, 128, 255);
    case 3:
        return QColor(255, 0, 0);
    case 4:
        return QColor(0, 255, 255);
    case 5:
        return QColor(255, 128, 0);
    case 6:
        return QColor(0, 0, 255);
    default:
        return QColor(0, 0, 0);
    }
}

std::optional<int> Reference(const Selection& selection)
{
    // Falls back to the first root item when there is no caret. The test is for presence, so a
    // caret value of 0 still counts.
    return selection.caretData ? selection.caretData : selection.firstRootData;
}

} // namespace

Colours Highlight()
{
    return Colours{QColor(255, 255, 255), QColor(51, 153, 255)};
}

std::optional<Colours> For(int tree, const Item& item, const Selection& selection)
{
    switch (tree) {
    case ID_SOURCE_TREE:
    case ID_LIVE_SOURCE_TREE: {
        const std::optional<int> reference = Reference(selection);
        if (item.level != 0) {
            return std::nullopt;
        }
        if (reference && item.data == *reference) {
            return Highlight();
        }
        // Root items that are not highlighted still get explicit colours, unlike those of the
        // check tree below.
        return Colours{CardColour(item.data), QColor(255, 255, 255)};
    }
    case ID_SOURCE_CHECK_TREE: {
        const std::optional<int> reference = Reference(selection);
        if (reference && item.level == 0 && item.data == *reference) {
            return Highlight();
        }
        return std::nullopt;
    }
    case ID_CARD_TREE: {
        const std::optional<int> reference = Reference(selection);
        // Items match by data at any level, but a matching root is set to black on white and only
        // the two levels under it are highlighted.
        if (!reference || item.data != *reference) {
            return std::nullopt;
        }
        if (item.level == 0) {
            return Colours{QColor(0, 0, 0), QColor(255, 255, 255)};
        }
        return item.level <= 2 ? std::optional<Colours>(Highlight()) : std::nullopt;
    }
    case ID_USER_MODE_TREE:
    case ID_USER_MODE_TREE_32:
    case ID_OSD_TREE:
    case ID_PRESET_TREE:
    case ID_LIVE_OSD_TREE:
        // No fallback to the first root here: without a caret nothing is highlighted.
        if (selection.caretData && item.level == 0 && item.data == *selection.caretData) {
            return Highlight();
        }
        return std::nullopt;
    case ID_LAYOUT_LOOP_TREE:
    case ID_SOURCE_GROUP_TREE:
        // The selected tour or step stands out whether or not the tree has the focus.
        if (item.caret) {
            return Colours{QColor(255, 255, 255), QColor(0, 120, 215)};
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

CaretMove MoveFor(int tree, bool hasParent, bool hasChild)
{
    if (tree == ID_SOURCE_CHECK_TREE && hasParent) {
        return CaretMove::ToParent;
    }
    // Settles after one step, because the first child has a parent and so stays.
    if (tree == ID_CARD_TREE && !hasParent && hasChild) {
        return CaretMove::ToFirstChild;
    }
    return CaretMove::Stay;
}

} // namespace PaneTreeColours
