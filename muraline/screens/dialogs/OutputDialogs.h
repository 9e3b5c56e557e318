#pragma once

#include "screens/rules/OutputTimingRecord.h"
#include "screens/rules/SyncSource.h"

#include <optional>

class QWidget;
struct DeviceLinkRef;
struct GridScreenValues;
struct TimingBlock;

// The openers of the screen grid, output timing and sync source dialogs, for the commands and
// reply handlers to call with their state.
namespace OutputDialogs {

// Shows the screen layout grid over values, sending its gap and brightness frames on link while
// they are edited. values then holds what the dialog ended with, after OK or Cancel alike (the
// caller keeps the grid only after OK); true on OK.
bool EditScreenGrid(int language, GridScreenValues& values, const DeviceLinkRef& link,
                    QWidget* parent);

// Shows the timing a device reply holds. The dialog works on this copy, so that frames received
// while it is open cannot change what goes back. On OK the record to send: the reply's group
// index and tenth value with the nine values typed (a text that is no number counts 0).
std::optional<OutputTimingRecord> EditTimingReply(int language, OutputTimingRecord reply,
                                                  QWidget* parent);

// Shows a custom format's timing with its polarities; on OK all eleven values are taken back.
bool EditTiming(int language, TimingBlock& timing, QWidget* parent);

// Shows the sync source over the cards, opening on stored; the operator's choice on OK.
std::optional<SyncSource::Choice> EditSyncSource(int language, const SyncSource::Cards& cards,
                                                 const SyncSource::Choice& stored, QWidget* parent);

} // namespace OutputDialogs
