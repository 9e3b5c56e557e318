#pragma once

#include <QString>

// A channel's configuration file: the warp library writes and reads it under a fixed name in the
// folder its environment names, so each call gives the library a private folder of its own and
// the file is copied to or from where the operator chose. UI thread only, as the library is.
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

} // namespace FusionConfigFile
