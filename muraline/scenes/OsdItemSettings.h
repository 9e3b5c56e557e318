#pragma once

#include "scenes/SettingRecords.h"

#include <QString>

class DeviceConfigInfo;

// The settings of OSD item n (from 1) in section "OSD_Tree_Info n" of the model folder's
// "Setting.ini". A missing key gives the default: kind 1, off, opaque, size 0 by 0, the default
// text, red on white in a bold "System" font 72 pixels high, the picture file "OSD_n.bmp" of the
// model folder and the name "OSD n".
namespace OsdItemSettings {

// The text of a text item that has none stored.
QString DefaultText();

OsdItem Load(const QString& modelFolder, int n);
// Writes every key of the item; false when the file could not be written.
bool Save(const QString& modelFolder, const OsdItem& item, int n);

// What the pre-edit pane reads: the item from the model folder that its configuration names below
// the program folder, with its own font defaults (character set 134, output precision 1, clip
// precision 2).
OsdItem LoadForPreedit(const DeviceConfigInfo& config, const QString& programFolder, int n);

} // namespace OsdItemSettings
