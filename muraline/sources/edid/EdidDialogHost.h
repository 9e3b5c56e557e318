#pragma once

#include "core/DialogSeams.h"
#include "link/frames/FixedCommandFrames.h"
#include "link/session/DeviceLinkRef.h"

#include <QString>

#include <functional>
#include <optional>

// The EDID dialogs the program hands the EDID commands, so that the commands open them without
// depending on the widgets. Either may be empty (tests, and a console without that dialog): the
// command's branch that opens it then does nothing.
struct EdidDialogHost
{
    // Runs the custom EDID dialog modally in the language; the device number and the 256 bytes
    // on OK, none on Cancel.
    std::function<std::optional<EdidRecord>(int language)> customEdid;
    // Runs the EDID burn dialog modally in the language with the program folder and the link it
    // sends on; the dialog sends its own frames, and what it keeps between openings is the
    // opener's. Nothing is read back.
    std::function<void(int language, const QString& programFolder, const DeviceLinkRef& link)>
        burnEdid;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"customEdid", bool(customEdid)}, {"burnEdid", bool(burnEdid)}});
    }
};
