/*
 * Fills the setup of the burn dialog and runs it until it closes; the setup takes the addresses of
 * selection and displays, so displays is declared first and outlives the dialog.
 */
#include "sources/dialogs/EdidBurnDialogOpen.h"

#include "I2cDevDdc.h"
#include "sources/dialogs/CBCGPEDIDBurnDlg.h"

#include <utility>

void OpenEdidBurnDialog(int language, EdidBurnSelection& selection, const QString& programFolder,
                        const DeviceLinkRef& link, QWidget* parent)
{
    I2cDevDdc displays;
    CBCGPEDIDBurnDlg::Setup setup;
    setup.language = language;
    setup.selection = &selection;
    setup.programFolder = programFolder;
    setup.link = link;
    setup.displays = &displays;
    CBCGPEDIDBurnDlg dialog(std::move(setup), parent);
    dialog.exec();
}
