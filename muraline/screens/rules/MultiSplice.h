#pragma once

#include "device/MultiSpliceState.h"
#include "models/ModelCodes.h"

#include <QString>

#include <vector>

// One choice of the mode list: the language text "Param<set>_<number>".
struct MultiSpliceChoice
{
    int set = 0;
    int number = 0;

    bool operator==(const MultiSpliceChoice&) const = default;
};

namespace MultiSplice {

// The choices a model offers; languageCount is the count the language file gives set 2.
std::vector<MultiSpliceChoice> Choices(ModelCode modelCode, int languageCount);

// The list position of a stored mode, and the mode a list position stores: on the models that
// skip choices 3 and 4 (codes 33 to 36) the positions past the second stand two modes further.
int PositionOfMode(ModelCode modelCode, int mode);
int ModeOfPosition(ModelCode modelCode, int position);

// The mode the device is told: the 713, 717, 717D and 3500A number modes 1 and 2 the other way.
int SentMode(ModelCode modelCode, int mode);

// E9 01 86, enable, the sent mode, checksum, 0D 0A; empty for a mode outside one byte.
QString Frame(ModelCode modelCode, const MultiSpliceState& state);

} // namespace MultiSplice
