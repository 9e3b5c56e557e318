#pragma once

class CommandRegistry;
class CurrentDevice;
class DeviceEvents;
class FrameSender;
class LanguageText;
class ReplyRoutes;

// What every controller is given when app/ builds it: the one command registry, the reply routes
// and the sender of its device channel, the device it works with, the device's events and the
// operator's language texts. Everything it points to outlives the controllers. A controller that
// needs a sibling takes that sibling's api/ interface beside this, never its class.
struct ControllerContext
{
    CommandRegistry& commands;
    ReplyRoutes& routes;
    const FrameSender& sender;
    const CurrentDevice& device;
    DeviceEvents& events;
    const LanguageText& texts;
};
