#pragma once

#include <QString>

// Where a fusion controller listens: the address and port of a channel's record, as the
// operator entered them. A value: the controller keeps one link per endpoint.
struct FusionEndpoint
{
    QString address;
    QString port;

    friend bool operator==(const FusionEndpoint&, const FusionEndpoint&) = default;
};
