#pragma once

#include "osd/OsdSessionLink.h"

class InputTypeNames;
class OsdPictureFlags;
class WallState;
struct AllotypeSettings;

// The parts of the console's state the OSD pictures work on beside their controller context; all
// must outlive the controller, and what the link answers from too.
struct OsdParts
{
    // The operator's language, the frame's source trees and the status bar's link-closed notice.
    OsdSessionLink link;
    // The pictures of the wall and where they are drawn.
    WallState& wall;
    AllotypeSettings& allotype;
    const InputTypeNames& inputTypes;
    // The OSD picture flags, which the OSD owns.
    OsdPictureFlags& pictureFlags;
};
