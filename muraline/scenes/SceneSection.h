#pragma once

#include "scenes/SceneData.h"

#include <QString>

// The scene section: the one definition of its keys, their order and the defaults a reader
// applies, shared by every writer and reader of scenes. Every key name is the caller's prefix
// followed by the key; scene files use the empty prefix.
namespace SceneSection {

// Limits on the counts a stored scene gives, so that a damaged or hostile file cannot make a
// reader loop for ever or allocate without bound.
inline constexpr int kMaxWindows = 2048;
inline constexpr int kMaxPictures = 256;
inline constexpr int kMaxInputs = 1024;
inline constexpr int kMaxPresetCells = 256;

// The validity tag of a section: "Quenza" followed by the section name.
QString Tag(const QString& section);

// Whether the section of the file carries its validity tag under the bare key "configFlag",
// compared without regard to letter case. A missing file, section or key fails.
bool HasValidTag(const QString& file, const QString& section);

// Writes the scene into the section, keys in their fixed order; hidden windows are the caller's
// to leave out. The tag goes first, "rectnum" and "OSDnum" are written 0 before their families and
// rewritten with the counts after them. With replaceSection the section is removed first, so no
// key of an older, larger scene survives. The file's folder is made when missing. The file is
// replaced once, atomically; false when that replacement failed (the old file is then left as it
// was).
bool Write(const QString& file, const QString& section, const QString& prefix,
           const SceneData& scene, bool replaceSection = false);

// Reads the section; missing keys give the defaults of SceneData and of a fresh window. The
// counts are clamped to the limits above and to zero; per-input entries beyond the window's 24 are
// not read. Does not look at the tag.
SceneData Read(const QString& file, const QString& section, const QString& prefix);

// The pre-edit pane's variant in a preset section: tag, source count, the layout with every
// cell ("OutputPortNum" of them), the windows without the shaped-window keys and the pictures;
// no global settings, colours or inputs. The section is not removed first: the preset's other
// keys stay. Same failure rule as Write.
bool WritePreset(const QString& file, const QString& section, const QString& prefix,
                 const PresetScene& preset);
PresetScene ReadPreset(const QString& file, const QString& section, const QString& prefix);

} // namespace SceneSection
