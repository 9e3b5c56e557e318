#pragma once

#include "device/ModelCode.h"

#include <QStringList>

#include <optional>

// The names a factory default gives the inputs of a model, from input 1; the inputs after them
// keep theirs. None for a model whose names all stay. inputTypes is the device's table of input
// types: input 9 of models 713, 717, 717D and 3500A copies its ninth entry ("DVI" when it has
// none).
std::optional<QStringList> FactoryInputNames(ModelCode code, const QStringList& inputTypes);
