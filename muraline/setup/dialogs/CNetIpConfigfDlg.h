#pragma once

#include "link/session/SetupCommandView.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

// The device's own network settings (resource 337): address (1067), gateway (1075) and subnet
// mask (1089), with a red note (1156). OK holds while the gateway is outside the address's
// network ("IpAndGatewayIpStateText"); the mask is not checked. A handed-in text that is not a
// whole dotted address shows as 255.255.255.255.
class CNetIpConfigfDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 337;
    static constexpr int IDC_ADDRESS = 1067;
    static constexpr int IDC_GATEWAY = 1075;
    static constexpr int IDC_MASK = 1089;
    static constexpr int IDC_NOTE = 1156;

    CNetIpConfigfDlg(int language, const NetAddressTexts& current, QWidget* parent = nullptr);

    // The three controls as dotted texts.
    NetAddressTexts Texts() const;

    void accept() override;

    static std::optional<NetAddressTexts> Run(int language, const NetAddressTexts& current,
                                              QWidget* parent);

private:
    LanguageText m_texts;
};
