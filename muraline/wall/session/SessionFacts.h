#pragma once

class AudioSync;
class MonitorMode;
class OsdPictureFlags;
class OutputColours;

// The device facts of their owners' api/ that the wall session reads and its read-back sets
// through their setters. The program holds them; they outlive the session.
struct SessionFacts
{
    OsdPictureFlags& osdPictureFlags;
    OutputColours& outputColours;
    AudioSync& audioSync;
    MonitorMode& monitorMode;
};
