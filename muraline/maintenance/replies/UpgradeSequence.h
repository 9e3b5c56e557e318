#pragma once

// The running firmware upgrade as its block acknowledgements see it. UI thread only.
class UpgradeSequence
{
public:
    virtual ~UpgradeSequence() = default;

    // The device took the last block of the card kind: 0 input, 1 output, 2 monitor, 3 sync
    // cards; the upgrade goes on with the next.
    virtual void ContinueUpgrade(int cardKind) = 0;
};
