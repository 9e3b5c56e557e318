#pragma once

// How the rows of the device table stand after the latest search: new rows answered and were not
// listed before, last rows answered (new ones included), lost rows have not answered since.
struct DeviceCounts
{
    int newCount = 0;
    int last = 0;
    int lost = 0;
    int total = 0;

    friend bool operator==(const DeviceCounts&, const DeviceCounts&) = default;
};
