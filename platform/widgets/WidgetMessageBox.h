#pragma once

#include "MessageBoxSeam.h"

namespace MessageBoxSeam {

// Shows the request as a modal QMessageBox whose buttons speak the box's language, and returns the
// button pressed. Without a widget application it writes to the error stream instead. The program
// installs it with SetHandler at start.
int ShowWidgetMessageBox(const Request& request);

} // namespace MessageBoxSeam
