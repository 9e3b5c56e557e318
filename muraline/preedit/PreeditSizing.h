#pragma once

class PreeditPane;

// The pre-edit pane's four sizing commands, from the caption buttons and the window menu. Each
// acts on the selected-layer window under the action point, with the wall's caption operations
// on the pane's wall state and the model's acceptance, and ends with the panel shown before set
// to the current one. Full Screen and Maximum in unit keep the window as it was in a hidden copy
// below it, which Restore brings back, the latest first. True when the pane changed. UI thread
// only.
namespace PreeditSizing {

// The window covers the whole canvas and the whole wall; one that does already is left alone.
bool FullScreenWindow(PreeditPane& pane);
// Each edge moves out to the half-output line at or beyond it.
bool MaximizeWindowInUnit(PreeditPane& pane);
// The latest hidden copy the model accepts takes the window's place.
bool RestoreWindow(PreeditPane& pane);
// Removes the window with its hidden copies; the later windows of the panel move down one number
// and one layer, those of other panels above its layer one layer.
bool CloseWindow(PreeditPane& pane);

} // namespace PreeditSizing
