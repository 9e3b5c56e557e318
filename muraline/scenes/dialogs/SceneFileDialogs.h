#pragma once

#include "scenes/SceneCommands.h"

class QWidget;

// The import and export commands' file dialogs over parent: filter "Backup data file(*.ini)",
// starting in the folder given; the export's asks before it overwrites a file.
SceneFileDialogs MakeSceneFileDialogs(QWidget* parent);
