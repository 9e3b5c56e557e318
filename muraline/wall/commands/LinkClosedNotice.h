#pragma once

class WallSession;

// Whether the session's link is open. When it is not, the status bar says that the command sent
// nothing to the device and why (the link-down text of the link in use), so that a command that
// can only change the console's own state, or nothing, does not pass in silence. A command whose
// send shows the link-down box itself needs no notice.
bool LinkOpenOrSayWhy(const WallSession& session);
