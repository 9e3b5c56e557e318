#pragma once

#include <QString>

class QWidget;
struct DeviceLinkRef;
struct EdidBurnSelection;

// Shows the EDID burn dialog modally over parent in the view's language, on the view's record of
// the last send (its sizes are taken over; every send writes it whole), with the template file
// below programFolder and the view's link for the processor frame. The displays it offers are
// those on this computer's DRM connectors, reached over their DDC buses.
void OpenEdidBurnDialog(int language, EdidBurnSelection& selection, const QString& programFolder,
                        const DeviceLinkRef& link, QWidget* parent);
