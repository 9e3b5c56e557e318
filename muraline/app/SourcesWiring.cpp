/*
 * Connects the console's VGA commands and schedules to their dialogs, and the VGA edge values to
 * the source settings file. The wiring methods need a console that is already built, while
 * SourceOptionDialogs needs only the program parts. The callables keep pointers or references to
 * the frame, the VGA dialogs and the session, which must outlive them.
 */
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "scenes/SourceSettingsFile.h"
#include "scenes/dialogs/ScheduleDialogOpen.h"
#include "shell/frame/CMainFrame.h"
#include "sources/dialogs/CBCGPVGACorrectionDlg.h"
#include "sources/dialogs/CBCGPVGACorrectionSDlg.h"
#include "sources/dialogs/InputSettingDialogs.h"
#include "sources/dialogs/VgaAutoDialogs.h"

InputOptionDialogs ConsoleWiring::SourceOptionDialogs(const ProgramParts& parts)
{
    return InputSettingDialogs::OptionDialogs(&parts.frame);
}

void ConsoleWiring::WireSources(Console& console, const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    VgaCommandHost vga;
    vga.adjust = [vgaDialogs = &parts.vgaDialogs](const VgaAutoOpening& opening) {
        vgaDialogs->Run(opening);
    };
    vga.correctEdges = [frame](const VgaCorrectionOpening& opening) {
        return CBCGPVGACorrectionSDlg::Run(opening, frame);
    };
    vga.correctPosition = [frame](int language, int horizontal, int vertical) {
        return CBCGPVGACorrectionDlg::Run(language, horizontal, vertical, frame);
    };
    WallSession& session = console.Session();
    vga.loadEdges = [&session](int card, int port) {
        // A file object is made for each call from the session's file context at that moment, so a
        // changed context is followed without rewiring. Saving does the same.
        return SourceSettingsFile(session.FileContext()).LoadVgaPosition(card, port);
    };
    vga.saveEdges = [&session](int card, int port, const IntRect& edges) {
        return SourceSettingsFile(session.FileContext()).SaveVgaPosition(card, port, edges);
    };
    // Handed over last, once every member is set; the local host is moved from and must not be
    // used afterwards.
    console.Vga().SetHost(std::move(vga));
}

void ConsoleWiring::WireScenes(Console& console, const ProgramParts& parts)
{
    console.Schedules().SetDialogOpener(
        [frame = &parts.frame](const ScheduleDialogContext& context, ScheduleRunControl& run) {
            OpenScheduleDialog(frame, context, run);
        });
}
