/*
 * Writes the program's state to its INI files and keeps the names of wall windows. SaveAppState
 * stores the connection for every device kind, but the keys of the kind file for processors only.
 * Reading and writing a window name build section and key with the same two helpers, so a name is
 * looked up where it was stored.
 */
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "link/session/ConnectConfig.h"
#include "models/DeviceType_State.h"
#include "scenes/NameSections.h"
#include "scenes/ScenePersistence.h"
#include "scenes/api/UserModeTables.h"
#include "shell/language/AppConfig.h"

using namespace NameSections;

namespace {

constexpr int kSceneCount = 12;

// The section of a wall state's window names: the model's processor-type key, the separation
// kind's or the other kinds' fixed base, followed by the wall state.
QString WindowNameSection(const ViewFileContext& context, int mode)
{
    QString base;
    switch (context.deviceKind) {
    case DeviceKind::Processor:
        // Without a model the base stays empty and the section is the wall state's number alone.
        if (context.model != nullptr) {
            context.model->GetProcessorTypeKey(base);
        }
        break;
    case DeviceKind::Separation:
        base = QStringLiteral("SEPARATION_TYPE_735");
        break;
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        base = QStringLiteral("DEVICE_TYPE");
        break;
    }
    // The number follows without a separator: wall state 2 gives "SEPARATION_TYPE_7352" for
    // separation and "DEVICE_TYPE2" for video walls and edge blending alike.
    return base + QString::number(mode);
}

QString WindowNameKey(int windowNumber)
{
    return QStringLiteral("WindowName_%1").arg(windowNumber);
}

} // namespace

void ScenePersistence::SaveAppState(const ViewFileContext& context, const QString& kindFile,
                                    const AppStateRecord& state) const
{
    // Lives until the function returns, so every write below, writeScene's included, happens while
    // it exists.
    ProfileIni::Batch batch;
    ProgramFolder::MakeFolderFor(AppConfig::Path());
    ProgramFolder::MakeFolderFor(kindFile);
    if (state.connection != nullptr) {
        ConnectConfig::WriteAll(*state.connection);
    }
    // For other kinds the work ends here, with the connection written if there was one.
    if (context.deviceKind != DeviceKind::Processor) {
        return;
    }
    const QString& section = state.kindSection;
    const auto writeInt = [&](const QString& key, int value) {
        ProfileIni::WriteInt(kindFile, section, key, value);
    };
    writeInt(QStringLiteral("Language"), state.language);
    writeInt(QStringLiteral("Device_Model"), state.modelCode);
    writeInt(QStringLiteral("UserMode"), state.currentUserMode);
    writeInt(QStringLiteral("Picture"), state.pictureState ? 1 : 0);
    writeInt(QStringLiteral("OSD_State"), state.osdState ? 1 : 0);
    writeInt(QStringLiteral("Advanced_effect"), state.advancedEffect);
    writeInt(QStringLiteral("Task_State"), state.scheduleRunning ? 1 : 0);
    writeInt(QStringLiteral("nSourceNum"), state.sourceCount);
    for (int n = 1; n <= kSceneCount; ++n) {
        // Scenes count from 1, and UserModeSlot must yield a slot for each of them, as its result
        // is dereferenced untested. Without a saved table every scene is written as 0.
        const bool saved = state.saved != nullptr && state.saved->other[*UserModeSlot(n)] != 0;
        writeInt(QStringLiteral("SaveMode%1_State").arg(n), saved ? 1 : 0);
        // Scene 12 is entry 11 of the names; without a list an empty name is written for each
        // scene.
        const QString name = state.sceneNames != nullptr
                                 ? (*state.sceneNames)[static_cast<std::size_t>(n - 1)]
                                 : QString();
        ProfileIni::WriteString(kindFile, section, QStringLiteral("UserMode%1_Name").arg(n), name);
    }
    // The callback is optional and adds its own values to the same file and section.
    if (state.writeScene) {
        state.writeScene(kindFile, section);
    }
}

QString ScenePersistence::GetWindowName(const ViewFileContext& context, int mode,
                                        int windowNumber) const
{
    return ProfileIni::GetString(SettingIni(context), WindowNameSection(context, mode),
                                 WindowNameKey(windowNumber), QString(),
                                 ProfileIni::kMaxPathBuffer);
}

void ScenePersistence::SetWindowName(const ViewFileContext& context, int mode, int windowNumber,
                                     const QString& name) const
{
    // The folder is made before the write, as a name may be stored before anything else has
    // created it.
    ProgramFolder::MakeFolderFor(SettingIni(context));
    ProfileIni::WriteString(SettingIni(context), WindowNameSection(context, mode),
                            WindowNameKey(windowNumber), name);
}
