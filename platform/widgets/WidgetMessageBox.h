#pragma once

#include "MessageBoxSeam.h"

class QObject;
class QWidget;

namespace MessageBoxSeam {

// The widget a box is centred on: the owner, or the nearest widget above it, whose window is on
// the screen (a dialog still being built is not, and a box over it would stand at the screen's
// corner); without one, the active modal dialog or the active window, else a window that is
// shown. Null when the program shows no window at all.
QWidget* BoxParent(QObject* owner);

// Shows the request as a modal QMessageBox over BoxParent(request.owner), whose buttons speak the
// box's language, and returns the button pressed. Without a widget application it writes to the
// error stream instead. The program installs it with SetHandler at start.
int ShowWidgetMessageBox(const Request& request);

} // namespace MessageBoxSeam
