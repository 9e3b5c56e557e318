/*
 * Chooses one of three port-map dialogs by the request's form and runs it, returning once it has
 * closed. A setup is first made for the grid's rows and columns, then filled from the device's
 * reply, and only then handed to the dialog.
 */
#include "screens/dialogs/PortMapDialogs.h"

#include "screens/dialogs/C6OutputPortMapDlg.h"
#include "screens/dialogs/COutputPortMapDlg.h"
#include "screens/dialogs/COutputPortMapDlg3100.h"
#include "screens/replies/PortMapReply.h"

namespace PortMapDialogs {

void Open(const PortMapRequest& request, QWidget* parent)
{
    const PortMapContext& at = request.context;
    if (request.form == PortMapForm::Processor) {
        ProcessorPortSetup setup = ProcessorPortMap::Setup(at.rows, at.columns);
        ProcessorPortMap::ReadReply(request.reply, setup);
        COutputPortMapDlg3100(at.language, setup, at.link, parent).exec();
        return;
    }
    SixPortSetup setup = SixPortMap::Setup(at.rows, at.columns);
    SixPortMap::ReadReply(request.reply, setup);
    // Both remaining forms share the six-port setup.
    if (request.form == PortMapForm::SixPort) {
        C6OutputPortMapDlg(at.language, setup, at.link, parent).exec();
    } else {
        COutputPortMapDlg(at.language, setup, at.link, parent).exec();
    }
}

} // namespace PortMapDialogs
