#pragma once

#include "settings/NewWindowSteps.h"
#include "wall/commands/NewWindow.h"
#include "wall/model/CRectangle.h"
#include "wall/model/WindowRecord.h"
#include "wall/session/WallSession.h"

// The wall's steps of a new window over the session, for OpenWin in the settings.
inline NewWindowSteps NewWindowStepsOf(WallSession& session)
{
    return {
        [&session](const std::function<bool(int)>& groupPrompt) {
            return NewWindow::AdmitSelectedSource(session, groupPrompt);
        },
        [&session](const SourceRef& source, IntRect wallRect, IntRect canvasRect, CanvasArea area) {
            return NewWindow::FreshRecord(session, source, wallRect, canvasRect, area);
        },
        [&session](std::unique_ptr<CRectangle> window) {
            return NewWindow::Add(session, std::move(window));
        }};
}
