#pragma once

#include <optional>

class PreeditPane;

// The pre-edit pane's source commands (S1 to S12 of the live-mode ribbon and a double click in
// the pre-edit source tree) and the source-group rule that asks before two inputs of one card
// would be shown. They change windows of the pane only. UI thread only.
namespace PreeditSources {

inline constexpr int kFirstSourceCommand = 33191; // S1
inline constexpr int kLastSourceCommand = 33202;  // S12

inline constexpr int kNewWindow = 0;
inline constexpr int kOtherSource = 1;

// The visible windows whose input lies on the card of source and is not source; 0 for a source
// of no card.
int CountCardConflicts(const PreeditPane& pane, int source);
// Whether a window switching from oldSource to newSource would share newSource's card with
// another input: with one window on it when the cards differ, with two when they are the same
// (the switching window is one of them).
bool IsCardSwitchConflict(const PreeditPane& pane, int oldSource, int newSource);
// The source-group rule for mode 0 (a new window with newSource) or 1 (a window from oldSource
// to newSource): while the model's "GroupSourceSwitch" is on (missing counts as on) and the card
// conflicts, the prompt asks. False when it was cancelled, with nothing written; otherwise the
// switch (off when the prompt's box was checked) is written back and true.
bool CanUseSource(PreeditPane& pane, int mode, int oldSource, int newSource);

// S<n> for the command (33191 is S1); none for another command.
std::optional<int> SourceOfCommand(int command);
// The source command: the target window (SourceTargetWindow) takes source n; with Ctrl held
// every window of every panel whose source differs takes the target's source and attributes.
// True when the pane is to be repainted.
bool SelectSource(PreeditPane& pane, int n);
// The S number to check: the source of the first visible window of the current panel in the
// selected layer; none without one.
std::optional<int> CheckedSource(const PreeditPane& pane);
// The double click in the pre-edit source tree: the target window takes the tree's selected
// source (Ctrl does not count). False only when the source-group prompt was cancelled.
bool OnSourceTreeDblClk(PreeditPane& pane);

} // namespace PreeditSources
