/*
 * Lets the user describe a separation device and then treats the description as if the device were
 * there. The command handler collects the current profile values and source tree into a setup,
 * hands it to the dialog and passes an answer on to be applied. Applying runs in a fixed order:
 * output card count, model, then the frame, so the frame is processed with the described model
 * already in the profile.
 */
#include "wall/commands/DemoDeviceCommand.h"

#include "ProgramFolder.h"
#include "link/state/InputSignalTypes.h"
#include "profile/DeviceProfile.h"
#include "profile/WallModelSwitch.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallTrees.h"
#include "wall/session/ViewFrameServices.h"

DemoDeviceCommand::DemoDeviceCommand(const WallParts& parts, DemoDeviceTarget target,
                                     DemoDeviceDialog dialog)
    : m_texts(parts.context.texts), m_frameServices(parts.frameServices), m_trees(parts.trees),
      m_target(std::move(target)), m_dialog(std::move(dialog)), m_commands(parts.context.commands)
{
    m_commands.Add(ID_SEPARATION_DEMO, [this](int) { OnSeparationDemo(); }, {});
    m_commands.NotifyStateChanged();
}

DemoDevice::DialogSetup DemoDeviceCommand::Setup() const
{
    DemoDevice::DialogSetup setup;
    setup.language = m_texts.Language();
    setup.modelCode = m_target.profile.Model();
    setup.programFolder = ProgramFolder::DataRoot();
    setup.outputCards = m_target.profile.OutputCardCount();
    setup.inputCards = 0;
    QStringList types;
    const FrameTrees* trees = m_frameServices;
    // Without frame services or without the source tree, the dialog gets 0 input cards and type
    // names made from an empty list.
    if (const FrameTree* tree =
            trees != nullptr ? trees->FindTree(m_trees.GetSourceTreeId()) : nullptr) {
        setup.inputCards = tree->RootCount();
        // Each root counts as one input card. The types form one flat list in tree order: roots
        // with 2 and 3 children give 5 entries, with no mark where a card ends.
        for (int root = 0; root < tree->RootCount(); ++root) {
            for (int child = 0; child < tree->ChildCount(root); ++child) {
                types.append(GetInputTypeName(tree->Images(TreeItemPath{root, child}).image));
            }
        }
    }
    setup.typeNames = DemoDevice::DialogTypeNames(m_target.profile.Model(), types);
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
    m_target.profile.TakeOutputCardCount(answer.outputCards);
    // The same model keeps the picture list and the wall as they are; the frame below is still
    // dispatched.
    if (answer.modelCode != m_target.profile.Model()) {
        m_target.profile.TakeSeparationModel(answer.modelCode);
        m_target.modelSwitch.ClearPictureList();
        m_target.modelSwitch.SetupSeparationWall();
    }
    // As if the device had sent it: the dispatcher hands it to the input-card handler of the
    // model, as it does every frame the reception assembles.
    const QByteArray& frame = answer.frame;
    m_target.dispatchReply(
        std::span(reinterpret_cast<const std::uint8_t*>(frame.data()), std::size_t(frame.size())));
}
