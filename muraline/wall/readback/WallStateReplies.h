#pragma once

#include <QString>

#include <memory>

class ByteReader;
class DeviceType_State;
class FrameTree;
class ReplyDispatcher;
class WallState;
struct AllotypeSettings;
struct OsdItemReport;

// What the window and OSD state replies change of the console besides the wall. UI thread only.
class WallStateReplyHost
{
public:
    virtual ~WallStateReplyHost() = default;

    virtual WallState& Wall() = 0;
    // The current model object; null outside the processor kind.
    virtual const DeviceType_State* Model() const = 0;
    virtual AllotypeSettings& Allotype() = 0;
    virtual void SetFrameRate(int frameRate) = 0;
    virtual void SetOsdShown(bool shown) = 0;
    // The picture file of an OSD number (for the OSD window from 1, 0 for none) at a size: the
    // placeholder the console makes for a picture it has not uploaded itself; its path.
    virtual QString OsdPictureFile(int osdNumber, int windowNumber, int width, int height) = 0;
    // Stores what the device reports of OSD item n (from 1); the item's name as stored.
    virtual QString SaveOsdItemReport(int n, const OsdItemReport& report) = 0;
    // The main frame's OSD tree; null without one.
    virtual FrameTree* OsdTree() = 0;
};

// The window state (EA 5A): per window, from the head of the window list, its transparency, edge
// feathering and matting; the shaped window's flag, template and input; then the output frame
// rate. A reply whose records or frame-rate byte lie past the frame changes nothing (false).
bool OnWindowStateReply(const ByteReader& frame, WallStateReplyHost& host);

// The OSD state (EA 16): the picture list rebuilt from the OSD window records. The older form
// stops at the first invalid record and passes no window number; the new-generation form skips
// invalid records, takes each window number and then stores the OSD items the reply lists, whose
// names caption the OSD tree. A reply whose records reach past the frame changes nothing (false).
bool OnOsdStateReply(const ByteReader& frame, bool newGeneration, WallStateReplyHost& host);

// Registers the window state and both forms of the OSD state (read in the fields before the
// frame's checksum, LongFrameFields). The dispatcher keeps the host for
// as long as it keeps the handlers.
void RegisterWallStateReplies(ReplyDispatcher& dispatcher,
                              std::shared_ptr<WallStateReplyHost> host);
