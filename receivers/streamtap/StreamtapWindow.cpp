/*
 * Builds a small window that shows the socket name and the stream address as selectable text.
 */
#include "StreamtapWindow.h"

#include "StreamtapArguments.h"

#include <QLabel>
#include <QVBoxLayout>

StreamtapWindow::StreamtapWindow(const StreamtapArguments& arguments)
{
    setWindowTitle(QStringLiteral("streamtap"));
    auto* layout = new QVBoxLayout(this);
    const auto add = [&](int id, const std::string& text) {
        auto* label = new QLabel(QString::fromStdString(text), this);
        // The number becomes the object name, by which findChild can reach the label. The window
        // owns the labels and deletes them.
        label->setObjectName(QString::number(id));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    };
    add(1000, arguments.socketName);
    add(1001, arguments.ShownUrl());
    // The dialog's 253 x 79 units at its 8-point font.
    resize(380, 130);
}
