#pragma once

#include "device/ModelCode.h"
#include "wall/commands/WindowPropertyValues.h"

#include <QStringList>

#include <vector>

class SourceTreeNumbering;

// How the property dialog's source list stands for the sources of the wall. On the 727 branch
// (codes 0, 6, 9) each of the first six inputs whose type is CVBS or HDMI carries two sources, n
// and n + 6: the list holds the inputs ("_1" on a paired one), then the paired inputs again
// ("_2"). In the separation kind the list skips the card items of the source tree.
namespace PropertyList {

// The list of the 727 branch.
bool PairsInputs(ModelCode modelCode);
// A CVBS or HDMI type, in either case.
bool IsPairedType(const QString& typeName);

// The texts of the dialog's list: every input's name, "_1" after a paired one (727 branch; on
// codes 4, 5 and 8 only the last input can be paired), then the paired names again with "_2".
QStringList EntryTexts(ModelCode modelCode, const std::vector<PropertySource>& sources);
// The input (from 0) that entry index stands for; -1 for none. A "_2" entry of the 727 branch
// stands for its paired input, that of codes 4, 5 and 8 for the last input.
int InputOfEntry(ModelCode modelCode, const std::vector<PropertySource>& sources, int index);

// Processor and video-wall kinds: the entry (from 0) of source number n, and back the source
// number of entry position p (from 1). typeNames: one per source number, source 1 first.
int EntryOfSource(ModelCode modelCode, const QStringList& typeNames, int sourceNumber);
int SourceOfEntry(ModelCode modelCode, const QStringList& typeNames, int position);

// Separation kind: the entry (from 0) of a tree position or, past the tree, of a source group
// (item count + group), and back the tree position of entry position p (from 1); a position past
// the tree names group (position - item count).
int SeparationEntryOf(const SourceTreeNumbering& numbering, int position);
int SeparationPositionOf(const SourceTreeNumbering& numbering, int position);

} // namespace PropertyList
