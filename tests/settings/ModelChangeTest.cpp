/*
 * Picks a model by command in a full view and checks the effects on the device link, the command
 * check marks and the configuration file. The fixture reads back the same file the test seeded, so
 * both sides of the rewrite can be compared. The link has to be open first, otherwise finding it
 * closed at the end would prove nothing.
 */
#include "ViewRig.h"
#include "models/DeviceTypes.h"

#include <QFile>

namespace {

class ModelChangeTest : public ViewTest
{
protected:
    QString KindFile() const { return folder.Path(QStringLiteral("Config/ConfigInfo_P.ini")); }
    QString KindFileText() const
    {
        // A file that cannot be opened reads as empty text, so the comparisons fail instead of the
        // helper.
        QFile file(KindFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace

TEST_F(ModelChangeTest, AnotherModelClosesTheLinkAndRewritesTheProcessorSection)
{
    // Stale is a key the new section does not hold, so it must vanish; Keep belongs to another
    // section and must survive.
    folder.Write(QStringLiteral("Config/ConfigInfo_P.ini"),
                 "[PROCESSOR_CONFIG]\nDevice_Model=9\nStale=1\n[Other]\nKeep=1\n");
    ASSERT_TRUE(OpenLink());
    const FrameSender& link = Session().Device().Sender();
    ASSERT_TRUE(link.IsLinkOpen());
    // The same model saves its names and leaves the link alone.
    view->OnCommand(33025);
    EXPECT_TRUE(link.IsLinkOpen());

    view->OnCommand(33028);
    EXPECT_FALSE(link.IsLinkOpen());
    EXPECT_EQ(Session().Profile().Model(), 20);
    EXPECT_NE(dynamic_cast<DeviceType_729*>(Session().Profile().DeviceType()), nullptr);
    EXPECT_TRUE(Session().Device().Commands().State(33028)->checked);
    EXPECT_FALSE(Session().Device().Commands().State(33025)->checked);
    // Nothing was sent.
    ASSERT_TRUE(Delivered(Session(), device, 200));
    EXPECT_TRUE(device.Frames().empty());
    // The section is the new model's application state, in place; the other sections stay.
    const std::string text = KindFileText().toStdString();
    // A key that was there keeps its place.
    const std::string head = "[PROCESSOR_CONFIG]\nDevice_Model=20\nLanguage=0\nUserMode=0\n"
                             "Picture=0\nOSD_State=1\nAdvanced_effect=3\nTask_State=0\n"
                             "nSourceNum=0\nSaveMode1_State=0\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("\nUserMode12_Name=User Mode 12\n"), std::string::npos);
    EXPECT_NE(text.find("\nrow_1=2\ncolumn_1=2\nFormat_1=13\nFormat_HSize1=1920\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Stale"), std::string::npos);
    EXPECT_NE(text.find("\n[Other]\nKeep=1\n"), std::string::npos);
}
