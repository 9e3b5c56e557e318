#pragma once

#include <QString>

#include <optional>

// What one cell of a monitor card's layout shows: a stream address and the login for it.
struct CellStream
{
    QString stream;
    QString user;
    QString password;
};

// The calls the console makes of a network monitor card. The card's own library is not part of
// the Linux build, so the card is reached through this interface; a backend that can reach no card
// at all says so through CanReachCards, and every call then reports failure. Cells count from 1 to
// 16; callers pass only cells in that range and texts that the card can hold (MonitorCard checks
// both before any call). UI thread only; every call returns within a bounded time.
class Rslk
{
public:
    virtual ~Rslk() = default;

    // False for a build that cannot reach any card: there is nothing to ask a card then.
    virtual bool CanReachCards() const { return true; }

    // True when a card answers at address.
    virtual bool Check(const QString& address) = 0;
    // The card's layout type, none when it could not be read.
    virtual std::optional<int> GetLayout(const QString& address) = 0;
    // True when the cell holds a stream.
    virtual bool GetLayoutStreamStatus(const QString& address, int cell) = 0;
    // The cell's stream and login, none when they could not be read.
    virtual std::optional<CellStream> GetLayoutStreamRtsp(const QString& address, int cell) = 0;
    // False when the card refused the layout.
    virtual bool SetLayout(const QString& address, int layoutType) = 0;
    virtual bool SetLayoutStream(const QString& address, int cell, const CellStream& stream) = 0;
    virtual bool DeleteLayoutStream(const QString& address, int cell) = 0;
    // Whether the card restarts is not reported.
    virtual void Reboot(const QString& address) = 0;
    // Sends the firmware file at path to the card; false when it was not taken.
    virtual bool UpLoad(const QString& address, const QString& path) = 0;
};
