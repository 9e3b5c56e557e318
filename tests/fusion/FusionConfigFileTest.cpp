#include "fusion/FusionConfigFile.h"

#include "TestDataFolder.h"
#include "fusion/warp/WarpEngine.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList WorkFolders()
{
    return QDir(ProgramFolder::DataRoot())
        .entryList({QStringLiteral("fusion-work-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// A save and a load leave nothing of their work behind, and what a killed one left (its folder
// with the library's copy of the configuration) goes at the next start, with nothing else.
TEST(FusionConfigFileTest, WorkFoldersEndWithTheirCallOrAtTheNextStart)
{
    const TestDataFolder folder;
    WarpEngine engine;
    ASSERT_TRUE(engine.CreateGrid(0));
    const QString saved = folder.Path(QStringLiteral("chosen/channel.dat"));
    QDir().mkpath(QFileInfo(saved).absolutePath());
    ASSERT_TRUE(FusionConfigFile::Save(0, saved));
    EXPECT_EQ(QFileInfo(saved).size(), FusionConfigFile::kFileBytes);
    ASSERT_TRUE(FusionConfigFile::Load(0, saved));
    EXPECT_TRUE(WorkFolders().isEmpty());
    EXPECT_EQ(QDir(QFileInfo(saved).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("channel.dat")});

    folder.Write(QStringLiteral("fusion-work-Ab12Cd/config_1.dat"), QByteArray(12344, '\0'));
    folder.Write(QStringLiteral("fusion-work-Zz99Yy/deeper/x"), "x");
    folder.Write(QStringLiteral("fusion-workbench.txt"), "kept");
    FusionConfigFile::RemoveLeftovers();
    EXPECT_TRUE(WorkFolders().isEmpty());
    EXPECT_TRUE(QFile::exists(folder.Path(QStringLiteral("fusion-workbench.txt"))));
    engine.DeleteGrid(0);
}

} // namespace
