/*
 * Fills the fusion controller's dialog seams with functions over the main frame. Some run a dialog
 * over the frame; the others read or set controls of the ribbon and the edge-blending panes.
 * Controls are looked up by id at each call, so the frame is the one widget pointer kept between
 * calls. A list, edit or box that is not found is no error: reads give a neutral value and writes
 * do nothing.
 */
#include "app/ConsoleWiring.h"
#include "fusion/FusionController.h"
#include "fusion/dialogs/CBCGPDefineGammaDlg.h"
#include "fusion/dialogs/CBCGPFusionConnectDlg.h"
#include "fusion/dialogs/CBCGPFusionIFormatDlg.h"
#include "fusion/dialogs/CFusionBlendConfigDlg.h"
#include "fusion/dialogs/CFusionBrightBandDlg.h"
#include "fusion/dialogs/CFusionDeviceIDDlg.h"
#include "fusion/dialogs/CFusionGamutCorrectDlg.h"
#include "fusion/dialogs/CFusionProgressDlg.h"
#include "fusion/dialogs/CFusionRotatedConfigDlg.h"
#include "models/ModelUiPlan.h"
#include "outlook/OutlookBar.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/RibbonBuilder.h"
#include "shell/language/ControlId.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// The channel panel: panel 2 of the first fusion category, its two buttons and then one button
// per channel.
constexpr int kFusionCategory = 8;
constexpr int kChannelPanel = 2;
constexpr int kFirstChannelMenu = 451;

// The range is half open: the first command plus kFusionChannelCount is already outside it.
bool IsChannelButton(int command)
{
    return command >= FusionController::ID_FUSION_CHANNEL_FIRST &&
           command < FusionController::ID_FUSION_CHANNEL_FIRST + kFusionChannelCount;
}

// Brings the panel to count channel buttons by adding or removing at its end, so the channel
// buttons must stay the panel's last elements. Keep count between 0 and kFusionChannelCount: a
// button past that range would not be counted on the next call, and a negative count would remove
// other elements too.
void ShowChannelButtons(CMainFrame& frame, int count)
{
    RibbonCategory* category = frame.RibbonBar()->Category(kFusionCategory);
    RibbonPanel* panel = category != nullptr ? category->Panel(kChannelPanel) : nullptr;
    if (panel == nullptr) {
        return;
    }
    std::vector<RibbonPanel::Element> elements = panel->Elements();
    int shown = int(std::count_if(elements.begin(), elements.end(), [](const auto& element) {
        return IsChannelButton(element.command);
    }));
    // The panel's size is read again on each pass because every removal shortens it. With 4 shown
    // and a count of 2, the last two buttons go.
    for (; shown > count; --shown) {
        panel->RemoveElement(int(panel->Elements().size()) - 1);
    }
    // With 2 shown and a count of 4, the first pass adds the button for channel 3: the first
    // channel command plus 2, caption 3 and menu 453.
    for (; shown < count; ++shown) {
        ModelRibbonElement button;
        button.kind = ModelRibbonElement::Kind::Button;
        button.command = FusionController::ID_FUSION_CHANNEL_FIRST + shown;
        button.caption = QString::number(shown + 1);
        button.smallImage = 0;
        button.largeImage = 0;
        button.menu = kFirstChannelMenu + shown;
        button.menuDefaultCommand = true;
        // The layout's table is indexed one below the ribbon's categories, so category 8 takes its
        // images from entry 7.
        RibbonBuilder::AddElement(*panel, RibbonLayout::Categories()[kFusionCategory - 1].images,
                                  button, frame.Captions(), frame.Language());
    }
    frame.RefreshCommandStates();
    frame.RibbonBar()->RecalcLayout();
}

// A control of the edge-blending panes by its id.
template <typename Control>
Control* PaneControl(const CMainFrame& frame, int control)
{
    return frame.OutlookBarWidget()->findChild<Control*>(ControlId::ObjectName(control));
}

// A list of the ribbon, else of the edge-blending panes.
QComboBox* RibbonList(const CMainFrame& frame, int command)
{
    // The cast gives null both when the ribbon has no such element and when the element is not a
    // combo box; either way the panes are searched next.
    if (auto* list = qobject_cast<QComboBox*>(frame.RibbonBar()->FindByCommand(command, false))) {
        return list;
    }
    return PaneControl<QComboBox>(frame, command);
}

std::optional<QString> ConfigFile(CMainFrame* frame, bool save, const QString& suggested)
{
    const QString filter = QStringLiteral("Configuration (*.dat);;All files (*)");
    // Qt returns an empty path when the user cancels, which becomes nullopt so that the caller can
    // tell it from a chosen file.
    const QString path = save ? QFileDialog::getSaveFileName(frame, QString(), suggested, filter)
                              : QFileDialog::getOpenFileName(frame, QString(), suggested, filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

FusionDialogs ConsoleWiring::FusionDialogsOver(const ProgramParts& parts)
{
    // The functions capture this pointer and not parts, so they may outlive parts but not the
    // frame.
    CMainFrame* frame = &parts.frame;
    FusionDialogs dialogs;
    dialogs.showChannels = [frame](int count) {
        ShowChannelButtons(*frame, count);
    };
    dialogs.listSelection = [frame](int command) {
        const QComboBox* list = RibbonList(*frame, command);
        // A missing list gives the same -1 that Qt gives for a list with nothing selected.
        return list != nullptr ? list->currentIndex() : -1;
    };
    dialogs.selectListItem = [frame](int command, int index) {
        if (QComboBox* list = RibbonList(*frame, command)) {
            list->setCurrentIndex(index);
        }
    };
    dialogs.connectDialog = [frame](int language, const FusionConnection& connection) {
        return CBCGPFusionConnectDlg::Run(language, connection, frame);
    };
    dialogs.inputFormatDialog = [frame](int language, const FusionInputFormat& format) {
        return CBCGPFusionIFormatDlg::Run(language, format, frame);
    };
    dialogs.deviceOptionsDialog = [frame](int language, const FusionDeviceSwitches& switches) {
        return CFusionDeviceIDDlg::Run(language, switches, frame);
    };
    dialogs.rotationDialog = [frame](const FusionRotationRun& run) {
        CFusionRotatedConfigDlg::Run(run, frame);
    };
    dialogs.storeProgress = [frame](FusionStoreProgress& progress) {
        CFusionProgressDlg::Show(progress, frame);
    };
    dialogs.configFileDialog = [frame](bool save, const QString& suggested) {
        return ConfigFile(frame, save, suggested);
    };
    dialogs.paneText = [frame](int control) {
        const QLineEdit* edit = PaneControl<QLineEdit>(*frame, control);
        // A missing edit reads as empty text, so the caller cannot tell it from a blank one.
        return edit != nullptr ? edit->text() : QString();
    };
    dialogs.setPaneText = [frame](int control, const QString& text) {
        if (QLineEdit* edit = PaneControl<QLineEdit>(*frame, control)) {
            edit->setText(text);
        }
    };
    dialogs.paneChecked = [frame](int control) {
        const QAbstractButton* box = PaneControl<QAbstractButton>(*frame, control);
        return box != nullptr && box->isChecked();
    };
    dialogs.blendDialog = [frame](const FusionBlendRun& run) {
        CFusionBlendConfigDlg::Run(run, frame);
    };
    dialogs.curveDialog = [frame](const FusionCurveRun& run) {
        CBCGPDefineGammaDlg::Run(run, frame);
    };
    dialogs.brightBandDialog = [frame](const FusionBrightBandRun& run) {
        CFusionBrightBandDlg::Run(run, frame);
    };
    dialogs.gamutDialog = [frame](const FusionGamutRun& run) {
        CFusionGamutCorrectDlg::Run(run, frame);
    };
    return dialogs;
}
