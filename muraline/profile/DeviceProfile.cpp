#include "profile/DeviceProfile.h"

#include "ProgramFolder.h"
#include "core/DeviceEvents.h"
#include "device/DeviceStateMirror.h"
#include "device/SeparationFolders.h"
#include "models/DeviceModel.h"
#include "models/DeviceType_State.h"
#include "models/ModelCodes.h"
#include "models/ModelFactory.h"

#include <QDebug>

DeviceProfile::DeviceProfile(DeviceStateMirror& state, DeviceEvents& events,
                             const ModelHost& models)
    : m_state(state), m_events(events), m_models(models), m_appFolder(ProgramFolder::DataRoot())
{
    m_state.m_modelCode = kStartModelCode;
    SetModelObject(CreateDeviceType(kStartModelCode));
    SetDeviceKind(DeviceKind::Processor);
}

DeviceProfile::~DeviceProfile() = default;

DeviceKind DeviceProfile::Kind() const
{
    return m_state.m_deviceKind;
}

ModelCode DeviceProfile::Model() const
{
    return m_state.m_modelCode;
}

void DeviceProfile::SetModelObject(std::unique_ptr<DeviceType_State> model)
{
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
                   << m_state.m_modelCode;
        return false;
    }
    m_state.m_modelCode = code;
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
    m_state.m_deviceKind = kind;
    for (const KindFile& row : kKindFiles) {
        if (row.kind == kind) {
            m_state.m_kindIniPath = m_appFolder + QLatin1String(row.file);
            m_state.m_kindIniSection = QLatin1String(row.section);
        }
    }
}

bool DeviceProfile::IsNewGenerationModel() const
{
    return ::IsNewGenerationModel(m_state);
}

QString DeviceProfile::GetModelConfigFolder() const
{
    switch (m_state.m_deviceKind) {
    case DeviceKind::Processor:
        return m_appFolder + ModelFolder(m_state.m_modelCode);
    case DeviceKind::Separation:
        return m_appFolder + SeparationModelFolder(m_state.m_modelCode);
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        break;
    }
    return m_appFolder;
}

void DeviceProfile::ResetDeviceState()
{
    m_state.ResetDeviceSettings(GetModelConfigFolder());
    m_events.NotifyDeviceReset();
}
