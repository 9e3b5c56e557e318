#include "../wall/session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "scenes/ScenePersistence.h"
#include "scenes/SceneSection.h"
#include "wall/model/CRectangle.h"
#include "wall/view/CMURALINEView.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kTake717 = 33022;
constexpr int kSaveScene1 = 33066;
constexpr int kCallScene1 = 33051;
constexpr int kDisconnect = 32771;
constexpr int kWizard = 32604;
const QString kSection = QStringLiteral("PROCESSOR_TYPE_717");

// A new operator's first session: a data folder that holds only "Config/" and "Languages/" (no
// model has a folder yet), the 717 taken by hand, a simulated device on loopback. Every save
// must make the folders it writes into.
class FreshDataFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        ViewEnvironment environment;
        environment.persistence = &persistence;
        SetupController::SetupDialogs setup;
        setup.wizard = [this](const WizardRun& run) -> std::optional<WizardSettings> {
            wizardRuns.push_back(run.model);
            return ThreeWindows();
        };
        setup.zoom = [](int, WizardSettings&, const WindowZoom::PictureOf&,
                        const std::function<void()>&) {
        };
        view = std::make_unique<Console>(environment, WallEnvironment{}, SettingsEnvironment{},
                                         InputOptionDialogs{}, MaintenanceDialogs{}, setup);
    }

    // The finished wizard: one card of 1920 x 1080, three windows side by side on sources 4, 5
    // and 6 (each on a card of its own), saved into scene file 1.
    static WizardSettings ThreeWindows()
    {
        WizardSettings record = WizardRecord::Defaults();
        record.words[WizardPlacement::kTotalWidth] = 1920;
        record.words[WizardPlacement::kTotalHeight] = 1080;
        record.words[WizardPlacement::kFirstCardWidth] = 1920;
        record.words[WizardPlacement::kFirstCardHeight] = 1080;
        record.words[WizardRecord::kWindowCount] = 3;
        for (int i = 0; i < 3; ++i) {
            record.words[WizardRecord::kFirstWindowSource + i] = 4 + i;
            WizardRecord::SetWindowRect(record, i, 640 * i, 0, 640 * (i + 1), 1080);
        }
        record.words[WizardRecord::kSaveTarget] = 1;
        return record;
    }

    WallSession& Session() { return view->Session(); }
    bool OpenLink() { return OpenLoopbackLink(Session(), view->View(), device); }
    QString ModelFolder() { return Session().Profile().GetModelConfigFolder(); }
    QString SceneFile(int n)
    {
        return ModelFolder() + QStringLiteral("/Config/UseConfig%1.ini").arg(n);
    }
    int StoredWindows(const QString& file)
    {
        ProfileIni::ClearCache();
        return ProfileIni::GetInt(file, kSection, QStringLiteral("rectnum"), -1);
    }
    void AddWindow(int number)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = number;
        record.layerIndex = number;
        record.source = {0, number, number, 0, 0};
        record.wallRect = IntRect{0, 0, 960, 540};
        Session().Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    TestDataFolder folder;
    ScenePersistence persistence;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    std::vector<ModelCode> wizardRuns;
    std::unique_ptr<Console> view;
};

TEST_F(FreshDataFolderTest, ATakenModelSavesCallsExportsAndFinishesTheWizardWithoutItsFolder)
{
    view->OnCommand(kTake717);
    ASSERT_EQ(Session().Profile().Model(), 5);
    ASSERT_EQ(ModelFolder(), folder.Path(QStringLiteral("717")));
    ASSERT_FALSE(QFileInfo::exists(ModelFolder()));

    // Save a user mode: the scene file, then the device is told (mode 1: E9 01 10 01 00, sum FB).
    ASSERT_TRUE(OpenLink());
    AddWindow(1);
    view->OnCommand(kSaveScene1);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{});
    EXPECT_TRUE(SceneSection::HasValidTag(SceneFile(1), kSection));
    EXPECT_EQ(StoredWindows(SceneFile(1)), 1);
    ASSERT_TRUE(SpinEventLoop([&] { return !device.Frames().empty(); }));
    EXPECT_EQ(device.Frames().front().toHex(' ').toUpper(), QByteArray("E9 01 10 01 00 FB 0D 0A"));

    // Call it back from the file, with the link down.
    view->OnCommand(kDisconnect);
    Session().Wall().ClearWindows();
    view->OnCommand(kCallScene1);
    EXPECT_EQ(Session().Wall().m_pWindowList->Count(), 1);

    // The model's folder can go while the console runs: the export makes it again.
    ASSERT_TRUE(QDir(ModelFolder()).removeRecursively());
    EXPECT_TRUE(view->Scenes().Scenes().ExportScene(SceneFile(2)));
    EXPECT_TRUE(SceneSection::HasValidTag(SceneFile(2), kSection));

    // The wizard's save, once more into a folder that is gone.
    ASSERT_TRUE(QDir(ModelFolder()).removeRecursively());
    ASSERT_TRUE(OpenLink());
    view->OnCommand(kWizard);
    ASSERT_EQ(wizardRuns, std::vector<ModelCode>{5});
    ASSERT_TRUE(SpinEventLoop([&] { return StoredWindows(SceneFile(1)) == 3; }));
    EXPECT_TRUE(SceneSection::HasValidTag(SceneFile(1), kSection));
    // Only the output format the placement chose is told; no save failed.
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("SOutputFormatText")});
}

} // namespace
