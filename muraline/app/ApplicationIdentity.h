#pragma once

// The program's name for Qt.
namespace ApplicationIdentity {

// Names the application "MURALINE" (the name Qt gives its settings and standard folders) and gives
// it no display name: Qt would append a display name to the title of every window, and each window
// shows its language text as it stands.
void Apply();

} // namespace ApplicationIdentity
