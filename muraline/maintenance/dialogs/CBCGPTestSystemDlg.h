#pragma once

#include "maintenance/TestRig.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <functional>

class QComboBox;

// The serial test rig's dialog (resource 277): the rig's port and a baud list, two open buttons
// that open the rig's own port and send their command line on it, and five pattern buttons that
// ask the wall for a test scene or a template picture. OK and Cancel only close it; the rig's
// port closes with the dialog.
class CBCGPTestSystemDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 277;
    static constexpr int IDC_PORT_LIST = 1071;
    static constexpr int IDC_BAUD_LIST = 1073;
    static constexpr int IDC_BAUD_LABEL = 1154;
    static constexpr int IDC_PORT_GROUP = 1155;
    static constexpr int IDC_SCENE_GROUP = 1156;
    static constexpr int IDC_PICTURE_GROUP = 1157;
    // The baud list's entry chosen at start (9600); the open buttons use their own rates.
    static constexpr int kInitialBaudIndex = 3;

    // Asks the wall for a test pattern (TestRig::PatternButton's kind and choice).
    using PatternRequest = std::function<void(int kind, int choice)>;

    // In the language; the port list offers the ports of systemPorts (TestRig::PortList) and also
    // takes a typed device path.
    CBCGPTestSystemDlg(int language, const QStringList& systemPorts, PatternRequest patterns,
                       QWidget* parent = nullptr);

    // Runs the dialog modally over parent with the system's serial ports; true when an open
    // button opened the rig's port.
    static bool Run(int language, PatternRequest patterns, QWidget* parent);

    TestRig& Rig() { return m_rig; }

private:
    LanguageText m_language;
    TestRig m_rig;
    PatternRequest m_patterns;
    QComboBox* m_ports = nullptr;
};
