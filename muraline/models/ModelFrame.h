#pragma once

#include <QStringList>

// What the model objects change and read of the main frame: ribbon categories (addressed by
// index 1 to 21, in the order the main frame adds them) and the texts of the source trees. The
// main frame provides it through ModelServices; a test installs a recording fake.
class ModelFrame
{
public:
    static constexpr int kSwitchingCategory = 6; // "Switching"
    static constexpr int kSwitchCategory = 7;    // "Switch", the one with "Multi Screen"

    // Source trees of the outlook pages, by control number.
    static constexpr int kSourceTreeOlderModels = 32828; // "Signal Source 1" to "Signal Source 6"
    static constexpr int kSourceTree729 = 32829;         // "S1_1" ... of the 729 branch
    static constexpr int kSourceTreeCards = 32830;       // "S1_1" to "S4_3", per card and port

    virtual ~ModelFrame() = default;

    virtual void ShowRibbonCategory(int index, bool show) = 0;

    // Lays the ribbon out again after categories were shown or hidden.
    virtual void RecalcRibbonLayout() = 0;

    // The texts of the root items of the tree, in order; empty for a tree that does not exist.
    virtual QStringList TreeRootTexts(int treeId) const = 0;
};
