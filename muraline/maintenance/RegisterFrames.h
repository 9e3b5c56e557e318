#pragma once

#include "link/protocol/FrameWriter.h"

#include <QString>

#include <optional>

// The frames of the register tool and the full register read, and the reading of its fields.
namespace RegisterFrames {

// The value of a field that holds exactly digits hexadecimal digits (either case); nothing for a
// shorter or longer text, an empty one or one with any other character, so that a field typed
// short never goes out as a short frame.
std::optional<int> WholeHex(const QString& text, int digits);

// E9 01 F2 AH AL: the value of a register of the processor (16-bit address).
FrameWriter ReadRegister(int address);
// E9 DD F3 AH AL: writes the byte data into a register; the value travels where other frames
// carry the unit.
FrameWriter WriteRegister(int address, int data);
// E9 CC F6 RA 00: the value of register RA of chip 1 to 3.
FrameWriter ReadChipRegister(int chip, int address);
// E9 CC F7 RA DD: writes data into register RA of chip 1 to 3.
FrameWriter WriteChipRegister(int chip, int address, int data);
// E9 01 FC NN 00: the card whose registers the general cells address from now on.
FrameWriter SelectCard(int card);

} // namespace RegisterFrames
