#pragma once

// The program's name for Qt and the desktop.
namespace ApplicationIdentity {

// The desktop entry (and AppStream component) the windows belong to, as installed.
inline constexpr const char* kDesktopFileName = "org.muraline.Muraline";

// Names the application "MURALINE" (the name Qt gives its settings and standard folders) and gives
// it no display name: Qt would append a display name to the title of every window, and each window
// shows its language text as it stands. Ties the windows to the installed desktop entry and gives
// every window the program's icon.
void Apply();

} // namespace ApplicationIdentity
