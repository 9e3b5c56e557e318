#pragma once

#include <QString>

// Two codes of an input type name ("HDMI", "CVBS", "DVI" ...), compared without regard to case.

// The image of the type in the image lists of the source trees and input panes; 4 (the DVI image)
// for a name it does not know.
int InputTypeIconIndex(const QString& name);

// The signal-type code of the type; 0 for a name it does not know. "CVBS " with its trailing blank
// is a type of its own.
int SignalTypeFromName(const QString& name);
