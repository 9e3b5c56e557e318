#pragma once

#include "wall/commands/SourceGroupPrompt.h"

class QWidget;
struct InputOptionDialogs;
struct InputReplyDialogs;
struct InputSourceDialogs;

// The program's per-input dialogs handed to the commands and replies that open them, each run
// modally over parent, which must outlive them.
namespace InputSettingDialogs {

// Brightness and contrast, colour space, SDR to HDR and EQ while not connected, and hot backup.
void FillSourceDialogs(InputSourceDialogs& dialogs, QWidget* parent);
// SDR to HDR and EQ over the device's replies.
void FillReplyDialogs(InputReplyDialogs& dialogs, QWidget* parent);
// Frame sync, frame rate and the input colour space.
InputOptionDialogs OptionDialogs(QWidget* parent);
// The source-group prompt.
SourceGroupPromptDialog SourceGroupPromptDialogOver(QWidget* parent);

} // namespace InputSettingDialogs
