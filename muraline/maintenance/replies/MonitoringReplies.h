#pragma once

#include "device/ModelCode.h"

#include <array>
#include <cstdint>
#include <functional>

class ReplyRouteSet;

// The device's self-test: per card nine status values, and on newer devices two extension values.
struct DeviceTestRecord
{
    static constexpr int kMaxCards = 16;

    int cardCount = 0;
    std::array<int, 2> header = {};
    std::array<std::array<int, kMaxCards>, 9> status = {};
    bool extension = false;
    std::array<std::array<int, kMaxCards>, 2> extensionValues = {};

    friend bool operator==(const DeviceTestRecord&, const DeviceTestRecord&) = default;
};

// The FPGA temperatures: per card its kind and its temperature in tenths of a degree Celsius.
struct TemperatureRecord
{
    static constexpr int kMaxCards = 17;

    int cardCount = 0;
    std::array<int, kMaxCards> kinds = {};
    std::array<int, kMaxCards> tenthsCelsius = {};

    friend bool operator==(const TemperatureRecord&, const TemperatureRecord&) = default;
};

// The maintenance dialogs that the monitoring replies hand their records to; the maintenance
// dialogs provide them. Either may be empty: the reply then shows nothing.
struct MonitoringDialogs
{
    // Runs the device-test dialog modally in the language for the model over the record.
    std::function<void(int language, ModelCode model, const DeviceTestRecord& record)> deviceTest;
    // The temperature monitor takes the record of a reply it asked for in place of its own and,
    // while it monitors, shows it.
    std::function<void(const TemperatureRecord& record)> temperatures;
    // The language and the model when a reply comes.
    std::function<int()> language;
    std::function<ModelCode()> modelCode;
};

// Routes the device test (EA FD, at most 16 cards) and the temperatures (EA FE, at most 17
// cards) with the dispatcher. A reply with more cards is dropped and that is logged. A reply whose
// fields lie past the frame's data (LongFrameFields) is dropped. The device-test dialog is modal:
// it opens by a queued call after the dispatch, one at a time, over the record copied from the
// frame, and only for a device test that the console asked for and that waits for it (the channel's
// pending replies); a call still pending when the routes go never runs. UI thread only.
void RouteMonitoringReplies(ReplyRouteSet& routes, MonitoringDialogs dialogs);
