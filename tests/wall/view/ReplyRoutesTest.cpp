#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "link/replies/ReplyHandlerId.h"
#include "wall/view/CMURALINEView.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace {

using enum ReplyHandlerId;

// The replies whose handlers come with a subsystem that is not built yet, and that subsystem. A
// reply leaves this list in the change that registers its handler: the test fails for a reply
// that is neither registered nor listed, and for one that is listed but registered.
const std::map<ReplyHandlerId, std::string> kWaiting = {};

class ReplyRoutesTest : public testing::Test
{
protected:
    ReplyRoutesTest() : m_view(ViewEnvironment{}) {}

    void Dispatch(const char* hex)
    {
        const QByteArray frame = HexBytes(QString::fromLatin1(hex));
        m_view.Session().Device().Dispatch(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    TestDataFolder m_folder;
    Console m_view;
};

} // namespace

TEST_F(ReplyRoutesTest, EveryReplyHasItsHandlerOrWaitsForANamedSubsystem)
{
    const ReplyRoutes& routes = m_view.Session().Device().Routes();
    for (std::size_t index = 0; index < kReplyHandlerCount; ++index) {
        const auto id = static_cast<ReplyHandlerId>(index);
        const bool waiting = kWaiting.contains(id);
        EXPECT_NE(routes.IsRouted(id), waiting)
            << "reply handler " << index
            << (waiting ? " is registered: take it off the waiting list"
                        : " is neither registered nor waiting for a subsystem");
    }
}

TEST_F(ReplyRoutesTest, TheInputTypeReplyRenamesTheInputAndMarksThePaneStale)
{
    ASSERT_EQ(m_view.Session().InputTypes().Names().value(3), QStringLiteral("DVI"));
    ASSERT_FALSE(m_view.Session().InputTypes().IsStale());

    Dispatch("E9 01 02 03 07 F6 0D 0A");

    EXPECT_EQ(m_view.Session().InputTypes().Names().value(3), QStringLiteral("SVIDEO"));
    EXPECT_TRUE(m_view.Session().InputTypes().IsStale());
}

TEST_F(ReplyRoutesTest, ABoxThatAReplyRaisesAppearsOnceAfterTheDispatch)
{
    RecordingMessageBox boxes;
    // The factory default's request, which the result answers.
    m_view.Session().Device().Routes().Pending().Expect(SettingResult);
    Dispatch("E9 01 04 FF FF EC 0D 0A");
    EXPECT_TRUE(boxes.Requests().empty());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("DSettingSuccessText")});
}

// The port-map reply of a six-port separation model and of the processor kind reaches the
// program's dialog of its form after the dispatch, with the view's language, the current layout's
// grid and the link in use.
TEST(ReplyRoutesPortMapTest, ThePortMapReplyOpensTheProgramsDialogOfItsForm)
{
    const struct
    {
        DeviceKind kind;
        ModelCode model;
        PortMapForm form;
    } cases[] = {{DeviceKind::Separation, 103, PortMapForm::SixPort},
                 {DeviceKind::Separation, 107, PortMapForm::Separation},
                 {DeviceKind::Processor, 4, PortMapForm::Processor}};
    for (const auto& c : cases) {
        TestDataFolder folder;
        std::vector<PortMapRequest> opened;
        ViewEnvironment environment;
        environment.portMapDialog = [&opened](const PortMapRequest& request) {
            opened.push_back(request);
        };
        Console view(environment);
        WallSession& session = view.Session();
        session.Profile().SetDeviceKind(c.kind);
        session.Profile().SetModelCode(c.model);
        session.Wall().m_screenLayout.rows = 2;
        session.Wall().m_screenLayout.columns = 3;
        const QByteArray frame = HexBytes(QStringLiteral("EA 01 31 00 0E 01 02 01 01 01 30 0D 0A"));
        // The read of the map that the reply answers.
        session.Device().Routes().Pending().Expect(OutputMapReply);
        session.Device().Dispatch(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(opened.size(), 1U) << c.model;
        EXPECT_EQ(opened[0].form, c.form) << c.model;
        EXPECT_EQ(opened[0].reply.size(), 13U);
        EXPECT_EQ(opened[0].modelCode, c.model);
        EXPECT_EQ(opened[0].context.language, session.Device().Language());
        EXPECT_EQ(opened[0].context.rows, 2);
        EXPECT_EQ(opened[0].context.columns, 3);
        EXPECT_EQ(opened[0].context.link.link, session.Device().Sender().Reference().link);
    }
}
