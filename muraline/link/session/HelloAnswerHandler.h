#pragma once

#include <QObject>

class ByteReader;
class DeviceConnector;
class ModelSwitchView;
class ReminderSwitch;

// The device's hello answer: the export size, the switch to the model the device names, the boot
// mode, the connected state in the status bar and in "Config.ini" ("Connect_State"), the
// connection reminder, and for the new-generation models the offer to read the device back.
// Register OnHelloAnswer with the dispatcher under ReplyHandlerId::HelloAnswer. UI thread only.
class HelloAnswerHandler
{
public:
    // All three must outlive the handler; the reminder starts with the answer only where its
    // switch is on.
    HelloAnswerHandler(DeviceConnector& connector, ModelSwitchView& view,
                       const ReminderSwitch& reminder);

    // E9 <size code> 01 <model index> <variant> ...; a frame too short for its fields is dropped.
    void OnHelloAnswer(const ByteReader& frame);

    // Switches to the model of the answer. An answer for the model already selected (the device
    // answers every repeated hello) keeps the model object and the wall as they are.
    void SwitchDeviceModel(int variant, int modelIndex);

private:
    void SwitchToSeparation(int variant);
    void SwitchProcessorModel(int variant, int modelIndex);
    void OfferSync();

    DeviceConnector& m_connector;
    ModelSwitchView& m_view;
    const ReminderSwitch& m_reminder;
    // The offer to read the device back is shown after the answer is handled; pending offers end
    // with the handler.
    QObject m_context;
};
