#pragma once

#include "core/ReplyRoutes.h"
#include "screens/replies/PortMapReply.h"
#include "wall/commands/CanvasGestures.h"
#include "wall/commands/DemoDeviceCommand.h"
#include "wall/commands/LayerCommands.h"
#include "wall/commands/SelectedWindowCommands.h"
#include "wall/commands/ShapeSpliceCommand.h"
#include "wall/commands/SpliceCommands.h"
#include "wall/commands/TourListCommands.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallCommands.h"
#include "wall/commands/WallEnvironment.h"
#include "wall/commands/WallParts.h"
#include "wall/commands/WindowPropertyCommands.h"
#include "wall/controller/WizardApply.h"
#include "wall/session/SessionReadBackHost.h"
#include "wall/session/ViewSpliceReadBack.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class PreviewFrames;
class QObject;
class ScreenGaps;
class WallSession;

// The wall: its screens, splicing and modes, the canvas the view draws and the gestures that edit
// it, the window commands, the layers and drops, the tours, and the device's replies that describe
// the wall (its read-back, port maps, output timing). The view paints what the canvas prepares and
// hands the operator's input to the gestures; siblings reach the parts they need (the canvas, the
// source-group prompt, the tour lists). QtCore; UI thread only.
class WallController
{
public:
    // The dialogs the device's screen replies open.
    struct ReplyDialogs
    {
        // Shows the port-map dialog of the device's port-map reply.
        std::function<void(const PortMapRequest&)> portMap;
        // Shows the output-timing dialog in the language over the device's timing reply; on OK
        // the frame that sends the timing back.
        std::function<std::optional<QString>(int language, const std::vector<std::uint8_t>& reply)>
            timing;
    };

    // The session, the screen gaps (which the screen replies and the screen-gap dialog set), the
    // preview (whose live thumbnails the canvas draws; may be null: none) and the context (the
    // owner of the parts' timers and queued calls) must outlive the controller.
    WallController(WallSession& session, ScreenGaps& gaps, const WallEnvironment& environment,
                   const PreviewFrames* preview, ReplyDialogs replyDialogs, QObject* context);

    WallController(const WallController&) = delete;
    WallController& operator=(const WallController&) = delete;

    WallCanvas& Canvas() { return m_canvas; }
    const WallCanvas& Canvas() const { return m_canvas; }
    CanvasGestures& Gestures() { return m_gestures; }
    const CanvasGestures& Gestures() const { return m_gestures; }
    LayerCommands& Layers() { return m_layers; }
    SourceGroupPrompt& Prompt() { return m_layers.Prompt(); }
    TourListCommands& Tours() { return m_tours; }
    // Applies a finished set-up wizard to the wall.
    WizardApply& Wizard() { return m_wizard; }
    // Where the read-back hands the play type and the 50 Hz and multi-machine sync switches
    // (the output and playback commands' own state); the output sync source it hands to the
    // wall's commands itself.
    void SetPlaybackSinks(std::function<void(bool first)> playType,
                          std::function<void(bool output50Hz, bool multiSync)> outputSwitches)
    {
        m_settingSinks.playType = std::move(playType);
        m_settingSinks.outputSwitches = std::move(outputSwitches);
    }
    // Where the read-back gets the placeholder files of the OSD pictures the device reports
    // (the OSD pictures' own maker); empty to drop it before that maker goes.
    void SetOsdPictureFiles(SessionReadBackHost::PictureFileMaker files)
    {
        m_osdPictureFiles = std::move(files);
    }

private:
    void RouteReplies(WallSession& session, ScreenGaps& gaps, ReplyDialogs dialogs);

    SessionReadBackHost::PictureFileMaker m_osdPictureFiles;
    ReadBackSettingSinks m_settingSinks;
    ViewSpliceReadBack m_spliceReadBack;
    // After the read-back its routes hand replies to.
    ReplyRouteSet m_routes;
    // What the commands below are built from, as the session holds it.
    WallParts m_parts;
    WallCommands m_commands;
    SpliceCommands m_splice;
    ShapeSpliceCommand m_shapeSplice;
    DemoDeviceCommand m_demoDevice;
    WallCanvas m_canvas;
    CanvasGestures m_gestures;
    SelectedWindowCommands m_windowCommands;
    LayerCommands m_layers;
    TourListCommands m_tours;
    WindowPropertyCommands m_propertyCommands;
    WizardApply m_wizard;
};
