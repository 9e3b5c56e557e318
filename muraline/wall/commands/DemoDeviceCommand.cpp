#include "wall/commands/DemoDeviceCommand.h"

#include "ProgramFolder.h"
#include "link/state/InputSignalTypes.h"
#include "wall/session/ViewConnection.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

DemoDeviceCommand::DemoDeviceCommand(WallSession& session, DeviceSession& device,
                                     DemoDeviceDialog dialog)
    : m_session(session), m_device(device), m_dialog(std::move(dialog)),
      m_commands(device.Commands())
{
    m_commands.Add(ID_SEPARATION_DEMO, [this](int) { OnSeparationDemo(); }, {});
    m_commands.NotifyStateChanged();
}

DemoDevice::DialogSetup DemoDeviceCommand::Setup() const
{
    DemoDevice::DialogSetup setup;
    setup.language = m_device.Language();
    setup.modelCode = m_session.Profile().Model();
    setup.programFolder = ProgramFolder::DataRoot();
    setup.outputCards = m_session.Profile().OutputCardCount();
    setup.inputCards = 0;
    QStringList types;
    const FrameTrees* trees = m_session.FrameServices();
    if (const FrameTree* tree =
            trees != nullptr ? trees->FindTree(m_session.GetSourceTreeId()) : nullptr) {
        setup.inputCards = tree->RootCount();
        for (int root = 0; root < tree->RootCount(); ++root) {
            for (int child = 0; child < tree->ChildCount(root); ++child) {
                types.append(GetInputTypeName(tree->Images(TreeItemPath{root, child}).image));
            }
        }
    }
    setup.typeNames = DemoDevice::DialogTypeNames(m_session.Profile().Model(), types);
    return setup;
}

void DemoDeviceCommand::OnSeparationDemo()
{
    if (!m_dialog) {
        return;
    }
    if (const std::optional<DemoDevice::DialogAnswer> answer = m_dialog(Setup())) {
        Apply(*answer);
    }
}

void DemoDeviceCommand::Apply(const DemoDevice::DialogAnswer& answer)
{
    m_session.Profile().TakeOutputCardCount(answer.outputCards);
    if (answer.modelCode != m_session.Profile().Model()) {
        m_session.Profile().TakeSeparationModel(answer.modelCode);
        m_session.Connection().ClearPictureList();
        m_session.Connection().SetupSeparationWall();
    }
    // As if the device had sent it: the dispatcher hands it to the input-card handler of the
    // model, as it does every frame the reception assembles.
    const QByteArray& frame = answer.frame;
    m_device.Dispatch(
        std::span(reinterpret_cast<const std::uint8_t*>(frame.data()), std::size_t(frame.size())));
}
