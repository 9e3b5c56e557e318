/*
 * Answers a model's questions from its row of the model table: Traits gives the row, and its
 * fields select the rule or table that the shared helpers apply. A model class therefore differs
 * mainly by the row it returns, and overrides a method only where a row cannot express the
 * behaviour. Apart from the host, which supplies the frame and the screen dialogs, the methods
 * here keep no state between calls. Results go into the caller's object, and many methods return a
 * reference to that same object.
 */
#include "models/DeviceType_State.h"

#include "models/ModelFactory.h"
#include "models/ModelInputPane.h"
#include "models/ModelNames.h"
#include "models/ModelPresets.h"
#include "models/ModelResolutions.h"
#include "models/ModelTraits.h"
#include "models/ModelUiSetup.h"
#include "models/ScreenConfigEdit.h"
#include "models/WallWindowList.h"

QString DeviceType_State::NamesDesignation() const
{
    // A row can borrow another designation for its name lookups through namesAs; when that is null
    // its own designation is used. Section names and type keys all go through here, so they stay
    // in step.
    const ModelTraits& traits = Traits();
    return QLatin1String(traits.namesAs != nullptr ? traits.namesAs : traits.identity.designation);
}

ScreenLayout& DeviceType_State::GetDefaultLayout(ScreenLayout& out) const
{
    // Only 3 and 4 select another preset; any other value in the row gives preset 1.
    switch (Traits().presets->defaultPreset) {
    case 3:
        return GetLayoutPreset3(out);
    case 4:
        return GetLayoutPreset4(out);
    default:
        return GetLayoutPreset1(out);
    }
}

ScreenLayout& DeviceType_State::GetLayoutPreset1(ScreenLayout& out) const
{
    // The row's presets pointer is dereferenced without a test, so a row used here must have one.
    // The model itself is passed along with the preset number.
    ModelPresets::Build(*this, *Traits().presets, 1, out);
    return out;
}

ScreenLayout& DeviceType_State::GetLayoutPreset2(ScreenLayout& out) const
{
    ModelPresets::Build(*this, *Traits().presets, 2, out);
    return out;
}

ScreenLayout& DeviceType_State::GetLayoutPreset3(ScreenLayout& out) const
{
    ModelPresets::Build(*this, *Traits().presets, 3, out);
    return out;
}

ScreenLayout& DeviceType_State::GetLayoutPreset4(ScreenLayout& out) const
{
    ModelPresets::Build(*this, *Traits().presets, 4, out);
    return out;
}

ScreenLayout& DeviceType_State::GetLayoutByMode(ScreenLayout& out, int mode) const
{
    ModelPresets::BuildByMode(*this, *Traits().presets, mode, out);
    return out;
}

WizardSettings& DeviceType_State::ComputeWindowPlacement(WizardSettings& result,
                                                         WizardSettings request) const
{
    // request is a copy, so the caller may pass the same object as request and result.
    result = WizardPlacement::Place(Traits().placement, *this, request);
    return result;
}

ModelCode DeviceType_State::SwitchModel(int helloIndex, std::unique_ptr<DeviceType_State>& current)
{
    const ModelCodeInfo& own = Traits().identity;
    const std::optional<ModelCode> chosen = ModelCodeFromSwitchIndex(helloIndex);
    // An index that has no model code, or that is already this model's, leaves current untouched
    // and returns the present code.
    if (!chosen || helloIndex == own.helloIndex) {
        return own.code;
    }
    const ModelCode code = *chosen;
    // The host is copied to a local first: when current owns this object, the assignment below
    // destroys it, and no member may be read after that. The new object then receives the same
    // host.
    const ModelHost host = m_host;
    current = CreateDeviceType(code);
    current->SetHost(host);
    return code;
}

int DeviceType_State::GetModeCount() const
{
    return Traits().identity.modeCount;
}

bool DeviceType_State::EditScreenConfig(int language, ScreenLayout& layout) const
{
    return ScreenConfigEdit::Edit(m_host.screenDialogs, Traits().screenDialogs,
                                  Traits().identity.code, language, layout);
}

void DeviceType_State::GetScheduleNames(QString& section, QString& defaultEntry,
                                        QString& suffix) const
{
    ModelNames::ScheduleNames(NamesDesignation(), section, defaultEntry, suffix);
}

void DeviceType_State::RebuildWindows(WallWindowList* windows, int input, int cardVariant) const
{
    if (windows == nullptr) {
        return;
    }
    const WindowRebuild::Partners partners = Traits().rebuild;
    // The input whose settings a switched window takes is worked out once, before the walk: the
    // port of the new input when the row's rule asks for it, otherwise the input itself.
    const int settingsInput =
        WindowRebuild::SettingsFollowPort(partners) ? InputToPort(input) : input;
    // A switched window stays in its entry, so the walk by index sees every window once.
    for (int index = 0; index < windows->Count(); ++index) {
        if (WindowRebuild::Follows(partners, windows->InputOf(index), input, cardVariant)) {
            windows->SwitchInput(index, input, settingsInput);
        }
    }
}

void DeviceType_State::SetupModelUI(ModelUiTexts texts, ModelUiPlan& plan)
{
    // The row of the ribbon table is found by model code, as it is for the input pane, so both
    // draw on the same entry.
    ModelUiSetup::AddModelUi(ModelUiRows::RowOf(Traits().identity.code), texts, plan);
}

void DeviceType_State::SetupInputPane(ModelUiTexts texts, const std::array<int, 15>& inUse,
                                      ModelUiPlan& plan) const
{
    // Only the plan's input pane is replaced; the rest of the plan stays as the caller passed it.
    plan.inputPane = ModelInputPane::Fill(ModelUiRows::RowOf(Traits().identity.code), texts, inUse);
}

int DeviceType_State::NormalizeInputSelection(int selectedInput, std::array<int, 15>& flags) const
{
    return InputNumbering::NormalizeSelection(Traits().numbering.selection, selectedInput, flags);
}

int DeviceType_State::InputToSourceCode(int input) const
{
    // This direction and its reverse in SourceCodeToInput are chosen by separate fields of the
    // row, so changing one does not change the other.
    return InputNumbering::ToSourceCode(Traits().numbering.sourceCode, input);
}

int DeviceType_State::SourceCodeToInput(int code) const
{
    return InputNumbering::ToInputIndex(Traits().numbering.inputIndex, code);
}

int DeviceType_State::InputToPort(int input) const
{
    // RebuildWindows calls this too, so an override of the port rule also changes the settings
    // that switched windows take.
    return InputNumbering::ToPort(Traits().numbering.port, input);
}

int DeviceType_State::InputToCard(int input) const
{
    return InputNumbering::ToCard(Traits().numbering.card, input);
}

int DeviceType_State::ResolutionToIndex(int width, int height) const
{
    // The size lookups and GetResolution use the same table of the row, which must be set since
    // the pointer is not tested.
    return ModelResolutions::IndexOf(*Traits().resolution, width, height);
}

int DeviceType_State::ResolutionToTimingCode(int width, int height) const
{
    return ModelResolutions::TimingCodeOf(*Traits().resolution, width, height);
}

QString& DeviceType_State::GetSignalNameSection(QString& out, const QString& suffix,
                                                bool append) const
{
    out = ModelNames::SignalNameSection(NamesDesignation(), Traits().signalNamesWithVq, suffix,
                                        append);
    return out;
}

QString& DeviceType_State::GetModeLabel1(QString& out, const std::array<QString, 3>& variants) const
{
    // The row holds one variant choice for each of the three labels; this label uses entry 0, the
    // next two use 1 and 2.
    out = ModelNames::ModeLabel(variants, Traits().modeLabelVariants[0]);
    return out;
}

QString& DeviceType_State::GetModeLabel2(QString& out, const std::array<QString, 3>& variants) const
{
    out = ModelNames::ModeLabel(variants, Traits().modeLabelVariants[1]);
    return out;
}

QString& DeviceType_State::GetModeLabel3(QString& out, const std::array<QString, 3>& variants) const
{
    out = ModelNames::ModeLabel(variants, Traits().modeLabelVariants[2]);
    return out;
}

QString& DeviceType_State::GetProcessorTypeKey(QString& out) const
{
    out = ModelNames::ProcessorTypeKey(NamesDesignation());
    return out;
}

QString& DeviceType_State::GetSourceTypeSection(QString& out) const
{
    out = ModelNames::SourceTypeSection(NamesDesignation());
    return out;
}

QString& DeviceType_State::GetInputDisplayName(QString& out, int input,
                                               const QStringList& inputTypes) const
{
    // The name may depend on the frame as well as on the type list, so the host should be set
    // before this is called.
    out = ModelNames::InputDisplayName(m_host.frame, Traits().displayNames, input, inputTypes);
    return out;
}

QSize& DeviceType_State::GetResolution(QSize& out, int mode, int index, int customWidth,
                                       int customHeight) const
{
    // Here the mode comes from the caller and is passed on with the index and the custom size.
    out = ModelResolutions::Resolve(*Traits().resolution, mode, index, customWidth, customHeight);
    return out;
}
