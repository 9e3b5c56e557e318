/*
 * Builds the test rig's window and passes its clicks on. An open button takes the port text as it
 * stands at that moment and calls the rig, which sends on its own serial port; a pattern button
 * calls the PatternRequest given by the caller and does not touch that port. Controls are made
 * first and get their language texts last, because the texts are set by control identifier.
 */
#include "maintenance/dialogs/CBCGPTestSystemDlg.h"

#include "link/transport/SerialSettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The controls that take their texts from the dialog's section of the language file, in order.
constexpr int kTextControls[] = {1154, 1155, 1156, 1157, 1063, 1064, 1065,
                                 1085, 1086, 1116, 1148, 1,    2};

} // namespace

// The rig keeps a reference to m_language, which is declared before it and so is built earlier and
// destroyed later. Its language is set only further down, before any button can be clicked.
CBCGPTestSystemDlg::CBCGPTestSystemDlg(int language, const QStringList& systemPorts,
                                       PatternRequest patterns, QWidget* parent)
    : IdDialog(IDD, parent), m_rig(m_language), m_patterns(std::move(patterns))
{
    auto* portGroup = MakeControl<QGroupBox>(IDC_PORT_GROUP, QString());
    auto* portLayout = new QGridLayout(portGroup);
    m_ports = MakeControl<QComboBox>(IDC_PORT_LIST);
    m_ports->setEditable(true);
    m_ports->addItems(TestRig::PortList(systemPorts));
    // Index 0 exists even when the system lists no port, because PortList adds the usual names.
    m_ports->setCurrentIndex(0);
    auto* bauds = MakeControl<QComboBox>(IDC_BAUD_LIST);
    for (int k = 0; k < SerialSettings::kBaudRateCount; ++k) {
        bauds->addItem(QString::number(SerialSettings::BaudRateOfIndex(k)));
    }
    bauds->setCurrentIndex(kInitialBaudIndex);
    portLayout->addWidget(new QLabel(QStringLiteral("COM:")), 0, 0);
    portLayout->addWidget(m_ports, 0, 1);
    portLayout->addWidget(MakeControl<QLabel>(IDC_BAUD_LABEL, QStringLiteral("BaudRate:")), 1, 0);
    portLayout->addWidget(bauds, 1, 1);
    int column = 2;
    for (const TestRig::OpenButton& button : TestRig::kOpenButtons) {
        auto* open = MakeControl<QPushButton>(
            button.controlId, QString::number(SerialSettings::BaudRateOfIndex(button.baudIndex)));
        // Capturing the button by reference is sound because it is an element of a static array,
        // not a copy local to the loop.
        connect(open, &QPushButton::clicked, this,
                [this, &button] { m_rig.Open(button, m_ports->currentText().trimmed()); });
        // The open buttons stand in columns 2 and 3, each as high as the port and baud rows
        // together.
        portLayout->addWidget(open, 0, column++, 2, 1);
    }

    auto* sceneGroup = MakeControl<QGroupBox>(IDC_SCENE_GROUP, QString());
    auto* sceneLayout = new QVBoxLayout(sceneGroup);
    auto* pictureGroup = MakeControl<QGroupBox>(IDC_PICTURE_GROUP, QString());
    auto* pictureLayout = new QVBoxLayout(pictureGroup);
    for (const TestRig::PatternButton& pattern : TestRig::kPatternButtons) {
        auto* button = MakeControl<QPushButton>(pattern.controlId, QString());
        connect(button, &QPushButton::clicked, this, [this, &pattern] {
            // An empty request makes the click do nothing; calling an empty std::function would
            // throw.
            if (m_patterns) {
                m_patterns(pattern.kind, pattern.choice);
            }
        });
        (pattern.kind == 0 ? sceneLayout : pictureLayout)->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portGroup);
    layout->addWidget(sceneGroup);
    layout->addWidget(pictureGroup);
    layout->addWidget(MakeStandardButtons(true));

    // The language must be loaded before the title and the control texts are fetched from it.
    m_language.SetLanguage(language, this);
    setWindowTitle(m_language.GetLangString(LanguageSection(), QStringLiteral("Title")));
    for (const int id : kTextControls) {
        m_language.SetControlText(id, LanguageSection());
    }
    setModal(true);
}

bool CBCGPTestSystemDlg::Run(int language, PatternRequest patterns, QWidget* parent)
{
    CBCGPTestSystemDlg dialog(language, SerialSettings::AvailablePorts(), std::move(patterns),
                              parent);
    dialog.exec();
    // Asked while the dialog object still exists, as its rig goes with it on return. The answer
    // stays true if one open succeeded and a later one failed.
    return dialog.Rig().PortOpened();
}
