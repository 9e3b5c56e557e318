#pragma once

#include "core/CommandScope.h"
#include "screens/rules/ShapeSplice.h"
#include "wall/commands/WallParts.h"

#include <QStringList>

#include <functional>
#include <optional>

// Runs the shaped splice dialog modally over the source names; the values on OK, none when it
// closed as cancelled.
using ShapeSpliceDialog =
    std::function<std::optional<ShapeSplice::Values>(int language, const QStringList& sources)>;

// "3S_Splice" (32605): one source across three screens of their own sizes. On OK the wall's
// windows are replaced by the three cropped windows of the screens; OK or not, the device is sent
// the window layout again when the link is open and the wall holds a window. Registered in the
// session's command registry for the command's lifetime. UI thread only.
class ShapeSpliceCommand
{
public:
    static constexpr int ID_SHAPE_SPLICE = 32605;

    // The parts must outlive the command; the frame's trees give the source names, the wall's
    // redraw the input pane and the drawing, its frames the layout. An empty dialog leaves the
    // command doing nothing.
    ShapeSpliceCommand(const WallParts& parts, ShapeSpliceDialog dialog);

    ShapeSpliceCommand(const ShapeSpliceCommand&) = delete;
    ShapeSpliceCommand& operator=(const ShapeSpliceCommand&) = delete;

    void OnShapeSplice();
    // The three windows of accepted values in place of the wall's windows.
    void PlaceWindows(const ShapeSplice::Values& values);

private:
    const LanguageText& m_texts;
    const ViewFrameServices* m_frameServices;
    const WallTrees& m_trees;
    SourceChoice& m_chosenSource;
    WallRedraw& m_redraw;
    WallFrames& m_frames;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    ShapeSpliceDialog m_dialog;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
