#pragma once

#include "fusion/FusionDialogValues.h"
#include "shell/dialogs/IdDialog.h"

#include <optional>

class QLineEdit;

// The address and port of a channel's fusion controller (dialog 281). OK takes only a whole dotted
// IPv4 address and a port of 1 to 65535; anything else is refused with a message in the dialog's
// language, and the dialog stays open. It sends nothing.
class CBCGPFusionConnectDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 281;
    static constexpr int IDC_ADDRESS = 1079;
    static constexpr int IDC_PORT = 1080;
    static constexpr int IDC_ADDRESS_LABEL = 1155;
    static constexpr int IDC_PORT_LABEL = 1156;

    // language 0 English, 1 simplified Chinese.
    CBCGPFusionConnectDlg(int language, const FusionConnection& connection,
                          QWidget* parent = nullptr);

    // The address in plain dotted decimal and the port, after OK.
    const FusionConnection& Connection() const { return m_connection; }

    // Runs the dialog; none when it is cancelled.
    static std::optional<FusionConnection> Run(int language, const FusionConnection& connection,
                                               QWidget* parent);

    void accept() override;

private:
    int m_language;
    FusionConnection m_connection;
};
