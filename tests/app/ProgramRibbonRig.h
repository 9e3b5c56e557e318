#pragma once

#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "app/MainFrameServices.h"
#include "commands/CommandRegistry.h"
#include "models/ModelCodes.h"
#include "preedit/LiveModeCommands.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "scenes/ScenePersistence.h"
#include "screens/dialogs/ScreenDialogs.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "shell/frame/MainFrameModelUi.h"
#include "shell/frame/RibbonLayout.h"
#include "sources/dialogs/VgaAutoDialogs.h"
#include "sources/edid/EdidBurnSelection.h"
#include "wall/view/CMURALINEView.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The main frame with every part that registers commands and every dialog seam, wired as the
// program wires them, in the language "Config.ini" names; every question is answered OK.
class ProgramRibbonRig
{
public:
    explicit ProgramRibbonRig(int language)
    {
        for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
            QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
            if (shipped.open(QIODevice::ReadOnly)) {
                m_folder.Write(QStringLiteral("Languages/") + QLatin1String(file),
                               shipped.readAll());
            }
        }
        m_folder.Write(QStringLiteral("Config/Config.ini"),
                       QStringLiteral("[Language]\nLanguage=%1\n").arg(language).toUtf8());
        m_frame = std::make_unique<CMainFrame>(0, nullptr);
        m_modelUi = std::make_unique<MainFrameModelUi>(*m_frame);
        m_screenDialogs = std::make_unique<ScreenDialogs>(m_frame.get());
        m_services = std::make_unique<MainFrameServices>(*m_frame);
        m_vgaDialogs = std::make_unique<VgaAutoDialogs>(m_frame.get());
        m_frame->AttachCommands(m_registry);
        m_liveMode = ConsoleWiring::BuildConsole(Parts(), m_console);
    }

    // The parts the program hands its wiring, over this rig's frame and registry.
    ProgramParts Parts()
    {
        return {*m_frame,
                *m_services,
                m_persistence,
                m_registry,
                *m_vgaDialogs,
                m_edidBurnSelection,
                {m_modelUi.get(), m_screenDialogs.get()},
                [this] {
                    return m_console.get();
                }};
    }

    ~ProgramRibbonRig()
    {
        m_liveMode.reset();
        m_console.reset();
    }

    ProgramRibbonRig(const ProgramRibbonRig&) = delete;
    ProgramRibbonRig& operator=(const ProgramRibbonRig&) = delete;

    CMainFrame& Frame() { return *m_frame; }
    CommandRegistry& Registry() { return m_registry; }

    // Chooses a language in the ribbon's language combo, as the operator does.
    bool SwitchLanguage(int language)
    {
        auto* combo = qobject_cast<QComboBox*>(
            m_frame->RibbonBar()->FindByCommand(RibbonLayout::ID_LANGUAGE_COMBO, true));
        if (combo == nullptr) {
            return false;
        }
        combo->setCurrentIndex(language);
        emit combo->activated(language);
        return m_frame->Language() == language;
    }

    // One ribbon the operator can reach: every processor model chosen by hand, the other device
    // kinds, and the separation models as their hello answers name them.
    struct Stop
    {
        std::string name;
        int command;           // the command that takes it; 0 for a hello answer
        int separationVariant; // the hello answer's variant byte
    };
    static std::vector<Stop> Stops()
    {
        std::vector<Stop> stops;
        for (int command = WallSession::ID_FIRST_MODEL; command <= WallSession::ID_LAST_MODEL;
             ++command) {
            const std::optional<ModelCode> code = ModelCodeFromCommand(command);
            if (const ModelCodeInfo* model = code ? FindModelCode(*code) : nullptr) {
                stops.push_back({model->designation, command, 0});
            }
        }
        stops.push_back({"video wall", WallSession::ID_SWITCH_VIDEO_WALL, 0});
        stops.push_back({"separation", WallSession::ID_SWITCH_SEPARATION, 0});
        for (int variant = 2; variant <= kSeparationVariants; ++variant) {
            stops.push_back({"separation variant " + std::to_string(variant), 0, variant});
        }
        stops.push_back({"edge blending", WallSession::ID_SWITCH_EDGE_BLENDING, 0});
        return stops;
    }

    // Takes the stop's ribbon; false when the command changed nothing it could run.
    bool Reach(const Stop& stop)
    {
        if (stop.command != 0) {
            return m_registry.Dispatch(stop.command);
        }
        // E9 <size> 01 <model: the separation family> <variant> <sum> 0D 0A.
        std::vector<std::uint8_t> hello = {0xE9, 0x00, 0x01, 0xA0,
                                           std::uint8_t(stop.separationVariant)};
        unsigned sum = 0;
        for (const std::uint8_t byte : hello) {
            sum += byte;
        }
        hello.insert(hello.end(), {std::uint8_t(sum & 0xFF), 0x0D, 0x0A});
        m_console->Session().Device().Dispatch({hello.data(), hello.size()});
        return true;
    }

    // One element of the ribbon: a button, check box or combo box of a panel or of the tab row,
    // or an item of a button's menu.
    struct Element
    {
        std::string where;
        int command;
        QWidget* widget; // null for a menu item
        QAction* action; // null for a widget
    };
    // The elements in the order of the categories and panels; with shownOnly, those the operator
    // sees: of shown categories and panels, and not hidden themselves.
    std::vector<Element> Elements(bool shownOnly = true) const
    {
        std::vector<Element> elements;
        const Ribbon& ribbon = *m_frame->RibbonBar();
        const auto add = [&elements](const std::string& where, int command, QWidget* widget) {
            elements.push_back({where, command, widget, nullptr});
            const auto* button = qobject_cast<const RibbonButton*>(widget);
            if (button == nullptr || button->Menu() == nullptr) {
                return;
            }
            for (QAction* item : button->Menu()->actions()) {
                if (!item->isSeparator()) {
                    elements.push_back({where + " menu", item->data().toInt(), nullptr, item});
                }
            }
        };
        for (int c = 1; c < ribbon.CategoryCount(); ++c) {
            if (shownOnly && !ribbon.IsCategoryVisible(c)) {
                continue;
            }
            const RibbonCategory& category = *ribbon.Category(c);
            for (int p = 0; p < category.PanelCount(); ++p) {
                const RibbonPanel& panel = *category.Panel(p);
                if (shownOnly && panel.isHidden()) {
                    continue;
                }
                for (const RibbonPanel::Element& element : panel.Elements()) {
                    if (element.command != 0 && !(shownOnly && element.widget->isHidden())) {
                        add(std::to_string(c) + '.' + std::to_string(p) + ' ' +
                                std::to_string(element.command),
                            element.command, element.widget);
                    }
                }
            }
        }
        for (RibbonButton* button : ribbon.TabRowButtons()) {
            add("tab row " + std::to_string(button->Command()), button->Command(), button);
        }
        return elements;
    }

private:
    // The separation models a hello answer names, by variant byte from 1.
    static constexpr int kSeparationVariants = 9;

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes{MessageBoxSeam::IDOK};
    ScenePersistence m_persistence;
    CommandRegistry m_registry;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<MainFrameModelUi> m_modelUi;
    std::unique_ptr<ScreenDialogs> m_screenDialogs;
    std::unique_ptr<MainFrameServices> m_services;
    std::unique_ptr<VgaAutoDialogs> m_vgaDialogs;
    EdidBurnSelection m_edidBurnSelection;
    std::unique_ptr<Console> m_console;
    std::unique_ptr<LiveModeCommands> m_liveMode;
};
