#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "TestDataFolder.h"
#include "device/ConnectionSettings.h"
#include "device/DeviceStateMirror.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "scenes/ScenePersistence.h"
#include "shell/language/LanguageText.h"
#include "wall/model/ViewNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A device, a language and the files of one data folder, as the view would hand them over.
class NameFilesTest : public testing::Test
{
protected:
    void SetDevice(DeviceKind kind, ModelCode code, int language = 0)
    {
        model = kind == DeviceKind::Processor ? CreateDeviceType(code) : nullptr;
        texts.FillTreeCaptions(language);
        context.modelConfigFolder =
            folder.Path(kind == DeviceKind::Processor ? QStringLiteral("/m") : QString());
        context.deviceKind = kind;
        context.modelCode = code;
        context.model = model.get();
        context.language = language;
        context.texts = &texts;
    }
    QString Setting(const QString& section, const QString& key) const
    {
        return ProfileIni::GetString(SettingPath(), section, key, QStringLiteral("<none>"));
    }
    QString SettingPath() const { return context.modelConfigFolder + "/Config/Setting.ini"; }
    QString SignalSection(bool withSuffix) const
    {
        QString section;
        return model->GetSignalNameSection(
            section, LanguageText::GetLanguageSuffix(context.language), withSuffix);
    }

    TestDataFolder folder;
    std::unique_ptr<DeviceType_State> model;
    LanguageText texts;
    ViewFileContext context;
    ScenePersistence files;
    ViewNames names;
    UserModeSavedTables saved;
};

QStringList Items(int count, const QString& prefix)
{
    QStringList items;
    for (int n = 1; n <= count; ++n) {
        items << prefix + QString::number(n);
    }
    return items;
}

} // namespace

TEST_F(NameFilesTest, EachLanguageKeepsItsOwnSignalNames)
{
    SetDevice(DeviceKind::VideoWall, 0);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[0], QLatin1String("Signal Source 1"));
    EXPECT_EQ(names.m_signalNames[23], QLatin1String("Signal Source 24"));

    QStringList tree = Items(24, QStringLiteral("Signal Source "));
    tree[2] = QStringLiteral("Camera");
    files.SaveSignalNames(context, true, tree, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_E"), QStringLiteral("signal_E3")),
              QLatin1String("Camera"));

    SetDevice(DeviceKind::VideoWall, 0, 1);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[2], QStringLiteral("信号源 3"));

    SetDevice(DeviceKind::VideoWall, 0, 0);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[2], QLatin1String("Camera"));
    EXPECT_EQ(names.m_signalNames[3], QLatin1String("Signal Source 4"));
}

TEST_F(NameFilesTest, OnlyTheFirst24TreeItemsAreSaved)
{
    SetDevice(DeviceKind::Processor, 9);
    files.SaveSignalNames(context, true, Items(30, QStringLiteral("In ")), names, saved);
    const QString section = SignalSection(true);
    EXPECT_EQ(Setting(section, QStringLiteral("signal_E24")), QLatin1String("In 24"));
    EXPECT_EQ(Setting(section, QStringLiteral("signal_E25")), QLatin1String("<none>"));
    EXPECT_EQ(names.m_signalNames[23], QLatin1String("In 24"));

    // The separation kind takes no names from the tree.
    SetDevice(DeviceKind::Separation, 105);
    files.SaveSignalNames(context, true, Items(3, QStringLiteral("X")), names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_E"), QStringLiteral("signal_E1")),
              QLatin1String("<none>"));
}

TEST_F(NameFilesTest, SeparationUserModesWriteNamesOnlyWhenRenamed)
{
    SetDevice(DeviceKind::Separation, 105);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_userModeNames[4], QLatin1String("User Mode 5"));
    EXPECT_EQ(names.m_userModeNames[199], QLatin1String("User Mode 200"));

    // Without the flag nothing at all is written for the separation kind.
    files.SaveUseModeNames(context, false, names, saved);
    EXPECT_FALSE(QFile::exists(SettingPath()));

    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save5")),
              QLatin1String("0"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E5")),
              QLatin1String("<none>"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_ID5")),
              QLatin1String("<none>"));

    names.m_userModeNames[4] = QStringLiteral("Lobby");
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_ID5")),
              QLatin1String("5"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E5")),
              QLatin1String("Lobby"));
    // A name that equals its default in another case is still the default.
    names.m_userModeNames[5] = QStringLiteral("user mode 6");
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E6")),
              QLatin1String("<none>"));
}

// The flag tables hold modes 1 to 200 of the separation kind, the last in the last slot and
// nothing in the table after it.
TEST_F(NameFilesTest, TheLastSeparationModeHasTheLastSlotOfItsFlagTable)
{
    SetDevice(DeviceKind::Separation, 105);
    ProgramFolder::MakeFolderFor(SettingPath());
    const auto write = [&](const char* key, int value) {
        ProfileIni::WriteInt(SettingPath(), QStringLiteral("SignalName_S"), QLatin1String(key),
                             value);
    };
    write("UseMode_Save1", 1);
    write("UseMode_Save199", 0);
    write("UseMode_Save200", 1);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(saved.newGeneration[0], 1);
    EXPECT_EQ(saved.newGeneration[198], 0);
    EXPECT_EQ(saved.newGeneration[199], 1);
    EXPECT_EQ(saved.other, decltype(saved.other){});
    EXPECT_EQ(names.m_userModeNames[199], QLatin1String("User Mode 200"));

    saved.newGeneration[199] = 0;
    saved.newGeneration[198] = 1;
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save1")),
              QLatin1String("1"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save199")),
              QLatin1String("1"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save200")),
              QLatin1String("0"));
}

TEST_F(NameFilesTest, UserModeFlagsOfNewModelsLiveWithoutSuffix)
{
    SetDevice(DeviceKind::Processor, 25, 0);
    files.LoadSignalNames(context, names, saved);
    saved.newGeneration[2] = 1; // mode 3
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save3")),
              QLatin1String("1"));
    // Every one of the 32 modes is written, names with their numbers.
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_ID32")),
              QLatin1String("32"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E32")),
              QLatin1String("User Mode 32"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save33")),
              QLatin1String("<none>"));

    UserModeSavedTables reloaded;
    SetDevice(DeviceKind::Processor, 25, 2);
    files.LoadSignalNames(context, names, reloaded);
    EXPECT_EQ(reloaded.newGeneration[2], 1);
    EXPECT_EQ(names.m_userModeNames[0], QStringLiteral("記憶模式 1"));
}

TEST_F(NameFilesTest, OlderModelsKeepTwelveModesInTheirSignalSection)
{
    SetDevice(DeviceKind::Processor, 4);
    files.LoadSignalNames(context, names, saved);
    names.m_sceneNames[11] = QStringLiteral("Night");
    saved.other[11] = 1; // mode 12
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(SignalSection(true), QStringLiteral("UseMode_E12")), QLatin1String("Night"));
    EXPECT_EQ(Setting(SignalSection(false), QStringLiteral("UseMode_Save12")), QLatin1String("1"));
    EXPECT_EQ(Setting(SignalSection(false), QStringLiteral("UseMode_Save13")),
              QLatin1String("<none>"));
}

TEST_F(NameFilesTest, TourNamesOnlyForSeparationModels104To109)
{
    SetDevice(DeviceKind::Separation, 101);
    files.LoadSignalNames(context, names, saved);
    EXPECT_TRUE(names.m_layoutLoopNames[0].isEmpty());
    files.SaveSignalNames(context, true, {}, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("LoopInfo_E"), QStringLiteral("LoopName_E1")),
              QLatin1String("<none>"));

    SetDevice(DeviceKind::Separation, 105);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_layoutLoopNames[0], QLatin1String("Layout Loop 1"));
    EXPECT_EQ(names.m_layoutLoopNames[7], QLatin1String("Layout Loop 8"));
    EXPECT_EQ(names.m_sourceGroupNames[31], QLatin1String("SourceGroup 32"));
    names.m_sourceGroupNames[1] = QStringLiteral("Cameras");
    files.SaveSignalNames(context, true, {}, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SGroupInfo_E"), QStringLiteral("SGroupName_E2")),
              QLatin1String("Cameras"));
}

TEST_F(NameFilesTest, SwitchesAndWindowNames)
{
    SetDevice(DeviceKind::Processor, 9);
    // The group-source prompt is on when the key is missing.
    files.LoadSignalNames(context, names, saved);
    EXPECT_TRUE(names.m_groupSourcePrompt);
    folder.Write(QStringLiteral("m/Config/Config.ini"), "[Infomation]\nGroupSourceSwitch=0\n");
    files.LoadSignalNames(context, names, saved);
    EXPECT_FALSE(names.m_groupSourcePrompt);

    // Input types: a change of letter case alone does not mark the pane stale.
    QString typeSection;
    model->GetSourceTypeSection(typeSection);
    InputTypeNames types;
    for (int n = 0; n < 24; ++n) {
        types.Set(n, QStringLiteral("DVI"));
    }
    types.SetStale(false);
    folder.Write(QStringLiteral("Config/Config.ini"), ("[" + typeSection + "]\nS3=dvi\n").toUtf8());
    files.LoadInputTypes(context, types);
    EXPECT_FALSE(types.IsStale());
    folder.Write(QStringLiteral("Config/Config.ini"),
                 ("[" + typeSection + "]\nS3=hdmi\n").toUtf8());
    files.LoadInputTypes(context, types);
    EXPECT_TRUE(types.IsStale());
    EXPECT_EQ(types.Names().value(2), QLatin1String("hdmi"));
    EXPECT_EQ(types.Names().value(3), QLatin1String("DVI"));

    SetDevice(DeviceKind::VideoWall, 0);
    files.SetWindowName(context, 0, 2, QStringLiteral("Stage"));
    EXPECT_EQ(Setting(QStringLiteral("DEVICE_TYPE0"), QStringLiteral("WindowName_2")),
              QLatin1String("Stage"));
    EXPECT_EQ(files.GetWindowName(context, 0, 2), QLatin1String("Stage"));
    EXPECT_TRUE(files.GetWindowName(context, 1, 2).isEmpty());
    SetDevice(DeviceKind::Separation, 105);
    files.SetWindowName(context, 3, 1, QStringLiteral("A"));
    EXPECT_EQ(Setting(QStringLiteral("SEPARATION_TYPE_7353"), QStringLiteral("WindowName_1")),
              QLatin1String("A"));
}

TEST_F(NameFilesTest, AppStateWritesTheKindSectionOnlyForProcessors)
{
    ConnectionSettings connection;
    connection.m_connected = 1;
    connection.m_connectMode = 5;
    connection.m_deviceIp = QStringLiteral("10.1.2.3");
    connection.m_comIndex = 2;
    connection.m_baudIndex = 4;
    connection.m_addStaticIp = 3;
    AppStateRecord state;
    state.connection = &connection;
    state.kindSection = QStringLiteral("PROCESSOR_CONFIG");
    state.language = 1;
    state.modelCode = 25;
    state.currentUserMode = 4;
    state.pictureState = true;
    state.osdState = false;
    state.advancedEffect = 7;
    state.scheduleRunning = true;
    state.sourceCount = 24;
    saved.other[1] = 1; // mode 2
    state.saved = &saved;
    names.m_sceneNames[1] = QStringLiteral("Two");
    state.sceneNames = &names.m_sceneNames;
    const QString kindFile = folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));

    SetDevice(DeviceKind::VideoWall, 0);
    files.SaveAppState(context, kindFile, state);
    // The connection keys come first, in their order.
    const QByteArray connectKeys("[CONNECT_CONFIG]\nConnect_State=1\nConnect_Mode=1\n"
                                 "IP=10.1.2.3\nPort=1001\nCOM=2\nBaudRate=4\n");
    EXPECT_EQ(folder.Read(QStringLiteral("Config/Config.ini")).left(connectKeys.size()),
              connectKeys);
    EXPECT_FALSE(QFile::exists(kindFile));

    SetDevice(DeviceKind::Processor, 25);
    files.SaveAppState(context, kindFile, state);
    const auto key = [&](const char* name) {
        return ProfileIni::GetString(kindFile, QStringLiteral("PROCESSOR_CONFIG"),
                                     QLatin1String(name), QStringLiteral("<none>"));
    };
    EXPECT_EQ(key("Language"), QLatin1String("1"));
    EXPECT_EQ(key("Device_Model"), QLatin1String("25"));
    EXPECT_EQ(key("UserMode"), QLatin1String("4"));
    EXPECT_EQ(key("Picture"), QLatin1String("1"));
    EXPECT_EQ(key("OSD_State"), QLatin1String("0"));
    EXPECT_EQ(key("Advanced_effect"), QLatin1String("7"));
    EXPECT_EQ(key("Task_State"), QLatin1String("1"));
    EXPECT_EQ(key("nSourceNum"), QLatin1String("24"));
    EXPECT_EQ(key("SaveMode2_State"), QLatin1String("1"));
    EXPECT_EQ(key("SaveMode1_State"), QLatin1String("0"));
    EXPECT_EQ(key("UserMode2_Name"), QLatin1String("Two"));
    EXPECT_EQ(key("SaveMode13_State"), QLatin1String("<none>"));
    EXPECT_EQ(ProfileIni::GetString(folder.Path(QStringLiteral("Config/Config.ini")),
                                    QStringLiteral("CONNECT_CONFIG"),
                                    QStringLiteral("AddStaticIP")),
              QLatin1String("1"));
}
