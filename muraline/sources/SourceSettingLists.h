#pragma once

#include <QStringList>

#include <span>

// The choices the per-input dialogs offer and how their values read back.
namespace SourceSettingLists {

// The seven colour spaces in list order; the index is the value sent.
QStringList ColourSpaceNames();

// The fifteen EQ codes in list order, and each as the list shows it ("0x%02X").
std::span<const int> EqCodes();
QStringList EqCodeTexts();
// The list entry of an EQ value: the first code equal to it, else the first entry (0x9F).
int EqCodeEntry(int value);

// The SDR-to-HDR levels "0" to "30".
QStringList SdrLevels();

// An input as the colour-space dialog names it: position from 1, with "_" and the sub-channel
// when there is one.
QString InputLabel(int port, int subIndex);

} // namespace SourceSettingLists
