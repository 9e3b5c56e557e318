#pragma once

#include <QString>

#include <functional>

// Replaces the section of a device kind's configuration file with what save writes. save is
// given a scratch file beside path to write the section into; its keys then go into path before
// the keys that save did not write again are removed, all in one replacement of the file, so a
// failed write leaves the previous settings whole. False when the file could not be written.
bool RewriteKindSection(const QString& path, const QString& section,
                        const std::function<void(const QString& scratchPath)>& save);
