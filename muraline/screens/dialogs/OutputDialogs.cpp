/*
 * Runs the output dialogs modally for callers that deal in plain values. Each function hands the
 * current values to a dialog, waits for it to close and converts the result back, with false or no
 * value standing for a cancel. The two timing functions share one dialog, which works on texts, so
 * numbers are turned into text and back around it.
 */
#include "screens/dialogs/OutputDialogs.h"

#include "models/TimingBlock.h"
#include "screens/dialogs/CGridCtrlScreenDlg.h"
#include "screens/dialogs/COutputSyncSourceSettingDlg.h"
#include "screens/dialogs/COutputTimingSettingDlg.h"

namespace OutputDialogs {

namespace {

// long long holds every signed or unsigned 32-bit value, so both timing functions can use it.
QString Text(long long value)
{
    return QString::number(value);
}

} // namespace

bool EditScreenGrid(int language, GridScreenValues& values, const DeviceLinkRef& link,
                    QWidget* parent)
{
    CGridCtrlScreenDlg dialog(language, values, link, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Taken over however the dialog was closed, so a caller can find changed values even when the
    // result is false.
    values = dialog.Values();
    return accepted;
}

std::optional<OutputTimingRecord> EditTimingReply(int language, OutputTimingRecord reply,
                                                  QWidget* parent)
{
    using V = OutputTimingRecord::Value;
    const auto& v = reply.values;
    // The texts go width, height, clock, then the horizontal and vertical groups, while the record
    // below goes width, horizontal group, height, vertical group, clock. Both are filled by
    // position, so a change of order must be made on both sides.
    const TimingFieldTexts texts = {
        Text(v[V::Width]),       Text(v[V::Height]), Text(v[V::PixelClockKHz]),
        Text(v[V::HFrontPorch]), Text(v[V::HSync]),  Text(v[V::HBackPorch]),
        Text(v[V::VFrontPorch]), Text(v[V::VSync]),  Text(v[V::VBackPorch])};
    // The polarities are passed as 0 and not read back; this function carries over the nine
    // numbers alone.
    COutputTimingSettingDlg dialog(language, texts, 0, 0, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const TimingFieldTexts typed = dialog.Texts();
    const auto number = [](const QString& text) {
        // toUInt gives 0 for an empty text or one that is no number.
        return text.toUInt();
    };
    // reply is the function's own copy, so members other than values return as they came and the
    // caller's record is unchanged.
    reply.values = {number(typed.width), number(typed.hFront), number(typed.hSync),
                    number(typed.hBack), number(typed.height), number(typed.vFront),
                    number(typed.vSync), number(typed.vBack),  number(typed.clock)};
    return reply;
}

bool EditTiming(int language, TimingBlock& timing, QWidget* parent)
{
    const TimingFieldTexts texts = {
        Text(timing.activeWidth), Text(timing.activeHeight), Text(timing.pixelClockKHz),
        Text(timing.hFrontPorch), Text(timing.hSync),        Text(timing.hBackPorch),
        Text(timing.vFrontPorch), Text(timing.vSync),        Text(timing.vBackPorch)};
    COutputTimingSettingDlg dialog(language, texts, timing.hPolarity, timing.vPolarity, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const TimingFieldTexts typed = dialog.Texts();
    // Filled by position, with the polarities between the vertical group and the clock. On cancel
    // this is not reached and timing keeps its values.
    timing = {typed.width.toInt(),  typed.hFront.toInt(), typed.hSync.toInt(), typed.hBack.toInt(),
              typed.height.toInt(), typed.vFront.toInt(), typed.vSync.toInt(), typed.vBack.toInt(),
              dialog.HPolarity(),   dialog.VPolarity(),   typed.clock.toInt()};
    return true;
}

std::optional<SyncSource::Choice> EditSyncSource(int language, const SyncSource::Cards& cards,
                                                 const SyncSource::Choice& stored, QWidget* parent)
{
    COutputSyncSourceSettingDlg dialog(language, cards, stored, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

} // namespace OutputDialogs
