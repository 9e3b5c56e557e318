/*
 * Keeps the kind, model code and model object of the device in use, and derives from kind and code
 * the folder and ini section that others read. The three are set by separate calls: SetDeviceKind
 * touches neither code nor object, and TakeSeparationModel changes the code alone. The steps that
 * concern the wall are passed to the registered WallModelSwitch and do nothing while there is
 * none.
 */
#include "profile/DeviceProfile.h"

#include "ProgramFolder.h"
#include "core/DeviceEvents.h"
#include "device/SeparationFolders.h"
#include "models/DeviceModel.h"
#include "models/DeviceType_State.h"
#include "models/ModelCodes.h"
#include "models/ModelFactory.h"
#include "profile/WallModelSwitch.h"

#include <QDebug>

DeviceProfile::DeviceProfile(DeviceEvents& events, const ModelHost& models)
    : m_events(events), m_models(models), m_appFolder(ProgramFolder::DataRoot())
{
    // m_modelCode already starts as kStartModelCode, so code and object agree from the beginning.
    SetModelObject(CreateDeviceType(kStartModelCode));
    SetDeviceKind(DeviceKind::Processor);
}

// Defined here because the unique_ptr needs the complete DeviceType_State to delete it; the header
// only declares that type.
DeviceProfile::~DeviceProfile() = default;

void DeviceProfile::SetModelObject(std::unique_ptr<DeviceType_State> model)
{
    // The host is set before the object becomes reachable through ModelObject(); null is allowed
    // and leaves no model.
    if (model) {
        model->SetHost(m_models);
    }
    m_pDeviceType = std::move(model);
}

bool DeviceProfile::SelectModel(ModelCode code)
{
    // The console never goes on without a model object: one that cannot be made keeps the model
    // in use.
    std::unique_ptr<DeviceType_State> model = CreateDeviceType(code);
    if (!model) {
        qWarning() << "no model object for model code" << code << "; the model stays"
                   << m_modelCode;
        return false;
    }
    // Code and object change only after the object was made, so a refused code leaves both as they
    // were.
    m_modelCode = code;
    SetModelObject(std::move(model));
    return true;
}

void DeviceProfile::SetDeviceKind(DeviceKind kind)
{
    struct KindFile
    {
        DeviceKind kind;
        const char* file;
        const char* section;
    };
    static constexpr KindFile kKindFiles[] = {
        {DeviceKind::Processor, "/Config/ConfigInfo_P.ini", "PROCESSOR_CONFIG"},
        {DeviceKind::VideoWall, "/Config/ConfigInfo_S.ini", "SPLICE_CONFIG"},
        {DeviceKind::Separation, "/Config/ConfigInfo_S.ini", "SPLICE_CONFIG"},
        {DeviceKind::EdgeBlending, "/Config/ConfigInfo_F.ini", "FUSION_CONFIG"},
    };
    m_deviceKind = kind;
    // Each kind has one row, so the loop needs no break. VideoWall and Separation share
    // ConfigInfo_S.ini and SPLICE_CONFIG, so switching between them keeps path and section.
    for (const KindFile& row : kKindFiles) {
        if (row.kind == kind) {
            m_kindIniPath = m_appFolder + QLatin1String(row.file);
            m_kindIniSection = QLatin1String(row.section);
        }
    }
}

void DeviceProfile::TakeOutputCardCount(int count)
{
    m_outputCardCount = count;
    m_upgradeOutputCardCount = count;
}

bool DeviceProfile::IsNewGenerationModel() const
{
    // The :: reaches the free function; the plain name would find this member, which takes no
    // argument.
    return ::IsNewGenerationModel(*this);
}

QString DeviceProfile::GetModelConfigFolder() const
{
    switch (m_deviceKind) {
    case DeviceKind::Processor:
        return m_appFolder + ModelFolder(m_modelCode);
    case DeviceKind::Separation:
        return m_appFolder + SeparationModelFolder(m_modelCode);
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        // These two kinds have no folder per model and get the program's data folder itself.
        break;
    }
    return m_appFolder;
}

void DeviceProfile::ResetDeviceState()
{
    m_events.NotifyDeviceReset();
}

void DeviceProfile::TakeProcessorModel(ModelCode code)
{
    // The answer's code is one of the model table's, so its model object is made; the code is
    // the one the device named even where no object could be.
    SetModelObject(CreateDeviceType(code));
    // Unlike SelectModel, this takes the code even when CreateDeviceType gave null;
    // HasModelObject() is then false.
    m_modelCode = code;
}

void DeviceProfile::TakeSeparationModel(ModelCode code)
{
    SetModelCode(code);
}

void DeviceProfile::ApplyProcessorKind()
{
    // The wall may be unregistered, so this and the four forwarding methods below check for null
    // first.
    if (m_wall != nullptr) {
        m_wall->ApplyProcessorKind();
    }
}

void DeviceProfile::SetupSeparationWall()
{
    if (m_wall != nullptr) {
        m_wall->SetupSeparationWall();
    }
}

void DeviceProfile::LoadModelFiles()
{
    if (m_wall != nullptr) {
        m_wall->LoadModelFiles();
    }
}

void DeviceProfile::ClearPictureList()
{
    if (m_wall != nullptr) {
        m_wall->ClearPictureList();
    }
}

void DeviceProfile::RefreshModelUi()
{
    if (m_wall != nullptr) {
        m_wall->RefreshModelUi();
    }
}
