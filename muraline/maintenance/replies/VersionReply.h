#pragma once

#include "device/ModelCode.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ByteReader;
class ReplyRouteSet;

// The versions of one card of the device: its type and the build stamps of its two programs (the
// first its ARM program's, the second its FPGA program's), each year (in full), month, day, hour,
// minute and second.
struct CardVersion
{
    enum Field
    {
        Type,
        FirstYear,
        FirstMonth,
        FirstDay,
        FirstHour,
        FirstMinute,
        FirstSecond,
        SecondYear,
        SecondMonth,
        SecondDay,
        SecondHour,
        SecondMinute,
        SecondSecond,
        FieldCount
    };
    std::array<std::int32_t, FieldCount> values{};

    bool operator==(const CardVersion&) const = default;
};

// What the version dialog shows: the language, the model, its reference versions file and the
// cards the device reported.
struct VersionReport
{
    // The version dialog's table holds no more cards.
    static constexpr int kMaxCards = 17;

    int language = 0;
    ModelCode modelCode = kNoModelCode;
    // The model folder's "Config/BaseVersion.ini".
    QString referencePath;
    std::vector<CardVersion> cards;
};

namespace VersionReply {

// The cards of a version reply (EA 0D): the count at byte 8, then 11 bytes a card (type, the
// first stamp with the year less 2000, the second stamp's year to hour). An extension block
// FF 01 m after the cards gives each card's second-stamp minute (and second, when m is 2); without
// it both are 0. Cards beyond the dialog's seventeen are left out, and logged. A reply whose cards
// or extension run past its data gives nothing.
std::optional<std::vector<CardVersion>> ReadCards(const ByteReader& frame);

// The separation models 106 to 109, whose stamps are shown without padded minutes and seconds
// and compared only to the hour.
bool IsShortStampModel(ModelCode code);

// A stamp as the dialog shows it: "%d-%d-%d %02d:%02d:%02d", or for model codes 106 to 109
// "%d-%d-%d %02d:%d:%d". first picks the stamp.
QString StampText(const CardVersion& card, bool first, ModelCode modelCode);

} // namespace VersionReply

// What the version reply needs of the console. Either member may be empty: the reply then opens
// nothing.
struct VersionReplyHost
{
    // The language, the model and the reference file, asked when the reply comes.
    std::function<VersionReport()> context;
    // Shows the version dialog modally over the report (the version dialog fills it).
    std::function<void(const VersionReport&)> showVersions;
};

// Routes the version reply into routes: the cards it reads go into the context's report, which
// showVersions gets by a queued call after the dispatch, one dialog at a time; a reply that does
// not read whole, or that no version request of the console's waits for (the channel's pending
// replies), opens nothing, and a call still pending when the route goes never runs. Nothing is
// sent. UI thread only.
void RouteVersionReply(ReplyRouteSet& routes, VersionReplyHost host);
