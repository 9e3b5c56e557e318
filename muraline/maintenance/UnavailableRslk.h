#pragma once

#include "maintenance/Rslk.h"

// The backend of a build without the monitor card's library: it can reach no card, so the dialog
// says so and offers no card command. Every call fails at once; none touches the network.
class UnavailableRslk final : public Rslk
{
public:
    bool CanReachCards() const override { return false; }
    bool Check(const QString& address) override;
    std::optional<int> GetLayout(const QString& address) override;
    bool GetLayoutStreamStatus(const QString& address, int cell) override;
    std::optional<CellStream> GetLayoutStreamRtsp(const QString& address, int cell) override;
    bool SetLayout(const QString& address, int layoutType) override;
    bool SetLayoutStream(const QString& address, int cell, const CellStream& stream) override;
    bool DeleteLayoutStream(const QString& address, int cell) override;
    void Reboot(const QString& address) override;
    bool UpLoad(const QString& address, const QString& path) override;
};
