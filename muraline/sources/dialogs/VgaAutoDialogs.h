#pragma once

#include "sources/VgaAutoForm.h"

#include <QPointer>

#include <array>
#include <optional>

class CBCGPVGAAutoDlg;
class QWidget;

// The view's VGA adjustment dialogs, one per member of the family, each made at its first showing
// and kept for the run, so that a position report finds the one that is open.
class VgaAutoDialogs
{
public:
    // The dialogs open over parent.
    explicit VgaAutoDialogs(QWidget* parent);
    ~VgaAutoDialogs();

    VgaAutoDialogs(const VgaAutoDialogs&) = delete;
    VgaAutoDialogs& operator=(const VgaAutoDialogs&) = delete;

    // Shows the opening's member modally, reloaded from the opening.
    void Run(const VgaAutoOpening& opening);

    // A position report: the first dialog in the members' order whose window shows takes it, as
    // CBCGPVGAAutoDlg::ShowReport; none when no dialog shows or that one has no group for the
    // channel.
    std::optional<VgaValues> Report(int channel, const VgaValues& values);

    // The member's dialog; null before its first showing.
    CBCGPVGAAutoDlg* Dialog(VgaAutoMember member) const;

private:
    QWidget* m_parent;
    // Guarded: the parent may delete its children first.
    std::array<QPointer<CBCGPVGAAutoDlg>, kVgaAutoMemberCount> m_dialogs;
};
