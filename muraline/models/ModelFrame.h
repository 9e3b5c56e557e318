#pragma once

#include "models/ModelUiPlan.h"

#include <vector>

// What the model objects change and read of the main frame: set-ups of its ribbon, outlook pages,
// trees and input panes as plans, which it applies whole, and the items of its trees. Ribbon
// categories are addressed by index 1 to 21 and outlook pages by index 0 to 17, in the order the
// main frame adds them; trees by control number. The program hands it to the console's model
// objects; a test hands a recording fake.
class ModelFrame
{
public:
    static constexpr int kSwitchingCategory = 6; // "Switching"
    static constexpr int kSwitchCategory = 7;    // "Switch", the one with "Multi Screen"

    // Source trees of the outlook pages, by control number.
    static constexpr int kSourceTreeOlderModels = 32828; // "Signal Source 1" to "Signal Source 6"
    static constexpr int kSourceTree729 = 32829;         // "S1_1" ... of the 729 branch
    static constexpr int kSourceTreeCards = 32830;       // "S1_1" to "S4_3", per card and port

    // Where a tree's current item is: the position of its root item (from 0), and whether it is
    // that root itself rather than an item below it. root is -1 while no item is current.
    struct TreeSelection
    {
        int root = -1;
        bool isRoot = true;
    };

    virtual ~ModelFrame() = default;

    // The rights level of the user who opened the program (0 Admin, 1 Advanced Users, 2 Users).
    virtual int UserType() const = 0;

    // The root items of a tree, in order, with their pictures and data; empty for a tree that does
    // not exist.
    virtual std::vector<ModelTreeItem> TreeRootItems(int treeId) const = 0;
    virtual TreeSelection SelectedItem(int treeId) const = 0;

    // Applies the plan whole. False, with nothing changed, when it names a category, panel, page,
    // tree or pane that the frame does not have.
    virtual bool ApplyModelUi(const ModelUiPlan& plan) = 0;
};
