#pragma once

// Which of the four kinds of device the console drives; exactly one at a time, the processor kind
// at every start. Frame variants, reply handling and the visible chrome depend on it.
enum class DeviceKind
{
    Processor,    // the models with a model object
    VideoWall,    // splicers
    EdgeBlending, // projector-fusion controllers
    Separation,   // the separation walls, model codes 101 to 109
};
