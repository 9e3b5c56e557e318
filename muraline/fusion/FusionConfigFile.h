#pragma once

#include <QString>

// A channel's configuration file: the warp library writes and reads it under a fixed name in the
// folder its environment names, so each call gives the library a private work folder of its own
// ("fusion-work-XXXXXX" in the data folder, beside the default files) and the file is copied to or
// from where the operator chose. A work folder that a killed program left behind is removed by
// RemoveLeftovers at the next start. UI thread only, as the library is.
namespace FusionConfigFile {

// Bytes of a configuration file: the library's whole channel snapshot.
inline constexpr int kFileBytes = 12344;

// "config_x.dat" in the data folder, x the character "1" plus the channel (from 0), as the
// library names the file.
QString DefaultPath(int channel);

// The library writes the channel's file, which then replaces the file at path whole; false when
// either step failed (a file already at path is then left as it was).
bool Save(int channel, const QString& path);

// The library reads the file at path into the channel. False, with the channel as it was, when
// the file cannot be read, is not a whole configuration file, or the library refused its content.
bool Load(int channel, const QString& path);

// Removes the work folders of saves and loads that did not end (the program was killed), unless
// a save or load of another instance runs now; those go at a later start.
void RemoveLeftovers();

} // namespace FusionConfigFile
