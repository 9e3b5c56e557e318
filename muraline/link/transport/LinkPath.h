#pragma once

// The link a received byte or datagram came by, and that its answer goes back on.
enum class LinkPath
{
    Serial,
    Network,
};
