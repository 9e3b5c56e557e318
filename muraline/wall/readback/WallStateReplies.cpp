/*
 * Applies the window state and OSD state replies to the console's wall. Each handler first makes
 * sure that the records its counts announce lie inside the frame and only then changes anything,
 * which is why the later reads dereference their optionals without a test. Window records are
 * matched to the window list by position and put back as new windows. OSD records replace the
 * whole picture list, and the new-generation form goes on to ApplyOsdItems for the items and the
 * OSD tree.
 */
#include "wall/readback/WallStateReplies.h"

#include "link/protocol/ByteReader.h"
#include "link/protocol/LongFrameFields.h"
#include "link/replies/ReplyDispatcher.h"
#include "models/DeviceType_State.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/model/ViewPersistence.h"
#include "wall/model/WallState.h"
#include "wall/sources/FrameTree.h"

#include <QDebug>

#include <array>
#include <optional>
#include <vector>

namespace {

// The records follow the count byte at 5: the first window has bytes 6 to 10, the second bytes 11
// to 15.
constexpr std::size_t kWindowRecordsFrom = 6;
constexpr std::size_t kWindowRecordSize = 5;
// The long frame ends with its sum, 0x0D and 0x0A; the frame rate is the byte before them.
constexpr std::size_t kFrameRateFromEnd = 4;
constexpr std::uint8_t kValueMask = 0x7F;
// The fields edgeFeatherOff, mattingOff and allotype become 1 when this bit is clear and 0 when it
// is set.
constexpr std::uint8_t kOffBit = 0x80;

constexpr std::size_t kOsdRecordsFrom = 8;
constexpr std::size_t kOsdRecordSize = 13;
// Five leading bytes and a name of kOsdNameLength two-byte units: 5 + 2 * 5 = 15.
constexpr std::size_t kOsdItemSize = 15;
constexpr int kOsdLayers = 3;
// The new-generation form names window numbers 0 to 16 (shown from 1).
constexpr int kLastOsdWindow = 16;
// The OSD items the console keeps: the OSD tree's sixteen.
constexpr int kOsdItemCount = 16;
constexpr int kOsdNameLength = 5;

// The shaped-window template of a device shape code; 0 for a code that names none.
int AllotypeTemplate(int code)
{
    // Code 7 gives template 6, while 5, 6 and codes from 8 up give 0. The bounds test is needed
    // because a masked code can reach 127.
    constexpr std::array<int, 8> kTemplates = {1, 2, 3, 4, 5, 0, 0, 6};
    return code >= 0 && code < int(kTemplates.size()) ? kTemplates[std::size_t(code)] : 0;
}

// The frame-rate codes a wall runs at.
bool IsFrameRate(int code)
{
    return code == 60 || code == 50 || code == 30;
}

// ReadOsdRecord fills the fields by position, so their order here must match the list there.
struct OsdWindowRecord
{
    int window = 0;
    int osdIndex = 0;
    bool on = false;
    int width = 0;
    int height = 0;
    int startX = 0;
    int startY = 0;
    int scrollMode = 0;
    int scrollSpeed = 0;
};

// Needs a full record of kOsdRecordSize bytes. Two-byte values come high byte first: 0x07, 0x80 is
// 1920.
OsdWindowRecord ReadOsdRecord(std::span<const std::uint8_t> b)
{
    const auto be16 = [&b](std::size_t at) {
        return b[at] << 8 | b[at + 1];
    };
    return {b[0], b[1], b[2] != 0, be16(3), be16(5), be16(7), be16(9), b[11], b[12]};
}

// The OSD items: caption the OSD tree's roots in step while the tree holds them all, and store
// each item; a tree with fewer items than the reply lists stops both at the first root.
void ApplyOsdItems(std::span<const std::uint8_t> items, int itemCount, WallStateReplyHost& host)
{
    FrameTree* tree = host.OsdTree();
    int treeItems = 0;
    if (tree != nullptr) {
        for (int root = 0; root < tree->RootCount(); ++root) {
            ++treeItems;
            for (int child = 0; child < tree->ChildCount(root); ++child) {
                treeItems += 1 + tree->SubCount(root, child);
            }
        }
    }
    if (itemCount > kOsdItemCount) {
        qWarning() << "OSD state lists" << itemCount << "items; the console keeps" << kOsdItemCount;
    }
    int root = 0;
    for (int j = 1; j <= std::min(itemCount, kOsdItemCount); ++j) {
        const bool rootAtHand = tree != nullptr && root < tree->RootCount();
        // Neither number changes in the loop, so this stops at the first item or not at all: 4
        // roots with 3 children each count as 16 and are enough for 16 items. Without a tree, or
        // once its roots run out, items are still stored, just not captioned.
        if (rootAtHand && treeItems < itemCount) {
            return;
        }
        const std::span<const std::uint8_t> b = items.subspan(std::size_t(j - 1) * kOsdItemSize);
        OsdItemReport report;
        report.shown = b[0] != 0;
        report.width = b[1] << 8 | b[2];
        report.height = b[3] << 8 | b[4];
        for (int c = 0; c < kOsdNameLength; ++c) {
            // High byte first, so 0x00, 0x41 is the letter A; a zero unit ends a name shorter than
            // five.
            const char16_t unit = char16_t(b[5 + 2 * c] << 8 | b[6 + 2 * c]);
            if (unit == 0) {
                break;
            }
            report.name.append(QChar(unit));
        }
        const QString name = host.SaveOsdItemReport(j, report);
        if (rootAtHand) {
            tree->SetText({root}, name);
            ++root;
        }
    }
}

} // namespace

bool OnWindowStateReply(const ByteReader& frame, WallStateReplyHost& host)
{
    const std::optional<std::uint8_t> count = frame.U8(5);
    const std::optional<std::uint16_t> length = frame.U16(3);
    const std::size_t recordsEnd = kWindowRecordsFrom + kWindowRecordSize * count.value_or(0);
    // With 2 windows the records end at 16, so the length must be at least 20, which puts the
    // frame-rate byte at 16 or later. A missing count enters recordsEnd as 0 and is caught here.
    if (!count || !length || *length > frame.Size() || *length < recordsEnd + kFrameRateFromEnd) {
        qWarning() << "window state dropped: its records or frame rate lie past the frame";
        return false;
    }
    WallState& wall = host.Wall();
    AllotypeSettings& allotype = host.Allotype();
    // Records beyond the window list are ignored, and windows beyond the records stay as they are.
    const int windows = std::min<int>(*count, wall.m_pWindowList->Count());
    for (int i = 0; i < windows; ++i) {
        const std::span<const std::uint8_t> r =
            *frame.Span(kWindowRecordsFrom + kWindowRecordSize * std::size_t(i), kWindowRecordSize);
        WindowRecord record = wall.m_pWindowList->At(i)->GetRecord();
        WindowAttributes& attributes = record.attributes;
        attributes.transparency = r[0] & kValueMask;
        attributes.transparencyOff = 0;
        // 0xB2 gives a feathering of 50 with the Off field at 0; 0x32 gives the same 50 with it at
        // 1.
        attributes.edgeFeather = r[1] & kValueMask;
        attributes.edgeFeatherOff = (r[1] & kOffBit) == 0 ? 1 : 0;
        attributes.maxMatting = r[4] & kValueMask;
        attributes.mattingOff = (r[4] & kOffBit) == 0 ? 1 : 0;
        allotype.allotype = (r[2] & kOffBit) == 0 ? 1 : 0;
        allotype.allotypeTemplate = AllotypeTemplate(r[2] & kValueMask);
        if (const DeviceType_State* model = host.Model()) {
            allotype.allotypeInput = model->SourceCodeToInput(r[3] & kValueMask);
        }
        record.colour = wall.m_gridPenColour;
        wall.ReplaceWindow(i, std::make_unique<CRectangle>(std::move(record)));
    }
    // Counted back from the length field and not from the bytes received, which may be more.
    const int frameRate = *frame.U8(*length - kFrameRateFromEnd);
    if (IsFrameRate(frameRate)) {
        host.SetFrameRate(frameRate);
    } else {
        qWarning() << "window state names no frame rate:" << frameRate;
    }
    return true;
}

bool OnOsdStateReply(const ByteReader& frame, bool newGeneration, WallStateReplyHost& host)
{
    const std::optional<std::uint16_t> count = frame.U16(5);
    const std::optional<std::uint8_t> itemCount = frame.U8(7);
    const auto records = frame.Span(kOsdRecordsFrom, kOsdRecordSize * count.value_or(0));
    // The items follow the window records; the older form has none.
    const std::size_t items = newGeneration ? itemCount.value_or(0) : 0;
    // Two window records end at 8 + 2 * 13 = 34, where the items start. The older form asks for
    // zero item bytes.
    const auto itemBytes = records
                               ? frame.Span(kOsdRecordsFrom + records->size(), kOsdItemSize * items)
                               : std::nullopt;
    if (!count || !itemCount || !records || !itemBytes) {
        qWarning() << "OSD state dropped: its records reach past the frame";
        return false;
    }
    PictureList& pictures = *host.Wall().m_pPictureList;
    pictures.Clear();
    for (std::size_t k = 0; k < *count; ++k) {
        const OsdWindowRecord record = ReadOsdRecord(records->subspan(k * kOsdRecordSize));
        const bool valid = record.osdIndex < kOsdLayers && record.width > 0 && record.height > 0 &&
                           (!newGeneration || record.window <= kLastOsdWindow);
        // The older form looks at this before the validity test, so even the record that ends the
        // loop can turn the OSD on.
        if (!newGeneration && record.on) {
            host.SetOsdShown(true);
        }
        if (!valid) {
            if (newGeneration) {
                continue;
            }
            break;
        }
        if (newGeneration) {
            host.SetOsdShown(record.on);
        }
        const int osdNumber = record.osdIndex + 1;
        // Device windows 0 to 16 become 1 to 17, which leaves 0 free to mean no window.
        const int windowNumber = newGeneration ? record.window + 1 : 0;
        // Canvas position and area 0: the next paint places the picture at its start point on
        // the drawing it then has.
        pictures.Append(std::make_unique<CBMPPicture>(
            0, 0, record.width, record.height, osdNumber, windowNumber, 1, record.scrollMode,
            record.scrollSpeed, record.startX, record.startY, true, 0, 0, 0, 0,
            host.OsdPictureFile(osdNumber, windowNumber, record.width, record.height)));
    }
    if (newGeneration) {
        ApplyOsdItems(*itemBytes, *itemCount, host);
    }
    return true;
}

void RegisterWallStateReplies(ReplyDispatcher& dispatcher, std::shared_ptr<WallStateReplyHost> host)
{
    // The handler's result is dropped, so a refused reply shows only in the log.
    dispatcher.SetHandler(ReplyHandlerId::WindowStateReply,
                          [host](const ByteReader& frame) { OnWindowStateReply(frame, *host); });
    dispatcher.SetHandler(ReplyHandlerId::OsdStateReply, [host](const ByteReader& frame) {
        OnOsdStateReply(LongFrameFields(frame), false, *host);
    });
    dispatcher.SetHandler(ReplyHandlerId::OsdStateReplyNew,
                          [host](const ByteReader& frame) { OnOsdStateReply(frame, true, *host); });
}
