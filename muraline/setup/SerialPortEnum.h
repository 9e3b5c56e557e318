#pragma once

#include <QStringList>

// The serial ports the system knows, in its order: for each, its short name (such as "ttyUSB0")
// into names and its device file (such as "/dev/ttyUSB0") into data, where given. Returns their
// number. Pseudo terminals are not among them.
int EnumSerialPorts(QStringList* names, QStringList* data);
