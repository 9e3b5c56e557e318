#pragma once

#include "maintenance/Rslk.h"

// The backend of a build without the monitor card's library: no card ever answers, so the
// dialog reports the card as not answering instead of waiting for it. The other calls fail at
// once; none of them touches the network.
class UnavailableRslk final : public Rslk
{
public:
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
