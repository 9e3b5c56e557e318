#pragma once

#include "setup/NavigationConnect.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;

// The first step of screen navigation: connect the console to the device, by network (address
// and port) or by serial port (port and baud rate), or work without a device on a model chosen
// by hand. It opens no port and sends nothing: the opener does with what OK hands back.
class CNavigationConnectDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 283;
    static constexpr int IDC_CONNECT = 1195;
    static constexpr int IDC_NOT_CONNECT = 1196;
    static constexpr int IDC_LINK_GROUP = 1154;
    static constexpr int IDC_MODEL_GROUP = 1158;
    static constexpr int IDC_NET_MODE = 1087;
    static constexpr int IDC_COM_MODE = 1088;
    static constexpr int IDC_ADDRESS_LABEL = 1155;
    static constexpr int IDC_ADDRESS = 1079;
    static constexpr int IDC_PORT_LABEL = 1156;
    static constexpr int IDC_PORT = 1080;
    static constexpr int IDC_SERIAL_PORT = 1083;
    static constexpr int IDC_BAUD_LABEL = 1157;
    static constexpr int IDC_BAUD = 1084;
    static constexpr int IDC_OK = 1198;

    // `programFolder` holds "Config/Config.ini", whose "DeviceName" names the model boxes;
    // `listSerialPorts` the host's serial ports (tests replace it).
    CNavigationConnectDlg(int language, const QString& programFolder,
                          const NavigationConnect::Choice& start, QWidget* parent = nullptr,
                          std::function<QStringList()> listSerialPorts = {});

    // After OK: the choice as edited.
    const NavigationConnect::Choice& Choice() const { return m_choice; }

    // Runs the dialog modally; the choice after OK, nothing after Cancel.
    static std::optional<NavigationConnect::Choice> Run(int language, const QString& programFolder,
                                                        const NavigationConnect::Choice& start,
                                                        QWidget* parent);

private:
    void OnChoiceChanged();
    void OnModelBox(const NavigationConnect::ModelBox& box);
    void OnBnClickedOk();
    void Tick(ModelCode model);

    NavigationConnect::Choice m_choice;
    LanguageText m_language;
    std::array<QCheckBox*, NavigationConnect::kModelBoxes.size()> m_boxes = {};
};
