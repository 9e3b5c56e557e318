/*
 * Makes each VGA adjustment dialog on demand, keeps it in the slot of its member and routes
 * reports to a visible one.
 */
#include "sources/dialogs/VgaAutoDialogs.h"

#include "sources/dialogs/CBCGPVGAAutoDlg.h"

VgaAutoDialogs::VgaAutoDialogs(QWidget* parent) : m_parent(parent)
{}

VgaAutoDialogs::~VgaAutoDialogs()
{
    for (const QPointer<CBCGPVGAAutoDlg>& dialog : m_dialogs) {
        // A dialog already destroyed reads as null here, and deleting null does nothing.
        delete dialog.data();
    }
}

CBCGPVGAAutoDlg* VgaAutoDialogs::Dialog(VgaAutoMember member) const
{
    return m_dialogs[static_cast<std::size_t>(member)].data();
}

void VgaAutoDialogs::Run(const VgaAutoOpening& opening)
{
    // A reference, so that the new dialog lands in the array.
    QPointer<CBCGPVGAAutoDlg>& dialog = m_dialogs[static_cast<std::size_t>(opening.member)];
    if (dialog.isNull()) {
        dialog = new CBCGPVGAAutoDlg(opening.member, m_parent);
    }
    dialog->Run(opening);
}

std::optional<VgaValues> VgaAutoDialogs::Report(int channel, const VgaValues& values)
{
    for (const QPointer<CBCGPVGAAutoDlg>& dialog : m_dialogs) {
        if (!dialog.isNull() && dialog->isVisible()) {
            return dialog->ShowReport(channel, values);
        }
    }
    return std::nullopt;
}
