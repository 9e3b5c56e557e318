#pragma once

#include "wall/commands/DropSource.h"
#include "wall/commands/WallParts.h"

#include <QPoint>

#include <array>

class LayerSender;

// A screen thumbnail of the display pane dropped on the wall gives the window under the drop
// point its source: on the new processor models the thumbnail names an input card, whose signal
// mode picks the input; in the separation family (codes 101, 102, 106 to 109) it names a group
// and an item of the source tree, and the window must pass the opening rules with the new source.
// A drop beside every window, or on a window the source cannot go to, changes nothing. Other kinds
// and models ignore drops. UI thread only.
class SourceDrop
{
public:
    // The parts and the sender must outlive the drop.
    SourceDrop(const WallParts& parts, LayerSender& sender);

    // point: the drop point in the view's canvas coordinates.
    void OnDropSource(const DropSource& source, QPoint point);

    // The signal mode of input card n (from 1) as the last drop found it; 0 for a card beyond
    // the table.
    int CardSignalMode(int card) const;

private:
    void DropOnProcessorWindow(const DropSource& source);
    void DropOnSeparationWindow(const DropSource& source);
    void RefreshCardSignalModes();
    // The flattened source-tree position of the group's item.
    int TreePosition(int group, int item) const;

    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    const WallTrees& m_trees;
    WallRedraw& m_redraw;
    const SourceReplyView& m_sourceItems;
    SourceChoice& m_chosenSource;
    SourceSwitchParts m_switch;
    WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    LayerSender& m_sender;
    // The input cards a model may have, numbered from 1.
    static constexpr std::size_t kCardCount = 32;
    // Entry n for input card n; the cards beyond it have no mode.
    std::array<int, kCardCount + 1> m_cardSignalMode = {};
};
