#pragma once

#include "link/session/DeviceLinkRef.h"
#include "screens/rules/ProcessorPortMap.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>

class QLabel;
class QMimeData;
class QTableWidget;

// The port map of the processor kind, opened on the device's port-map reply: a grid of the wall's
// screens, each listing the output ports that drive it, and the twelve ports as pictures that the
// operator drags onto a screen (a screen may hold several ports). Apply writes the map to the
// device and stays open; OK applies and closes. On a closed link Apply tells the operator and OK
// stays open.
class COutputPortMapDlg3100 : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 378;
    static constexpr int IDC_GRID = 1285;
    static constexpr int IDC_APPLY = 1063;
    // The port pictures, port 1 first: ports 1 to 6 in the lower row, 7 to 12 in the upper.
    static constexpr std::array<int, ProcessorPortSetup::kPorts> kPictureIds = {
        1154, 1155, 1156, 1157, 1158, 1159, 1160, 1152, 1161, 1162, 1163, 1164};

    // link: where Apply writes the map (copied; it does not follow later connects).
    COutputPortMapDlg3100(int language, const ProcessorPortSetup& setup, const DeviceLinkRef& link,
                          QWidget* parent = nullptr);

    // What a dragged port picture carries: the port number as text under its own type.
    static const QString kPortMimeType;
    static QMimeData* PortMimeData(int port);

    QTableWidget* Grid() const { return m_grid; }
    // The picture of port (1 to 12); null outside.
    QLabel* PortPicture(int port) const;
    // The screen of every port as the dialog holds it.
    const ProcessorPortSetup& Setup() const { return m_setup; }

    // Puts port on the screen of the grid's row and column and shows it; a cell outside the grid
    // changes nothing.
    void DropPort(int port, int row, int column);
    // Writes the grid's map to the device; false when the link is closed (the operator is told).
    bool Apply();

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillGrid();

    ProcessorPortSetup m_setup;
    DeviceLinkRef m_link;
    LanguageText m_texts;
    QTableWidget* m_grid = nullptr;
    std::array<QLabel*, ProcessorPortSetup::kPorts> m_pictures = {};
};
