#pragma once

#include "device/ModelCode.h"

#include <QObject>

#include <chrono>
#include <optional>

class ByteReader;
class DeviceConnector;
class ModelSwitchView;
class PendingReplies;
class ReminderSwitch;

// The device's hello answer: the export size, the switch to the model the device names, the boot
// mode, the connected state in the status bar and in "Config.ini" ("Connect_State"), the
// connection reminder, and for the new-generation models the offer to read the device back.
// Only an answer to a hello the console sent (noted in the pending replies) is taken: anyone who
// reaches the console's port, the device itself included, can send one, and an unasked answer
// naming another model would rebuild the wall under the operator's hands. Such an answer is logged
// and the operator told in the status bar ("UnaskedModelText"); nothing else changes.
// Register OnHelloAnswer with the dispatcher under ReplyHandlerId::HelloAnswer. UI thread only.
class HelloAnswerHandler
{
public:
    // All four must outlive the handler; the reminder starts with the answer only where its
    // switch is on; pending holds the hellos sent (ReplyHandlerId::HelloAnswer).
    HelloAnswerHandler(DeviceConnector& connector, ModelSwitchView& view,
                       const ReminderSwitch& reminder, PendingReplies& pending);

    // E9 <size code> 01 <model index> <variant> ...; a frame too short for its fields is dropped.
    void OnHelloAnswer(const ByteReader& frame);

    // Switches to the model of the answer. An answer for the model already selected (the device
    // answers every repeated hello) keeps the model object and the wall as they are.
    void SwitchDeviceModel(int variant, int modelIndex);

private:
    void OnUnaskedAnswer(int modelIndex, int variant);
    void SwitchToSeparation(int variant);
    void SwitchProcessorModel(int variant, int modelIndex);
    void OfferSync();

    DeviceConnector& m_connector;
    ModelSwitchView& m_view;
    const ReminderSwitch& m_reminder;
    PendingReplies& m_pending;
    // The model an unasked answer last named and when the operator was told: a flood of them
    // tells once per kNoticeInterval.
    std::optional<ModelCode> m_lastUnasked;
    std::chrono::steady_clock::time_point m_lastNotice{};
    // The offer to read the device back is shown after the answer is handled; pending offers end
    // with the handler.
    QObject m_context;
};
