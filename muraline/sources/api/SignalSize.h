#pragma once

// A signal size as the device reports it.
struct SignalSize
{
    int width = 0;
    int height = 0;

    bool operator==(const SignalSize&) const = default;
};
