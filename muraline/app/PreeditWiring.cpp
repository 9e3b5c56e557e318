/*
 * Joins the pre-edit pane to the finished console and creates the live-mode commands. The pane
 * first gets its model, source tree, dialogs and preset host; then the console's OSD and view get
 * callbacks that lead into the pane. The live-mode commands come last, built over the session's
 * parts and handed to the caller, who owns them.
 */
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "app/PreeditPresetWiring.h"
#include "models/PreeditUi.h"
#include "osd/dialogs/CBCGPOSDPropertyDlg.h"
#include "preedit/LiveModeCommands.h"
#include "preedit/PreeditPresetCommands.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "wall/view/CMURALINEView.h"

std::unique_ptr<LiveModeCommands>
ConsoleWiring::WirePreedit(Console& console, const ProgramParts& parts, const WallEnvironment& wall)
{
    CMainFrame* frame = &parts.frame;
    CPreeditOutlookPane* preedit = frame->PreeditPane();
    preedit->Pane().SetModelFrame(parts.models.frame);
    preedit->Pane().m_sourceGroupPrompt = wall.sourceGroupPrompt;
    preedit->WatchSourceTree(frame->FindTree(PreeditUi::kSourceTree));
    preedit->SetWindowDialogs(wall.windowDialogs);
    preedit->SetPictureDialog([frame](const OsdPictureProperty::Inputs& inputs) {
        return CBCGPOSDPropertyDlg::Run(inputs, frame);
    });
    preedit->SetPresetHost(PresetHostOf(*frame, *preedit));
    console.Osd().SetPreeditInvoke([preedit] {
        // False tells the caller that live mode is off and the pane did not take the request. In
        // live mode the answer is true even when InvokeOsd reports nothing done; its result only
        // decides whether the pane is repainted.
        if (!preedit->Pane().m_liveMode) {
            return false;
        }
        if (PreeditPresetCommands::InvokeOsd(preedit->Pane(), preedit->Presets())) {
            preedit->update();
        }
        return true;
    });
    console.View().SetLiveDrop([preedit](const DropSource& source, QPoint screenPoint) {
        return preedit->DropScreenSource(source, screenPoint);
    });
    ConnectPresetCommands(console.Session().Device().Commands(), *frame, *preedit);
    LiveModeHost liveHost;
    liveHost.showPreeditBar = [frame](bool show) {
        frame->ShowPreeditBar(show);
    };
    liveHost.repaintPane = [preedit] {
        preedit->update();
    };
    // Captures the view's address, since the callback outlives this function and a widget cannot
    // be copied.
    liveHost.repaintWall = [view = &console.View()] {
        view->update();
    };
    WallSession& session = console.Session();
    return std::make_unique<LiveModeCommands>(
        session.Device().Context(),
        LiveModeParts{session, session.Gaps(), session.OsdFlags(), session.Device().Connection(),
                      session.Wall(), session.InputTypes(), console.Inputs(),
                      session.Device().Timers()},
        preedit->Pane(), std::move(liveHost), frame);
}
