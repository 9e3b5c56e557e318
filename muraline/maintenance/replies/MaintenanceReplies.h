#pragma once

class ReplyDispatcher;
class UpgradeSequence;

// Registers the upgrade block acknowledgements (EA A6, AB, AC, AD) with the dispatcher: each
// continues the upgrade with its card kind, 0 to 3 in that order. The upgrade must outlive the
// dispatcher. UI thread only.
void RegisterMaintenanceReplies(ReplyDispatcher& dispatcher, UpgradeSequence& upgrade);
