#pragma once

#include "osd/OsdDialogs.h"

class QWidget;

// The OSD commands' windows over owner: the picture file dialog, the upload's progress window,
// the pictures' property dialog, the item's rename and text dialogs, the label pictures of OSD
// items and the subtitle window (made with its canvas at its first opening, both kept until the
// windows are dropped).
OsdDialogs MakeOsdWindows(QWidget* owner);

// The upload's progress window (resource 259: the bar 1189, the percentage 1190), modal over
// owner while the upload runs; false when the operator cancelled it while the bar was below its
// maximum (a cancel at the maximum is ignored: the window closes at the upload's end). An upload
// that ended before the window could show closes it at once.
bool RunOsdProgress(PictureUpload& upload, int maximum, QWidget* owner);

// The label picture of OSD item n: "OSD n" centred in the item's font and text colour on its
// back colour, behind the glyphs white, at the item's size, as a 24-bit bitmap at path.
bool RenderOsdLabelBitmap(int n, const QString& path, const OsdItem& item);
