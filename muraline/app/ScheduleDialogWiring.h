#pragma once

class QWidget;
class ScheduleRunControl;
class ViewSession;
struct ScheduleDialogContext;

// The schedule dialog as the view opens it: what the dialog is handed, taken from the session
// (language, model, its folder, schedule names and mode count, the link in use) and from the main
// frame's trees (user-mode and source names), with the session's input type names.
namespace ScheduleDialogWiring {

ScheduleDialogContext ContextOf(const ViewSession& session);

// Shows the dialog modally over parent; Start and Stop go to run.
void Open(const ViewSession& session, ScheduleRunControl& run, QWidget* parent);

} // namespace ScheduleDialogWiring
