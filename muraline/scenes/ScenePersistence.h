#pragma once

#include "wall/model/ViewPersistence.h"

// The view's name and application-state files:
// - "Setting.ini" of the model folder: the signal, user-mode, loop and source-group names of each
//   language (keys end in the language suffix "_E", "_C", "_CT"), the user modes' saved flags,
//   the window names and the schedule communicate switch;
// - the model folder's "Config.ini": the group-source prompt ([Infomation] "GroupSourceSwitch");
// - the program's "Config.ini": the input type names and [CONNECT_CONFIG];
// - the device-kind file: the last application state of the processor kind;
// - "Setting.ini" again for the source names, DP work modes and OSD items that replies store.
class ScenePersistence final : public ViewPersistence
{
public:
    void LoadSignalNames(const ViewFileContext& context, ViewNames& names,
                         UserModeSavedTables& saved) const override;
    void SaveSignalNames(const ViewFileContext& context, bool writeSeparationModes,
                         const QStringList& sourceTreeTexts, ViewNames& names,
                         const UserModeSavedTables& saved) const override;
    void SaveUseModeNames(const ViewFileContext& context, bool writeSeparationModes,
                          const ViewNames& names, const UserModeSavedTables& saved) const override;
    void LoadInputTypes(const ViewFileContext& context, InputTypeNames& types) const override;
    void LoadCommunicateState(const ViewFileContext& context, ViewNames& names) const override;
    void SaveCommunicateState(const ViewFileContext& context,
                              const ViewNames& names) const override;
    void SaveAppState(const ViewFileContext& context, const QString& kindFile,
                      const AppStateRecord& state) const override;
    QString GetWindowName(const ViewFileContext& context, int mode,
                          int windowNumber) const override;
    void SetWindowName(const ViewFileContext& context, int mode, int windowNumber,
                       const QString& name) const override;
    QString GetSourceName(const ViewFileContext& context, const ViewNames& names, int card,
                          int input, int subChannel) const override;
    void SaveDpWorkMode(const ViewFileContext& context, int card, int input,
                        int workMode) const override;
    QString SaveOsdItemReport(const ViewFileContext& context, int n,
                              const OsdItemReport& report) const override;
};
