#pragma once

#include "core/CommandScope.h"
#include "osd/OsdDialogs.h"
#include "osd/OsdParts.h"

#include <functional>

class CurrentDevice;
class FramePacer;
class WallCanvas;
struct ControllerContext;

// The picture menu's Property and Close commands on the OSD picture under the cursor: Property
// edits its start position, scroll mode and speed through the property dialog and tells the
// device what changed; Close takes it off the wall and closes the current OSD layer on the
// device. Frames go out paced, only while the link is open. Commands are registered in the
// session's registry for the object's lifetime. UI thread only.
class OsdPictureCommands
{
public:
    static constexpr int ID_PICTURE_PROPERTY = 33245;
    static constexpr int ID_CLOSE_PICTURE = 33247;
    static constexpr int kFramePauseMs = 200;

    // hitOsdIndex: the OSD index of the picture last hit on the canvas; dialogs is read at each
    // command (its owner may change it). Everything must outlive the object.
    OsdPictureCommands(const ControllerContext& context, const OsdParts& parts,
                       const WallCanvas& canvas, FramePacer& pacer, const OsdDialogs& dialogs,
                       std::function<int()> hitOsdIndex, std::function<void()> repaint);

    OsdPictureCommands(const OsdPictureCommands&) = delete;
    OsdPictureCommands& operator=(const OsdPictureCommands&) = delete;

    void OnPictureProperty();
    void OnClosePicture();

private:
    void Send(const QString& frame, int pauseAfterMs);
    // The OSD window frame of the newer models over the pictures as they are now.
    QString OsdWindowFrame() const;

    OsdSessionLink m_link;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    const OsdPictureFlags& m_pictureFlags;
    const WallCanvas& m_canvas;
    FramePacer& m_pacer;
    const OsdDialogs& m_dialogs;
    std::function<int()> m_hitOsdIndex;
    std::function<void()> m_repaint;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
