/*
 * Applies the plans of the device kinds to a real CMainFrame and compares the commands its ribbon
 * panels then hold. Switch builds a plan, adds the panel changes to it and applies it through
 * MainFrameModelUi; Commands and Text read the outcome. One frame lives through all the switches
 * of a test, so each step starts from the panels the step before left, and the order of the steps
 * is part of what is tested.
 */
#include "wall/session/KindPanels.h"

#include "TestDataFolder.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/MainFrameModelUi.h"
#include "wall/session/KindUiPlan.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The kinds' plans applied to the real main frame, as made for an administrator.
class KindPanelsTest : public testing::Test
{
protected:
    KindPanelsTest()
    {
        // Written before the frame is made, so that the name is there if the frame reads it while
        // it is built. It is the same name that the lookup in Switch gives.
        m_folder.Write(QStringLiteral("Config/Config.ini"), "[DeviceName]\nVQ703=Alpha\n");
        m_frame = std::make_unique<CMainFrame>(0, nullptr);
        m_modelUi = std::make_unique<MainFrameModelUi>(*m_frame);
    }

    // Returns what ApplyModelUi reports; the tests stop on false, since later steps build on this
    // one. User type 0 is the administrator, 2 the Users level.
    bool Switch(DeviceKind kind, ModelCode code, int userType = 0)
    {
        ModelUiPlan plan = BuildKindUiPlan(kind, code, userType, 0);
        // Captions come out as "C" and their number, so a test can tell which caption a button was
        // given: 149 gives "C149". Only VQ703 has a configured name; other keys fall back to their
        // default text.
        const KindPanelTexts texts{[](int caption) { return QStringLiteral("C%1").arg(caption); },
                                   [](const QString& key, const QString& defaultText) {
                                       return key == QLatin1String("VQ703")
                                                  ? QStringLiteral("Alpha")
                                                  : defaultText;
                                   }};
        AddKindPanels(plan, kind, code, texts);
        return m_modelUi->ApplyModelUi(plan);
    }

    RibbonPanel& Panel(int category, int panel) const
    {
        return *m_frame->RibbonBar()->Category(category)->Panel(panel);
    }

    // Commands of a panel, "|" for a separator.
    std::string Commands(int category, int panel) const
    {
        std::ostringstream out;
        for (const RibbonPanel::Element& element : Panel(category, panel).Elements()) {
            // tellp is 0 only before the first element, so the list gets no leading space.
            out << (out.tellp() > 0 ? " " : "");
            if (element.command == 0) {
                out << '|';
            } else {
                out << element.command;
            }
        }
        return out.str();
    }

    QString Text(int category, int panel, int command) const
    {
        const auto* element = qobject_cast<const QAbstractButton*>(
            Panel(category, panel).FindByCommand(command, false));
        return element != nullptr ? element->text() : QStringLiteral("<none>");
    }

    // Destroyed in reverse order: m_modelUi, which was made on the frame, goes before the frame,
    // and the folder goes last.
    TestDataFolder m_folder;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<MainFrameModelUi> m_modelUi;
};

const std::string kDevicesWithModels = "33005 32770 32771 32772 | 33012 33017 33018 33025 33026 "
                                       "33027 33028 33038 33039 33040 33030 33031 33032 33033 | "
                                       "57665";
// The separators leave together with the check boxes.
const std::string kDevicesShort = "33005 32770 32771 32772 57665";

} // namespace

// The "Devices" panel: the model check boxes come and go with the processor kind, the four
// buttons and Exit stay; the check boxes are named from the configuration.
TEST_F(KindPanelsTest, TheDevicesPanelHoldsTheModelsInTheProcessorKindOnly)
{
    // The frame starts with the model check boxes before any switch; the first step relies on it.
    ASSERT_EQ(Commands(1, 0), kDevicesWithModels);
    // Code 105 under VideoWall shows that the kind decides and not the code, and the repeated
    // Processor step that the check boxes are not added twice.
    const struct
    {
        DeviceKind kind;
        ModelCode code;
        const std::string& devices;
    } steps[] = {
        {DeviceKind::VideoWall, 9, kDevicesShort},
        {DeviceKind::Processor, 9, kDevicesWithModels},
        {DeviceKind::EdgeBlending, 9, kDevicesShort},
        {DeviceKind::Separation, 105, kDevicesShort},
        {DeviceKind::VideoWall, 105, kDevicesShort},
        {DeviceKind::Processor, 9, kDevicesWithModels},
        {DeviceKind::Processor, 9, kDevicesWithModels},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(Switch(step.kind, step.code)) << static_cast<int>(step.kind);
        EXPECT_EQ(Commands(1, 0), step.devices) << static_cast<int>(step.kind);
    }
    EXPECT_EQ(Text(1, 0, 33012), QLatin1String("Alpha"));
    EXPECT_EQ(Text(1, 0, 33033), QLatin1String("VQ3100E"));
    EXPECT_EQ(Text(1, 0, 57665), QLatin1String("C6"));
    // The channel panel of edge blending holds four elements and keeps them.
    EXPECT_EQ(Commands(8, 2), "35599 35600 35601 35602");
}

// Categories 17 and 20 of the separation models, one switch after another: a model that leaves
// a panel unchanged keeps what the model before it put there.
TEST_F(KindPanelsTest, TheSeparationModelsFillAndTrimCategories17And20)
{
    const std::string wallAdvance = "32783 32785 32810 32817 32819 32820 | 32796 32797 | 32789";
    // 106 drops 32720 from the setting panel and 101 brings it back; 101 also cuts the advance
    // panel to two commands, and 103 then puts 32800 in place of 32785.
    const struct
    {
        ModelCode code;
        std::string setting; // 17, panel 0
        std::string advance; // 20, panel 0
        std::string expert;  // 20, panel 2
    } steps[] = {
        {105, "32773 32720 32778", "32783 32800 32811 32812 | 32796 32797 | 32815",
         "32704 32703 32794 32805 32806 32809 32814"},
        {106, "32773 32778", wallAdvance, "32704 32703 32794 32805 32806 32809 32818 32814 32816"},
        {107, "32773 32778", wallAdvance, "32704 32703 32794 32805 32806 32809 32818 32814 32816"},
        {101, "32773 32720 32778", "32783 32785", "32704 32703 32794 32805 32806 32809"},
        {103, "32773 32720 32778", "32783 32800", "32704 32703 32794 32805 32806 32809 32814"},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(Switch(DeviceKind::Separation, step.code)) << step.code;
        EXPECT_EQ(Commands(17, 0), step.setting) << step.code;
        EXPECT_EQ(Commands(20, 0), step.advance) << step.code;
        EXPECT_EQ(Commands(20, 2), step.expert) << step.code;
    }
    EXPECT_EQ(Text(20, 0, 32800), QLatin1String("C149"));
    EXPECT_EQ(Text(20, 2, 32814), QLatin1String("C165"));

    // The Users level changes no panel.
    ASSERT_TRUE(Switch(DeviceKind::Separation, 106, 2));
    // These are still the commands of 103, the last step above; as administrator, 106 would have
    // brought the list in wallAdvance.
    EXPECT_EQ(Commands(20, 0), "32783 32800");
    EXPECT_EQ(Commands(1, 0), kDevicesShort);
}
