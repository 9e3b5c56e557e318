#pragma once

#include "device/IntRect.h"

#include <QString>
#include <QStringList>

// The frames of the VGA inputs, as the text the send takes.

// The action codes of a VGA input: the device adjusts the input itself (auto), or one of the three
// further per-input actions.
inline constexpr int kVgaAutoAdjust = 0x23;
inline constexpr int kVgaActionA = 0x24;
inline constexpr int kVgaActionB = 0x25;
inline constexpr int kVgaActionC = 0x26;

// E9 01 code index 00: an action on VGA input index.
QString BuildVgaActionFrame(int code, int index);

// EA index 23 00 10, then the position's left and top and its width and height, each the low 16
// bits of its value.
QString BuildVgaPositionFrame(int index, const IntRect& position);

// EA 01 23 00 16: the edge correction of a separation input (card and port from 0, their low
// bytes), each edge as a sign byte (01 below zero) and the low 16 bits of its magnitude.
QString BuildVgaCorrectionFrame(int card, int port, const IntRect& edges);

// E9 01 25 card port: the device keeps the correction of the input.
QString BuildVgaCorrectionStoreFrame(int card, int port);

// The two frames of the whole picture's position: E9 01 13 with the horizontal value, then
// E9 02 13 with the vertical value, each the low 16 bits high byte first.
QStringList BuildVgaOffsetFrames(int horizontal, int vertical);
