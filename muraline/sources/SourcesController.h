#pragma once

#include "core/ReplyRoutes.h"
#include "sources/EdidCommands.h"
#include "sources/InputOptionCommands.h"
#include "sources/SourcesParts.h"
#include "sources/VgaCommands.h"
#include "sources/replies/InputSettingReplies.h"

struct ControllerContext;

// The inputs: the EDIDs sent to the processor's inputs or written into a display, the VGA
// adjustment and correction, the per-input options of the source tree's menu, and the device's
// replies about its inputs (types, sizes, cards, programs, the per-input settings). QtCore; UI
// thread only.
class SourcesController
{
public:
    // What the context and the parts refer to must outlive the controller. The VGA commands'
    // host is the program's to set (Vga().SetHost), since it reaches the scene files.
    SourcesController(const ControllerContext& controllerContext, const SourcesParts& parts,
                      EdidDialogHost edid, InputOptionDialogs options,
                      const InputReplyDialogs& replyDialogs);

    SourcesController(const SourcesController&) = delete;
    SourcesController& operator=(const SourcesController&) = delete;

    VgaCommands& Vga() { return m_vga; }

private:
    EdidCommands m_edid;
    VgaCommands m_vga;
    InputOptionCommands m_options;
    // Last: the replies are unrouted before the VGA table they write goes.
    ReplyRouteSet m_routes;
};
