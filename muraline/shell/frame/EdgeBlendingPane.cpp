/*
 * Builds the controls of an edge-blending pane and funnels their changes into the one Command
 * signal, which carries the control id. The Add methods store that id as the object name, and
 * ApplyStates later parses the name back to ask for the control's state. Two lists tie the parts
 * together: m_labels remembers the caption slots for Relabel, and m_upDowns leads from an edit to
 * its spin box.
 */
#include "shell/frame/EdgeBlendingPane.h"

#include "shell/language/ControlId.h"
#include "shell/language/LanguageText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The panes' font: 8 points at the screen's resolution, as cell height.
int FontPixels(const QWidget& widget)
{
    // The division drops the fraction: at 96 dpi it is 768 / 50, giving 15 pixels.
    return 8 * widget.logicalDpiY() / 50;
}

} // namespace

EdgeBlendingPane::EdgeBlendingPane(QWidget* parent) : QWidget(parent)
{
    QFont pane = font();
    pane.setPixelSize(FontPixels(*this));
    pane.setWeight(QFont::Normal);
    setFont(pane);
}

void EdgeBlendingPane::AddLabel(int id, QRect rect, const QString& text, int caption)
{
    auto* label = new QLabel(text, this);
    if (id != 0) {
        label->setObjectName(ControlId::ObjectName(id));
    }
    label->setGeometry(rect);
    m_labels.push_back({label, caption});
}

void EdgeBlendingPane::AddList(int id, QRect rect, const QStringList& items, int selected)
{
    auto* list = new QComboBox(this);
    list->setObjectName(ControlId::ObjectName(id));
    list->setGeometry(rect);
    list->addItems(items);
    list->setCurrentIndex(selected);
    // Connected after the items and the selection are set, so filling the list sends no Command.
    // Later index changes do, including those made by code.
    connect(list, &QComboBox::currentIndexChanged, this, [this, id] { emit Command(id); });
}

// Keeps the edit and its spin box in step. A step from 4 to 5 writes "5" into the edit, whose text
// change then sends Command once.
void EdgeBlendingPane::AddEdit(int id, QRect rect, int upDown, QRect upDownRect, int lowest,
                               int highest, const QString& text)
{
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(ControlId::ObjectName(id));
    edit->setGeometry(rect);
    auto* steps = new QSpinBox(this);
    steps->setObjectName(ControlId::ObjectName(upDown));
    steps->setGeometry(upDownRect);
    steps->setRange(lowest, highest);
    steps->setValue(text.toInt());
    m_upDowns[edit] = steps;
    connect(steps, &QSpinBox::valueChanged, edit,
            [edit](int value) { edit->setText(QString::number(value)); });
    connect(edit, &QLineEdit::textChanged, this, [this, id, steps](const QString& typed) {
        // Without the blocker a typed number outside the range would be clamped by the spin box
        // and written back over the text. As it is, the edit keeps what was typed, and text that
        // is no number counts as 0 before clamping.
        const QSignalBlocker blocker(steps);
        steps->setValue(typed.toInt());
        emit Command(id);
    });
}

void EdgeBlendingPane::AddButton(int id, QRect rect, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(ControlId::ObjectName(id));
    button->setGeometry(rect);
    connect(button, &QPushButton::clicked, this, [this, id] { emit Command(id); });
}

void EdgeBlendingPane::AddCheck(int id, QRect rect, const QString& text)
{
    auto* check = new QCheckBox(text, this);
    check->setObjectName(ControlId::ObjectName(id));
    check->setGeometry(rect);
    connect(check, &QCheckBox::clicked, this, [this, id] { emit Command(id); });
}

void EdgeBlendingPane::ApplyStates(
    const std::function<std::optional<CommandState>(int control)>& state)
{
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        bool named = false;
        const int id = control->objectName().toInt(&named);
        // A child whose name is no number, such as a label added with id 0, is skipped just like
        // one without a state.
        const std::optional<CommandState> shown = named ? state(id) : std::nullopt;
        if (!shown) {
            continue;
        }
        control->setEnabled(shown->enabled);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (shown->caption && !shown->caption->isEmpty()) {
                button->setText(*shown->caption);
            }
            if (button->isCheckable()) {
                const QSignalBlocker blocker(button);
                button->setChecked(shown->checked);
            }
        }
        // The spin box is reached through its edit, so it follows even when its own id has no
        // state.
        const auto buddy = m_upDowns.find(control);
        if (buddy != m_upDowns.end()) {
            buddy->second->setEnabled(shown->enabled);
        }
    }
}

void EdgeBlendingPane::Relabel(const LanguageText& texts)
{
    for (const Label& label : m_labels) {
        // Slot 0 and an empty caption both leave the label's present text alone.
        const QString text = label.caption != 0 ? texts.Caption(label.caption) : QString();
        if (!text.isEmpty()) {
            static_cast<QLabel*>(label.widget)->setText(text);
        }
    }
}
