/*
 * Ties the three steps of a new window to one session: admitting the selected source, making a
 * fresh record and adding the finished window.
 */
#pragma once

#include "settings/NewWindowSteps.h"
#include "wall/commands/NewWindow.h"
#include "wall/commands/WallParts.h"
#include "wall/model/CRectangle.h"
#include "wall/model/WindowRecord.h"
#include "wall/session/WallSession.h"

// The wall's steps of a new window over the session, for OpenWin in the settings.
inline NewWindowSteps NewWindowStepsOf(WallSession& session)
{
    const WallParts parts = WallPartsOf(session);
    // The closures are matched by position, so their order must stay that of NewWindowSteps. Each
    // holds its own copy of parts.
    return {
        [parts](const std::function<bool(int)>& groupPrompt) {
            return NewWindow::AdmitSelectedSource(parts, groupPrompt);
        },
        [parts](const SourceRef& source, IntRect wallRect, IntRect canvasRect, CanvasArea area) {
            return NewWindow::FreshRecord(parts, source, wallRect, canvasRect, area);
        },
        [parts](std::unique_ptr<CRectangle> window) {
            // Ownership of the window passes on to NewWindow::Add.
            return NewWindow::Add(parts, std::move(window));
        }};
}
