#pragma once

#include "device/ModelCode.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class HardwareUpgradeChoice;
class TransferRun;

// How the transfer's progress window opens: its language, the model code it hides texts by (none:
// the window keeps the one it had) and its mode text ("Import", "Export", "Upgrade" or a card
// kind's text).
struct TransferWindow
{
    int language = 0;
    std::optional<ModelCode> modelCode;
    QString modeText;
};

// The dialogs of the upgrades and of the device data's import and export, which app/ provides;
// each must be set (MaintenanceDialogs' MissingSeams names an empty one as "transfers.<seam>").
struct TransferDialogs
{
    // The service password dialog in the language: true when the service password was typed.
    std::function<bool(int language)> servicePassword;
    // An existing backup or firmware file ("*.bin") chosen in folder; empty when none was.
    std::function<QString(const QString& folder)> openFile;
    // The file an export writes ("*.bin"), chosen in folder; empty when none was.
    std::function<QString(const QString& folder)> saveFile;
    // The hardware upgrade dialog over the choice: true on OK, the choice then holds the result.
    std::function<bool(HardwareUpgradeChoice& choice)> hardwareUpgrade;
    // The progress window, modally, following run until it ends.
    std::function<void(TransferRun& run, const TransferWindow& window)> progress;

    // The names of the seams left empty.
    std::vector<const char*> MissingSeams() const;
};
