#include "CMURALINEView.h"
#include "CMainFrame.h"
#include "MainFrameServices.h"
#include "ModelFactory.h"
#include "ProfileIni.h"
#include "ScenePersistence.h"
#include "TestDataFolder.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

// The view in the real frame: it counts and names the sources from the frame's source tree, and
// saves the tree's texts when it goes while the frame is whole.
TEST(ViewFrameWiringTest, ViewReadsAndSavesTheFramesSourceTree)
{
    TestDataFolder folder;
    ScenePersistence persistence;
    CMainFrame frame(0, nullptr);
    MainFrameServices trees(frame);
    ViewEnvironment environment;
    environment.persistence = &persistence;
    environment.frameLabels = &frame;
    environment.frameServices = &trees;
    auto* view = new CMURALINEView(environment);
    frame.AttachView(view);

    QTreeWidget* sourceTree = frame.FindTree(CMURALINEView::kSourceTreeDefault);
    ASSERT_NE(sourceTree, nullptr);
    EXPECT_EQ(view->GetSourceTreeItemCount(), sourceTree->topLevelItemCount());
    sourceTree->topLevelItem(1)->setText(0, QStringLiteral("Desk"));
    delete view;

    QString section;
    CreateDeviceType(9)->GetSignalNameSection(section, QStringLiteral("_E"), true);
    const QString setting = folder.Path(QStringLiteral("727/Config/Setting.ini"));
    EXPECT_EQ(ProfileIni::GetString(setting, section, QStringLiteral("signal_E2")),
              QLatin1String("Desk"));
    EXPECT_EQ(ProfileIni::GetString(setting, section, QStringLiteral("signal_E1")),
              sourceTree->topLevelItem(0)->text(0));
}
