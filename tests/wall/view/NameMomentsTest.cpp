#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "commands/CommandRegistry.h"
#include "models/ModelCodes.h"
#include "scenes/ScenePersistence.h"
#include "shell/language/FrameLabels.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Size code 3, model 17 (729, code 20), variant 2.
const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));
// User mode 3 saved.
const QByteArray kModeSaved = HexBytes(QStringLiteral("E9 01 10 03 FF FC 0D 0A"));

std::string Where(const ViewFileContext& context)
{
    static const char kKinds[] = "PWFS";
    return std::string(1, kKinds[static_cast<int>(context.deviceKind) % 4]) +
           std::to_string(context.modelCode) + " L" + std::to_string(context.language);
}

// The real name files, with every name and switch operation recorded as "<operation> <kind
// letter><model code> L<language>" and its flag or value, in the order the view runs them.
class RecordingNames final : public ViewPersistence
{
public:
    void LoadSignalNames(const ViewFileContext& context, ViewNames& names,
                         UserModeSavedTables& saved) const override
    {
        Record("LoadSignalNames", context);
        files.LoadSignalNames(context, names, saved);
    }
    void SaveSignalNames(const ViewFileContext& context, bool writeSeparationModes,
                         const QStringList& sourceTreeTexts, ViewNames& names,
                         const UserModeSavedTables& saved) const override
    {
        Record("SaveSignalNames", context, writeSeparationModes);
        files.SaveSignalNames(context, writeSeparationModes, sourceTreeTexts, names, saved);
    }
    void SaveUseModeNames(const ViewFileContext& context, bool writeSeparationModes,
                          const ViewNames& names, const UserModeSavedTables& saved) const override
    {
        Record("SaveUseModeNames", context, writeSeparationModes);
        files.SaveUseModeNames(context, writeSeparationModes, names, saved);
    }
    void LoadInputTypes(const ViewFileContext& context, InputTypeNames& types) const override
    {
        Record("LoadInputTypes", context);
        files.LoadInputTypes(context, types);
    }
    void LoadCommunicateState(const ViewFileContext& context, ViewNames& names) const override
    {
        Record("LoadCommunicateState", context);
        files.LoadCommunicateState(context, names);
    }
    void SaveCommunicateState(const ViewFileContext& context, const ViewNames& names) const override
    {
        Record("SaveCommunicateState", context, names.m_scheduleCommunicate);
        files.SaveCommunicateState(context, names);
    }
    void SaveAppState(const ViewFileContext& context, const QString& kindFile,
                      const AppStateRecord& state) const override
    {
        files.SaveAppState(context, kindFile, state);
    }
    QString GetWindowName(const ViewFileContext& context, int mode, int windowNumber) const override
    {
        return files.GetWindowName(context, mode, windowNumber);
    }
    void SetWindowName(const ViewFileContext& context, int mode, int windowNumber,
                       const QString& name) const override
    {
        files.SetWindowName(context, mode, windowNumber, name);
    }
    QString GetSourceName(const ViewFileContext& context, const ViewNames& names, int card,
                          int input, int subChannel) const override
    {
        return files.GetSourceName(context, names, card, input, subChannel);
    }
    void SaveDpWorkMode(const ViewFileContext& context, int card, int input,
                        int workMode) const override
    {
        files.SaveDpWorkMode(context, card, input, workMode);
    }
    QString SaveOsdItemReport(const ViewFileContext& context, int n,
                              const OsdItemReport& report) const override
    {
        return files.SaveOsdItemReport(context, n, report);
    }

    // The operations since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

private:
    void Record(const char* operation, const ViewFileContext& context,
                std::optional<bool> flag = std::nullopt) const
    {
        std::string call = std::string(operation) + " " + Where(context);
        if (flag) {
            call += *flag ? " 1" : " 0";
        }
        calls.push_back(call);
    }

    ScenePersistence files;
    mutable std::vector<std::string> calls;
};

// The ribbon's language combo showing the language the test chooses.
class LanguageCombo final : public FrameLabels
{
public:
    bool SelectLanguage(int) override { return true; }
    std::optional<int> SelectedLanguage() const override { return chosen; }
    void RenameElements(const LanguageText&) override {}

    std::optional<int> chosen;
};

using Calls = std::vector<std::string>;

// The view as the program builds it, with the recorded name files, against a simulated device on
// loopback; every box is answered OK.
class NameMomentsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLoopbackDataFolder(folder);
        ASSERT_TRUE(device.ListenUdp());
        MakeView();
    }
    void TearDown() override { view.reset(); }

    void MakeView()
    {
        ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
        environment.persistence = &names;
        environment.frameLabels = &combo;
        environment.commands = &commands;
        environment.connectorOptions.watchdog.helloInterval = std::chrono::milliseconds(100);
        environment.connectorOptions.watchdog.syncDelay = std::chrono::milliseconds(50);
        view = std::make_unique<Console>(environment);
    }

    bool Connect()
    {
        view->OnCommand(DeviceConnector::ID_CONNECT);
        return SpinEventLoop([&] { return view->Session().Device().Status().IsConnected(); });
    }

    TestDataFolder folder;
    RecordingMessageBox boxes{MessageBoxSeam::IDOK};
    DeviceSimulator device;
    RecordingNames names;
    LanguageCombo combo;
    CommandRegistry commands;
    std::unique_ptr<Console> view;
};

} // namespace

// Built: the names and the communicate switch of the start model. Closed: its names are saved.
TEST_F(NameMomentsTest, TheViewLoadsTheNamesWhenBuiltAndSavesThemWhenClosed)
{
    EXPECT_EQ(names.Take(), (Calls{"LoadSignalNames P9 L0", "LoadCommunicateState P9 L0"}));
    view.reset();
    EXPECT_EQ(names.Take(), (Calls{"SaveSignalNames P9 L0 1"}));
}

// A model command saves the names of the model left, even when the model stays, and loads the
// names, input types and switch of the model chosen.
TEST_F(NameMomentsTest, AModelCommandSavesTheOldModelsNamesAndLoadsTheNewOnes)
{
    names.Take();
    view->OnCommand(FindModelCode(4)->commandId);
    EXPECT_EQ(names.Take(), (Calls{"SaveSignalNames P9 L0 1", "LoadSignalNames P4 L0",
                                   "LoadInputTypes P4 L0", "LoadCommunicateState P4 L0"}));
    view->OnCommand(FindModelCode(4)->commandId);
    EXPECT_EQ(names.Take(), (Calls{"SaveSignalNames P4 L0 1"}));
}

// The hello answer naming another model loads that model's names without saving anything first;
// a user-mode save the device confirms stores the user-mode names at once.
TEST_F(NameMomentsTest, TheHelloAnswerLoadsTheNamedModelAndASaveResultStoresTheModes)
{
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});
    names.Take();
    ASSERT_TRUE(Connect());
    EXPECT_EQ(names.Take(), (Calls{"LoadSignalNames P20 L0", "LoadInputTypes P20 L0",
                                   "LoadCommunicateState P20 L0"}));

    // The console's save of mode 3, which the result answers.
    view->Session().Device().Routes().Pending().Expect(ReplyHandlerId::UserModeSaveResult, 3);
    device.Send(DeviceReply(kModeSaved));
    ASSERT_TRUE(SpinEventLoop([&] {
        return view->Session().UserModes().SavedTable(UserModeTable::NewGeneration)[2] == 1;
    }));
    EXPECT_EQ(names.Take(), (Calls{"SaveUseModeNames P20 L0 1"}));
    const QString setting =
        view->Session().Profile().GetModelConfigFolder() + QStringLiteral("/Config/Setting.ini");
    EXPECT_EQ(ProfileIni::GetInt(setting, QStringLiteral("SignalName_S"),
                                 QStringLiteral("UseMode_Save3"), -1),
              1);
}

// Leaving a kind saves its names, with the separation modes' names left as they are when the
// separation kind is entered; the names of the kind entered are loaded once it is set, and with
// them its communicate switch (the input types belong to processor models only).
TEST_F(NameMomentsTest, AKindSwitchSavesUnderTheOldKindAndLoadsUnderTheNew)
{
    names.Take();
    view->OnCommand(WallSession::ID_SWITCH_VIDEO_WALL);
    EXPECT_EQ(names.Take(), (Calls{"SaveSignalNames P9 L0 1", "LoadSignalNames W9 L0",
                                   "LoadInputTypes W9 L0", "LoadCommunicateState W9 L0"}));
    view->OnCommand(WallSession::ID_SWITCH_SEPARATION);
    EXPECT_EQ(names.Take(), (Calls{"SaveSignalNames W9 L0 0", "LoadSignalNames S105 L0",
                                   "LoadInputTypes S105 L0", "LoadCommunicateState S105 L0"}));
}

// The language combo saves the names under the old language and loads them under the new one.
TEST_F(NameMomentsTest, ALanguageSwitchSavesTheOldLanguageAndLoadsTheNew)
{
    names.Take();
    combo.chosen = 2;
    view->OnCommand(LanguageSwitch::ID_LANGUAGE_COMBO);
    EXPECT_EQ(names.Take(), (Calls{"SaveSignalNames P9 L0 1", "LoadSignalNames P9 L2"}));
}

// The communicate command turns the switch over and stores it at once; its element shows it
// checked while it is on, and a restart finds it as it was left.
TEST_F(NameMomentsTest, TheCommunicateCommandTogglesAndStoresTheSwitch)
{
    constexpr int kCommunicate = SceneCommands::ID_SCHEDULE_COMMUNICATE;
    names.Take();
    EXPECT_FALSE(commands.State(kCommunicate)->checked);
    view->OnCommand(kCommunicate);
    EXPECT_EQ(names.Take(), (Calls{"SaveCommunicateState P9 L0 1"}));
    EXPECT_TRUE(view->Session().Names().m_scheduleCommunicate);
    EXPECT_TRUE(commands.State(kCommunicate)->checked);
    EXPECT_EQ(commands.State(kCommunicate)->caption,
              std::optional<QString>(QStringLiteral("Open Schedule Task Communicate")));

    view->OnCommand(kCommunicate);
    view->OnCommand(kCommunicate);
    EXPECT_EQ(names.Take(),
              (Calls{"SaveCommunicateState P9 L0 0", "SaveCommunicateState P9 L0 1"}));
    view.reset();
    MakeView();
    EXPECT_TRUE(view->Session().Names().m_scheduleCommunicate);
}
