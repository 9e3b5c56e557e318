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
        // A structured binding is captured by a copy of its own for the compilers that cannot
        // capture it.
        dispatcher.SetHandler(id, [&upgrade, kind = cardKind](const ByteReader& /*frame*/) {
            upgrade.ContinueUpgrade(kind);
        });
    }
}
