/*
 * Follows a factory reset from its question to its effects on the files, the wall, the session and
 * the device. The two plain tests pin the list of files and the input names of a model; the
 * fixture runs the command through a Console linked to a simulated device. After an OK the model's
 * existing files are emptied, and a failure there stops the reset before a frame is sent or the
 * wall is cleared. The folder of these files depends on the model, so a test has to set its model
 * before it writes them.
 */
#include "settings/FactoryDefaultCommand.h"

#include "../wall/session/LoopbackSession.h"
#include "SettingsRig.h"
#include "app/Console.h"
#include "scenes/ScenePersistence.h"
#include "settings/FactoryFiles.h"
#include "settings/FactoryInputNames.h"
#include "settings/OpenWindowCommand.h"
#include "wall/view/CMURALINEView.h"

#include <QDir>
#include <QFile>

namespace {

// An emptied file still holds two bytes, the byte order mark of little-endian UTF-16.
const QByteArray kEmptyIni("\xFF\xFE", 2);

// The view is declared last, so the Console is destroyed before the frame and the persistence it
// was built on.
class FactoryDefaultTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        view = std::make_unique<Console>(FrameEnvironment(frame, &persistence));
        boxes.SetAnswer(MessageBoxSeam::IDOK);
    }

    WallSession& Session() { return view->Session(); }
    bool OpenLink() { return OpenLoopbackLink(Session(), view->View(), device); }
    void Reset() { view->OnCommand(FactoryDefaultCommand::ID_FACTORY_DEFAULT); }
    QString ModelFile(const QString& name)
    {
        return Session().Profile().GetModelConfigFolder() + QStringLiteral("/Config/") + name;
    }
    void WriteModelFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(Session().Profile().GetModelConfigFolder() + QStringLiteral("/Config"));
        QFile file(ModelFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as the word missing, so it is not mistaken for an empty
    // one.
    QByteArray ReadModelFile(const QString& name)
    {
        QFile file(ModelFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    // One window is enough to tell a cleared wall from one left alone.
    void AddWindow()
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = 1;
        record.wallRect = IntRect{0, 0, 960, 540};
        Session().Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    ScenePersistence persistence;
    SettingsFrame frame{SourceTreeIds::ID_USER_MODE_TREE};
    std::unique_ptr<Console> view;
};

// The twelve scene files go by number and not by the alphabet, so UseConfig2.ini comes before
// UseConfig10.ini. The test of a file that cannot be written relies on Config.ini coming before
// ScrConfig.ini.
TEST(FactoryFiles, AreEmptiedInTheirOrder)
{
    QStringList expected;
    for (const char* name :
         {"Config.ini", "Setting.ini", "ScrConfig.ini", "TimeSchedule.ini", "UseConfig1.ini",
          "UseConfig2.ini", "UseConfig3.ini", "UseConfig4.ini", "UseConfig5.ini", "UseConfig6.ini",
          "UseConfig7.ini", "UseConfig8.ini", "UseConfig9.ini", "UseConfig10.ini",
          "UseConfig11.ini", "UseConfig12.ini", "PresetData.ini"}) {
        expected << QStringLiteral("/m/Config/") + QLatin1String(name);
    }
    EXPECT_EQ(FactoryFiles(QStringLiteral("/m")), expected);
}

TEST(FactoryInputNames, FollowTheModelsTable)
{
    // Made-up types let a name taken from this table be told from a fixed one. Model 7 has eight
    // fixed names and takes its ninth, T9, from here; model 4 with an empty table falls back on
    // DVI; model 1 does not use the types.
    const QStringList types = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
    EXPECT_EQ(FactoryInputNames(7, types),
              (QStringList{"CV1", "CV2", "VGA", "HDMI", "D_DVI", "B_CV2", "B_VGA", "B_HDMI", "T9"}))
        << "717D";
    EXPECT_EQ(FactoryInputNames(4, {}), (QStringList{"A_CV1", "A_CV2", "A_VGA", "A_DVI", "B_CV1",
                                                     "B_CV2", "B_VGA", "B_HDMI", "DVI"}))
        << "713 without a type table";
    EXPECT_EQ(FactoryInputNames(1, types),
              (QStringList{"CV1", "CV2", "VGA", "DVI", "HDMI", "USB"}));
    const std::optional<QStringList> card3150 = FactoryInputNames(27, types);
    // An empty optional means that the model's names are left alone, so it is checked before the
    // list is read.
    ASSERT_TRUE(card3150);
    EXPECT_EQ(card3150->size(), 24);
    EXPECT_EQ(card3150->mid(21), (QStringList{"8_DVI", "8_VGA", "8_CVBS"}));
    EXPECT_EQ(FactoryInputNames(23, types)->size(), 12);
    EXPECT_FALSE(FactoryInputNames(6, types)) << "412L keeps its names";
    EXPECT_FALSE(FactoryInputNames(9, types)) << "727N keeps its names";
}

TEST_F(FactoryDefaultTest, CancelChangesNothing)
{
    ASSERT_TRUE(OpenLink());
    WriteModelFile(QStringLiteral("Setting.ini"), "[A]\nb=1\n");
    AddWindow();
    boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    Reset();
    ASSERT_TRUE(Delivered(Session(), device, 150));
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_EQ(ReadModelFile(QStringLiteral("Setting.ini")), QByteArray("[A]\nb=1\n"));
    EXPECT_EQ(Session().Wall().m_pWindowList->Count(), 1);
    ASSERT_EQ(boxes.Requests().size(), 1U);
    EXPECT_EQ(boxes.Requests()[0].textKey, QLatin1String("ResetParamText"));
    EXPECT_EQ(boxes.Requests()[0].type,
              unsigned(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONWARNING));
}

TEST_F(FactoryDefaultTest, A402IsResetOnBothSidesAndOpensItsWindow)
{
    UseModelLayout(Session(), 1);
    ASSERT_TRUE(OpenLink());
    for (const char* name : {"Config.ini", "Setting.ini", "UseConfig1.ini", "UseConfig12.ini"}) {
        WriteModelFile(QLatin1String(name), "[Section]\nkey=value\n");
    }
    AddWindow();
    // The open-window command as a counter.
    int opened = 0;
    Session().Device().Commands().Unregister(OpenWindowCommand::ID_OPEN_WINDOW);
    Session().Device().Commands().Register(OpenWindowCommand::ID_OPEN_WINDOW, [&](int) {
        // Adds 1 on an empty wall and 100 on one that still has a window, so a final count of 1
        // proves a single call, made after the wall was cleared.
        opened += Session().Wall().m_pWindowList->IsEmpty() ? 1 : 100;
    });
    // These values differ from the defaults, so the 60, 0 and 40 checked below can come only from
    // the reset.
    Session().Running().SetFrameRate(30);
    Session().UserModes().SetLastSceneFileMode(4);
    view->Osd().SetSendDelay(5);
    Reset();

    const QStringList frames = FramesAfter(device, 1);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames[0], QLatin1String("E9 01 04 00 00 EE 0D 0A"));
    // The scene files that existed hold the mark alone; the names and the application state
    // are then written afresh into the emptied "Setting.ini" and "Config.ini"; a missing file is
    // not made.
    for (const char* name : {"UseConfig1.ini", "UseConfig12.ini"}) {
        EXPECT_EQ(ReadModelFile(QLatin1String(name)), kEmptyIni) << name;
    }
    for (const char* name : {"Config.ini", "Setting.ini"}) {
        const QByteArray bytes = ReadModelFile(QLatin1String(name));
        EXPECT_TRUE(bytes.startsWith(kEmptyIni)) << name;
        EXPECT_FALSE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                        bytes.size() / 2)
                         .contains(QLatin1String("[Section]")))
            << name;
    }
    EXPECT_FALSE(QFileInfo::exists(ModelFile(QStringLiteral("TimeSchedule.ini"))));
    const auto& names = Session().Names().m_signalNames;
    EXPECT_EQ(QStringList(names.begin(), names.begin() + 7),
              (QStringList{"CV1", "CV2", "VGA", "DVI", "HDMI", "USB", names[6]}));
    EXPECT_EQ(Session().Running().FrameRate(), 60);
    EXPECT_EQ(view->Osd().SendDelay(), 40);
    EXPECT_EQ(Session().UserModes().LastSceneFileMode(), 0);
    EXPECT_EQ(Session().Inputs().FlagAt(7), 1);
    EXPECT_EQ(opened, 1) << "the 402 opens its window on the emptied wall";
}

TEST_F(FactoryDefaultTest, AFileThatCannotBeWrittenStopsBeforeAnythingIsSent)
{
    ASSERT_TRUE(OpenLink());
    WriteModelFile(QStringLiteral("Config.ini"), "[Keep]\nk=1\n");
    // A folder where the file should be: it can never be replaced.
    QDir().mkpath(ModelFile(QStringLiteral("ScrConfig.ini")));
    AddWindow();
    Reset();
    ASSERT_TRUE(Delivered(Session(), device, 150));
    EXPECT_TRUE(device.Frames().empty());
    // Config.ini is first in the list and ScrConfig.ini third, so a failure at the third must not
    // cost the first its contents.
    EXPECT_EQ(ReadModelFile(QStringLiteral("Config.ini")), QByteArray("[Keep]\nk=1\n"))
        << "the file before it is left as it was";
    EXPECT_EQ(Session().Wall().m_pWindowList->Count(), 1);
    EXPECT_EQ(boxes.TextKeys().back(), QLatin1String("FactoryFileFailText"));
    // Lists files only, hidden ones too: the folder named ScrConfig.ini is left out, while a
    // leftover under a dot name would show.
    const QStringList left =
        QDir(Session().Profile().GetModelConfigFolder() + QStringLiteral("/Config"))
            .entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("Config.ini")}) << "no temporary file stays";
}

TEST_F(FactoryDefaultTest, EachKindGetsItsDefaultWallAndWait)
{
    // A reference to the live layout, so the effect of a reset can be read from it directly. No
    // link is opened in this test; the walls and the waits are set without one.
    ScreenLayout& layout = Session().Wall().m_screenLayout;
    // Processor (727N): no wait.
    Reset();
    EXPECT_FALSE(Session().Device().Timers().IsActive(ViewTimers::kFactoryResetWait));
    EXPECT_FALSE(Session().Device().Timers().IsActive(ViewTimers::kFactoryResetWait3150));
    UseModelLayout(Session(), 27);
    Reset();
    EXPECT_TRUE(Session().Device().Timers().IsActive(ViewTimers::kFactoryResetWait3150));
    Session().Device().Timers().Stop(ViewTimers::kFactoryResetWait3150);

    Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    // Moved off the default of 2, so that the check below sees a change.
    layout.rows = 3;
    Reset();
    EXPECT_EQ(std::tie(layout.rows, layout.columns, layout.cellWidth, layout.cellHeight),
              std::make_tuple(2, 2, 1920, 1080));
    // Two cells each way: 2 x 1920 = 3840 and 2 x 1080 = 2160.
    EXPECT_EQ(layout.totalWidthText, QLatin1String("3840"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("2160"));

    Session().Profile().SetDeviceKind(DeviceKind::Separation);
    // The wall gets two rows, and the columns are half the cells rounded down, but at least one: 5
    // cells give 2, while 1 and 0 would give 0 and are raised to 1.
    for (const auto& [cells, columns] : {std::pair{5, 2}, std::pair{1, 1}, std::pair{0, 1}}) {
        layout.cellCount = cells;
        Reset();
        EXPECT_EQ(layout.rows, 2) << cells;
        EXPECT_EQ(layout.columns, columns) << cells;
        EXPECT_TRUE(Session().Device().Timers().IsActive(ViewTimers::kFactoryResetWait));
        // A wait left running would satisfy the check of the next turn even if that reset had not
        // started one.
        Session().Device().Timers().Stop(ViewTimers::kFactoryResetWait);
    }
}

} // namespace
