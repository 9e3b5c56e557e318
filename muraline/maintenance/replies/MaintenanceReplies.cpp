#include "maintenance/replies/MaintenanceReplies.h"

#include "link/replies/ReplyDispatcher.h"
#include "maintenance/replies/UpgradeSequence.h"

#include <utility>

namespace {

using enum ReplyHandlerId;

// The acknowledgement of each card kind, by kind.
constexpr std::pair<ReplyHandlerId, int> kUpgradeAcks[] = {
    {UpgradeAckInput, 0},
    {UpgradeAckOutput, 1},
    {UpgradeAckMonitor, 2},
    {UpgradeAckSync, 3},
};

} // namespace

void RegisterMaintenanceReplies(ReplyDispatcher& dispatcher, UpgradeSequence& upgrade)
{
    for (const auto& [id, cardKind] : kUpgradeAcks) {
        dispatcher.SetHandler(id, [&upgrade, cardKind](const ByteReader& /*frame*/) {
            upgrade.ContinueUpgrade(cardKind);
        });
    }
}
