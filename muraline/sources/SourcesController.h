#pragma once

#include "sources/EdidCommands.h"
#include "sources/InputOptionCommands.h"
#include "sources/VgaCommands.h"

class ViewSession;

// The inputs' own commands: the EDIDs sent to the processor's inputs or written into a display,
// the VGA adjustment and correction, and the per-input options of the source tree's menu. QtCore;
// UI thread only.
class SourcesController
{
public:
    // The session must outlive the controller. The VGA commands' host is the program's to set
    // (Vga().SetHost), since it reaches the scene files.
    SourcesController(ViewSession& session, EdidDialogHost edid, InputOptionDialogs options);

    SourcesController(const SourcesController&) = delete;
    SourcesController& operator=(const SourcesController&) = delete;

    VgaCommands& Vga() { return m_vga; }

private:
    EdidCommands m_edid;
    VgaCommands m_vga;
    InputOptionCommands m_options;
};
