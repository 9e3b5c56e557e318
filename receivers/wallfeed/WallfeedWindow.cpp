/*
 * Builds the debug window as a column of labels with a check box beneath, and rewrites five of the
 * labels on request. The constructor stores the counter labels in the order that ShowCounters
 * relies on, and passes each change of the check box to the caller's function. The connection
 * keeps that function, so whatever it refers to has to outlive the window.
 */
#include "WallfeedWindow.h"

#include "WallStream.h"
#include "WallfeedArguments.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

WallfeedWindow::WallfeedWindow(const WallfeedArguments& arguments,
                               std::function<void(bool)> discardChanged)
{
    setWindowTitle(QStringLiteral("wallfeed"));
    auto* layout = new QVBoxLayout(this);
    const auto add = [&](int id, const QString& text) {
        auto* label = new QLabel(text, this);
        // The control number becomes the object name, so a label can be found by it; the window,
        // as parent, owns the label.
        label->setObjectName(QString::number(id));
        layout->addWidget(label);
        return label;
    };
    add(10001,
        QStringLiteral("Target Window: %1").arg(QString::fromStdString(arguments.socketName)));
    add(1000, QStringLiteral("Local Port: %1").arg(arguments.localPort));
    add(1001, QStringLiteral("Local IP: %1").arg(QString::fromStdString(arguments.localAddress)));
    add(1002, QStringLiteral("Remote IP: %1").arg(QString::fromStdString(arguments.remoteAddress)));
    m_counters[0] = add(10002, QStringLiteral("Command Packet: 0"));
    m_counters[1] = add(1005, QStringLiteral("Data Packet: 0"));
    m_counters[2] = add(1003, QStringLiteral("Good Frame: 0"));
    m_counters[3] = add(1004, QStringLiteral("Bad Frame: 0"));
    m_counters[4] = add(1007, QStringLiteral("Displayed Frame: 0"));
    m_discard = new QCheckBox(QStringLiteral("Discard bad frame"), this);
    m_discard->setObjectName(QStringLiteral("1006"));
    // Ticked before the connection is made, so discardChanged isn't called for the starting state,
    // only for later changes.
    m_discard->setChecked(true);
    layout->addWidget(m_discard);
    connect(m_discard, &QCheckBox::toggled, this,
            [discardChanged = std::move(discardChanged)](bool on) { discardChanged(on); });
}

void WallfeedWindow::ShowCounters(const wallstream::Counters& counters)
{
    m_counters[0]->setText(QStringLiteral("Command Packet: %1").arg(counters.commandPackets));
    m_counters[1]->setText(QStringLiteral("Data Packet: %1").arg(counters.dataPackets));
    m_counters[2]->setText(QStringLiteral("Good Frame: %1").arg(counters.goodFrames));
    m_counters[3]->setText(QStringLiteral("Bad Frame: %1").arg(counters.badFrames));
    m_counters[4]->setText(QStringLiteral("Displayed Frame: %1").arg(counters.displayedFrames));
}
