#pragma once

#include "fusion/api/FusionEndpoint.h"

#include <functional>
#include <memory>

class FrameSender;
class ReplyRoutes;

// The connection to one fusion controller: a device channel of its own, apart from the device's,
// whose network link goes to the controller's endpoint. app/ makes it; the fusion controller owns
// it for its life. UI thread only; the sender's references send from any thread.
class FusionControllerLink
{
public:
    virtual ~FusionControllerLink() = default;

    // Opens the network link on the endpoint (closing it first when it is open) and turns its
    // sends on; false, with the link closed and its sends off, when it cannot be opened.
    virtual bool Open() = 0;
    // How frames and datagrams reach the controller.
    virtual const FrameSender& Sender() const = 0;
    // Where the replies the controller sends back on this link are routed.
    virtual ReplyRoutes& Routes() = 0;
};

// Makes the link to the controller at an endpoint, not yet opened; null when none can be made.
using FusionLinkFactory =
    std::function<std::unique_ptr<FusionControllerLink>(const FusionEndpoint& endpoint)>;

// The links the fusion sends take: the device's network link (where a channel without a
// controller of its own sends, and every channel until a controller was connected), and the
// maker of one link per controller endpoint. The device's sender must outlive the controller.
struct FusionLinks
{
    const FrameSender& device;
    FusionLinkFactory makeController;
};
