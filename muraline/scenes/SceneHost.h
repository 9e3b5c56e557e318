#pragma once

#include "scenes/SceneData.h"
#include "scenes/SceneWall.h"

#include <QSize>
#include <QString>

class WallState;

// What the scene controller needs of the wall and the device link; the session side implements
// it, tests fake it.
class SceneHost
{
public:
    virtual ~SceneHost() = default;

    // Scenes are saved into files and called from them only in the processor kind.
    virtual bool IsProcessorKind() const = 0;
    // The section of the current model in a scene file ("PROCESSOR_TYPE_" and the designation).
    virtual QString ModelSection() const = 0;
    // The model folder: exported and imported files start there.
    virtual QString ModelFolder() const = 0;

    virtual WallState& Wall() = 0;
    // The settings a scene keeps beside the wall: source count, shaped windows, effects, the
    // black screen, output colours and inputs with their type names (the wall's own part is left
    // empty).
    virtual SceneData Settings() const = 0;
    virtual void ApplySettings(const SceneData& scene) = 0;
    // The ribbon's switching category for the layout mode a called scene has (SceneRibbon).
    virtual void ShowModeRibbon(int layoutMode) = 0;
    // Settles the layout just read from a scene: the cell size of its output format and the
    // screen groups rebuilt from it.
    virtual void SettleLayout() = 0;
    // Where and how the windows of a called scene are drawn, and the opening rules they pass.
    virtual SceneWall::WindowPlacement Placement() = 0;
    // The largest OSD picture the device takes.
    virtual QSize PictureLimit() const = 0;
    // Uploads one placed picture in the blocks given; false when the user cancelled it.
    virtual bool UploadPicture(const ScenePicture& picture, int blocks) = 0;
    // Tells the device to drop the OSD layer of a cancelled upload.
    virtual void CancelPicture(int osdIndex) = 0;

    // The wall drawing back to the whole wall, the input pane and the canvas redrawn.
    virtual void ResetDrawing() = 0;
    // Whether the link of the current mode can send now.
    virtual bool LinkOpen() const = 0;
    virtual void SendScreenParameters() = 0;
    virtual void SendWindowLayout() = 0;

    // An information box with the language's message of key; insert fills its "%s".
    virtual void ShowMessage(const QString& key, const QString& insert = QString()) = 0;
};
