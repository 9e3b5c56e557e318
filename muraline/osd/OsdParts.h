#pragma once

class DeviceSession;
class InputTypeNames;
class OsdPictureFlags;
class WallSession;
class WallState;
struct AllotypeSettings;

// The parts of the console's state the OSD pictures work on beside their controller context; all
// must outlive the controller.
struct OsdParts
{
    // The device channel, the operator's language and texts.
    DeviceSession& device;
    // The pictures of the wall and where they are drawn.
    WallState& wall;
    AllotypeSettings& allotype;
    const InputTypeNames& inputTypes;
    // The frame's source trees and the status bar's link-closed notice.
    WallSession& session;
    // The OSD picture flags, which the OSD owns.
    OsdPictureFlags& pictureFlags;
};
