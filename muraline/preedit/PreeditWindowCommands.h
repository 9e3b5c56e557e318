#pragma once

#include "osd/OsdPictureProperty.h"
#include "wall/commands/WindowDialogs.h"

#include <functional>
#include <optional>

class PreeditPane;

// The window and picture commands of the pre-edit pane's menu on the pane's copy of the wall;
// nothing is sent. Window commands act on the selected-layer window under the action point,
// picture commands on the current picture under it; with none there they do nothing. A changed
// window is rebuilt and put in its list place. UI thread only.
namespace PreeditWindowCommands {

inline constexpr int ID_LOCK_POSITION = 32994;
inline constexpr int ID_TOP = 33220;
inline constexpr int ID_PROPERTY = 33227;
inline constexpr int ID_BOTTOM = 33221;
inline constexpr int ID_FULL_SCREEN = 33222;
inline constexpr int ID_MAXIMUM_IN_UNIT = 33223;
inline constexpr int ID_RESTORE = 33224;
inline constexpr int ID_CLOSE = 33225;
inline constexpr int ID_CLOSE_ALL = 33226;
inline constexpr int ID_PART = 33228;
inline constexpr int ID_FREEZE = 33229;
inline constexpr int ID_ACTIVE = 33230;
inline constexpr int ID_TRANSPARENCY = 33231;
inline constexpr int ID_EDGE_FEATHER = 33232;
inline constexpr int ID_MATTING = 33233;
inline constexpr int ID_DELETE_PICTURE = 33247;

// Whether the command is one of these.
bool Handles(int command);

// Runs the command: Top and Bottom restack the window with its hidden copies directly under it,
// FullScreen to Close are the caption operations, CloseAll empties the current panel (hidden
// copies too), Property edits the window's source, place, size and crop in the property dialog
// (the window keeps its figure when the model refuses the new one, but the source follow-up of
// its combination and card still runs), the lock and Part toggle, Freeze and Active set the freeze
// flag, the effects open their dialogs (the matting one edits the maximum only), Delete removes the
// picture. The stacking and sizing commands end with the previous panel set to the current one.
// True when the pane is to be repainted.
bool Run(PreeditPane& pane, int command, const WindowDialogs& dialogs);

// Runs the property dialog of an OSD picture; the operator's choice on OK, none on Cancel.
using PictureDialog = std::function<std::optional<OsdPictureProperty::Answer>(
    const OsdPictureProperty::Inputs& inputs)>;

inline constexpr int ID_PICTURE_PROPERTY = 33245;

// The picture's property dialog over the pictures of the current panel, opening on the one under
// the action point; on OK the first picture with the chosen number takes the start point (kept on
// the wall), scroll mode and speed, its canvas position following a new start point. Nothing
// without a picture there, on Cancel, or when nothing changed. True when the pane changed.
bool EditPictureProperty(PreeditPane& pane, const PictureDialog& dialog);

} // namespace PreeditWindowCommands
