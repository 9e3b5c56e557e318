#pragma once

#include "core/CommandScope.h"
#include "osd/ShortcutWindows.h"
#include "settings/SettingsParts.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceSwitch.h"

#include <QStringList>

#include <functional>
#include <optional>

class CRectangle;
class CurrentDevice;
class LanguageText;
class QObject;
class SourceChoice;
class SourceGroupPrompt;
class ViewFrameServices;
class WallCanvas;
class WallRedraw;
class WallTrees;
struct ControllerContext;

// Runs the shortcut dialog modally over the inputs; the answer on OK, none on Cancel.
using ShortcutDialog =
    std::function<std::optional<ShortcutDialogAnswer>(const ShortcutDialogInputs& inputs)>;

// "Shortcut" (32780): one window of the current wall given an exact source, place and size in
// wall pixels and, on request, brought to the front or sent to the back. The window is rebuilt
// only when the opening rules allow it; a new place or stacking sends the window (video-wall and
// separation kinds) or the layout, and a new source then the input-select frame 200 ms later
// (not on model 301). Registered in the session's command registry for the command's lifetime.
// UI thread only.
class ShortcutCommand
{
public:
    static constexpr int ID_SHORTCUT = 32780;
    static constexpr int kSourcePauseMs = 200;

    // Everything given and what the context and the parts point to must outlive the command;
    // parent owns the timers of the paced frames.
    ShortcutCommand(const ControllerContext& context, const SettingsParts& parts,
                    const WallCanvas& canvas, SourceGroupPrompt& prompt, QObject* parent,
                    ShortcutDialog dialog);

    ShortcutCommand(const ShortcutCommand&) = delete;
    ShortcutCommand& operator=(const ShortcutCommand&) = delete;

    void OnShortcut();

    // The source number (from 1) of the dialog's list entry (from 0) on the processor and
    // video-wall kinds: on models 727, 727N and 412L an entry from the seventh on skips each of
    // the first inputs (up to six, as many as the entry lies past the sixth) that carries no
    // second source (types other than CVBS and HDMI).
    static int SourceOfEntry(ModelCode code, const QStringList& types, int entry);

private:
    // The dialog's inputs; the window to preselect becomes the current source's owner.
    ShortcutDialogInputs DialogInputs();
    // Rebuilds the window as the answer asks and tells the device; nothing when a rule refuses.
    void Apply(CRectangle& window, const ShortcutDialogAnswer& answer, int source);

    const LanguageText& m_texts;
    const WallTrees& m_trees;
    WallRedraw& m_redraw;
    const ViewFrameServices* m_frame;
    SourceSwitchParts m_switch;
    SourceChoice& m_chosenSource;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    const WallCanvas& m_canvas;
    SourceGroupPrompt& m_prompt;
    LayerSender m_sender;
    ShortcutDialog m_dialog;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
