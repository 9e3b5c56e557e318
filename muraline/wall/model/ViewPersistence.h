#pragma once

#include "device/DeviceKind.h"
#include "models/ModelCodes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class DeviceType_State;
class InputTypeNames;
class LanguageText;
struct ConnectionSettings;
struct UserModeSavedTables;
struct ViewNames;

// Which device the view is set to and where its files are: what every name and state file
// operation of the view needs to find its file, section and defaults.
struct ViewFileContext
{
    QString modelConfigFolder; // the program folder followed by the model's folder
    DeviceKind deviceKind = DeviceKind::Processor;
    ModelCode modelCode = kStartModelCode;
    const DeviceType_State* model = nullptr; // null outside the processor kind
    int language = 0;
    const LanguageText* texts = nullptr; // the default names' captions
};

// The application state the view writes into "Config.ini" [CONNECT_CONFIG] and, in the processor
// kind, into the device-kind file's section.
struct AppStateRecord
{
    const ConnectionSettings* connection = nullptr;
    QString kindSection;
    int language = 0;
    ModelCode modelCode = kStartModelCode;
    int currentUserMode = 0;
    bool pictureState = false;
    bool osdState = true;
    int advancedEffect = 3;
    bool scheduleRunning = false;
    int sourceCount = 0;
    // The saved flags and names of user modes 1 to 12.
    const UserModeSavedTables* saved = nullptr;
    const std::array<QString, 12>* sceneNames = nullptr;
    // Writes the current wall as an unprefixed scene into the section of the file; false when
    // the write failed. Empty while no scene code is installed.
    std::function<bool(const QString& file, const QString& section)> writeScene;
};

// What the device reports of one OSD item: shown or not, its size (taken only when shown) and
// its name (empty: the stored name stays).
struct OsdItemReport
{
    bool shown = false;
    int width = 0;
    int height = 0;
    QString name;
};

// What the view needs of the name and state files of the scenes and persistence code; the program
// installs the implementation. Every operation reports nothing: missing files give the defaults
// and failed writes are ignored. UI thread only.
class ViewPersistence
{
public:
    virtual ~ViewPersistence() = default;

    // The group-source prompt, the 24 signal names, the user-mode names with their saved flags,
    // the loop and the source-group names of the current language, device kind and model.
    virtual void LoadSignalNames(const ViewFileContext& context, ViewNames& names,
                                 UserModeSavedTables& saved) const = 0;
    // Takes the signal names from the source tree's top-level item texts (processor and
    // video-wall kinds; at most 24), then writes them, the user-mode names (the separation kind's
    // only when writeSeparationModes is set), loop and source-group names.
    virtual void SaveSignalNames(const ViewFileContext& context, bool writeSeparationModes,
                                 const QStringList& sourceTreeTexts, ViewNames& names,
                                 const UserModeSavedTables& saved) const = 0;
    virtual void SaveUseModeNames(const ViewFileContext& context, bool writeSeparationModes,
                                  const ViewNames& names,
                                  const UserModeSavedTables& saved) const = 0;
    // The 24 input type names of the model; a change marks the input pane stale.
    virtual void LoadInputTypes(const ViewFileContext& context, InputTypeNames& types) const = 0;
    // The schedule communicate switch ("CommubicateState", off when missing).
    virtual void LoadCommunicateState(const ViewFileContext& context, ViewNames& names) const = 0;
    virtual void SaveCommunicateState(const ViewFileContext& context,
                                      const ViewNames& names) const = 0;
    // Writes the application state; the device-kind section only in the processor kind.
    virtual void SaveAppState(const ViewFileContext& context, const QString& kindFile,
                              const AppStateRecord& state) const = 0;
    // The stored name of a window number in a wall state (user mode, 0 for the current wall).
    virtual QString GetWindowName(const ViewFileContext& context, int mode,
                                  int windowNumber) const = 0;
    virtual void SetWindowName(const ViewFileContext& context, int mode, int windowNumber,
                               const QString& name) const = 0;
    // The stored name of a card's input (card and input from 1, sub-channel 0 for the input
    // itself) and the DP/HDMI work mode the device reports for it.
    virtual QString GetSourceName(const ViewFileContext& context, const ViewNames& names, int card,
                                  int input, int subChannel) const = 0;
    virtual void SaveDpWorkMode(const ViewFileContext& context, int card, int input,
                                int workMode) const = 0;
    // Writes what the device reports of OSD item n (from 1) into its stored settings and returns
    // the item's name as stored afterwards.
    virtual QString SaveOsdItemReport(const ViewFileContext& context, int n,
                                      const OsdItemReport& report) const = 0;
};
