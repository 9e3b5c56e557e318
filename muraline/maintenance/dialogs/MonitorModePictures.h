#pragma once

#include <QPixmap>

// The pictures beside the monitor modes of the monitor mode dialog: what the monitor output then
// shows. All (bitmap 555): the inputs and the wall side by side; output (554): the wall's screens
// with their windows; input (553): the input signals as tiles. Closing the monitor has none.
namespace MonitorModePictures {

// The bitmap of mode 0 to 2, or 0 for a mode without picture.
int BitmapOf(int mode);

// The picture of mode 0 to 2; a null picture for any other mode.
QPixmap Draw(int mode);

} // namespace MonitorModePictures
