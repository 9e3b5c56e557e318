/*
 * Stands in for a card, so that a test can check which calls were made, in what order and with
 * what arguments. A call is recorded before its answer is worked out, so refused and failed calls
 * appear in the list too. The answers come from the public fields alone: setting or deleting a
 * stream does not change what a later query returns.
 */
#pragma once

#include "maintenance/Rslk.h"

#include <QStringList>

#include <map>

// A card that records every call with its arguments, one line each ("SetLayout 127.0.0.9 9"),
// and answers from what the test set: whether it answers, its layout type, the streams its cells
// hold and whether it refuses changes.
class RecordingRslk final : public Rslk
{
public:
    bool answers = true;
    // Makes the calls that set, delete or upload return false. Reboot returns nothing and the
    // queries do not look at it.
    bool refuses = false;
    int layoutType = 1;
    // Keyed by cell number, whatever the address. A cell without an entry has status false and no
    // stream.
    std::map<int, CellStream> cells;
    QStringList calls;

    bool Check(const QString& address) override
    {
        Record({QStringLiteral("Check"), address});
        return answers;
    }
    std::optional<int> GetLayout(const QString& address) override
    {
        Record({QStringLiteral("GetLayout"), address});
        return layoutType;
    }
    bool GetLayoutStreamStatus(const QString& address, int cell) override
    {
        Record({QStringLiteral("GetLayoutStreamStatus"), address, QString::number(cell)});
        return cells.count(cell) == 1;
    }
    std::optional<CellStream> GetLayoutStreamRtsp(const QString& address, int cell) override
    {
        Record({QStringLiteral("GetLayoutStreamRtsp"), address, QString::number(cell)});
        const auto found = cells.find(cell);
        return found != cells.end() ? std::optional<CellStream>(found->second) : std::nullopt;
    }
    bool SetLayout(const QString& address, int type) override
    {
        Record({QStringLiteral("SetLayout"), address, QString::number(type)});
        return !refuses;
    }
    bool SetLayoutStream(const QString& address, int cell, const CellStream& stream) override
    {
        Record({QStringLiteral("SetLayoutStream"), address, QString::number(cell), stream.stream,
                stream.user, stream.password});
        return !refuses;
    }
    bool DeleteLayoutStream(const QString& address, int cell) override
    {
        Record({QStringLiteral("DeleteLayoutStream"), address, QString::number(cell)});
        return !refuses;
    }
    void Reboot(const QString& address) override { Record({QStringLiteral("Reboot"), address}); }
    bool UpLoad(const QString& address, const QString& path) override
    {
        Record({QStringLiteral("UpLoad"), address, path});
        return !refuses;
    }

private:
    // An empty argument keeps its separator: a SetLayoutStream line with empty user and password
    // ends in two spaces.
    void Record(const QStringList& call) { calls.append(call.join(QLatin1Char(' '))); }
};
