/*
 * Sends maintenance acknowledgements through a ReplyDispatcher and records the card kind that each
 * one hands to ContinueUpgrade, so that a mix-up between command bytes and card kinds shows.
 */
#include "maintenance/replies/MaintenanceReplies.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "link/replies/ReplyDispatcher.h"
#include "maintenance/replies/UpgradeSequence.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

class RecordingUpgrade : public UpgradeSequence
{
public:
    void ContinueUpgrade(int cardKind) override { cardKinds.push_back(cardKind); }

    std::vector<int> cardKinds;
};

TEST(MaintenanceRepliesTest, EachAcknowledgementContinuesItsCardKind)
{
    SettableDevice device;
    RecordingUpgrade upgrade;
    ReplyDispatcher dispatcher(device);
    RegisterMaintenanceReplies(dispatcher, upgrade);
    // The kinds are recorded in order of arrival, so AD, A6, AC, AB must give 3, 0, 2, 1; this
    // ties each command to its own kind.
    for (const char* command : {"AD", "A6", "AC", "AB"}) {
        const QByteArray frame =
            HexBytes(QStringLiteral("EA 01 %1 00 08 00 0D 0A").arg(QLatin1String(command)));
        dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }
    EXPECT_EQ(upgrade.cardKinds, (std::vector<int>{3, 0, 2, 1}));
}

} // namespace
