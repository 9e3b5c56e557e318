#pragma once

#include <QString>

class LanguageText;
struct DeviceLinkRef;

// The send of the screen dialogs that write to the device themselves.
namespace ScreenLinkSend {

// Sends frameText on link. A closed or missing link sends nothing and tells the operator
// ("COMOpenStateText" for the serial link, "NetConnectStateText" otherwise): false, so that the
// dialog stays open with its edits. True when the frame went out, or when the open link holds its
// sends back (Net Control off), which the operator chose.
bool SendOrTell(const DeviceLinkRef& link, const QString& frameText, const LanguageText& texts);

} // namespace ScreenLinkSend
