#pragma once

#include <QStringList>

class CurrentDevice;
class DeviceSession;
class ViewSession;

// The information lines of every visible window of the current wall, in list order, eleven per
// window: its number and source, name, position, size, source type, signal or resolution, full or
// part display, 3D mode, transparency, edge feathering and matting, labelled from the language
// file's "ViewName" section. Reads the sessions and the device only; the view session gives the
// wall, its source trees and records, and the input type names.
QStringList WindowInfoLines(ViewSession& session, const DeviceSession& device,
                            const CurrentDevice& profile);
