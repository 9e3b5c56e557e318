#pragma once

#include "wall/readback/SpliceStateFields.h"

#include <optional>

class ByteReader;

// The most user-mode saved flags a reply's optional fields fill.
inline constexpr int kSpliceSavedFlagLimit = 200;

// Decodes a state reply of the video-wall or separation kind in the given form. Every field is
// read through the reader, within the frame's data (the bytes before its checksum and line end;
// the length in bytes 3-4 or the bytes received, whichever is less). A frame shorter than its
// counts say (groups, cells, windows, the settings and the per-cell block) gives no value and a
// line in category muraline.link naming what was missing; the optional fields at the end are
// read only as far as they lie inside the data.
std::optional<SpliceStateFields> ReadSpliceState(const ByteReader& frame, SpliceReplyForm form);
