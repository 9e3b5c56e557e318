/*
 * Keeps a panel's elements in one body widget that stands either in the panel or, while the panel
 * is collapsed, in a pop-up opened by the collapsed button. The pop-up's Hide event brings the
 * body back, however the pop-up was closed. m_list and m_places hold the elements and their kinds
 * of place in the same order, so that the columns can be rebuilt after a removal. Element commands
 * leave through CommandTriggered, which also closes the pop-up.
 */
#include "ribbon/RibbonPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kSmallPerColumn = 3;

} // namespace

// The collapsed button has command 0 and only its clicked signal is connected, so it opens the
// pop-up without the panel sending a command. It starts hidden to match m_collapsed, which starts
// false.
RibbonPanel::RibbonPanel(const QString& name, const QIcon& icon, QWidget* parent)
    : QWidget(parent), m_body(new QWidget(this)), m_elements(new QWidget(m_body)),
      m_columns(new QHBoxLayout(m_elements)), m_caption(new QLabel(name, m_body)),
      m_collapsedButton(new RibbonButton(0, RibbonButton::Size::Large, this))
{
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    m_columns->setContentsMargins(0, 0, 0, 0);
    m_columns->setSpacing(2);
    // Keeps the height of a large button even when the panel holds only small elements or none.
    m_elements->setMinimumHeight(RibbonButton::LargeHeight(fontMetrics()));

    m_caption->setObjectName(QStringLiteral("panelCaption"));
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(3, 2, 3, 1);
    bodyLayout->setSpacing(1);
    bodyLayout->addWidget(m_elements, 1);
    bodyLayout->addWidget(m_caption);

    m_collapsedButton->setText(name);
    m_collapsedButton->setIcon(icon);
    m_collapsedButton->SetDropDownArrow(true);
    m_collapsedButton->hide();
    connect(m_collapsedButton, &QAbstractButton::clicked, this, &RibbonPanel::ShowPopup);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_body);
    layout->addWidget(m_collapsedButton, 0, Qt::AlignTop);

    // A command chosen in the pop-up ends the pop-up, as a menu ends when an item is chosen.
    connect(this, &RibbonPanel::CommandTriggered, this, [this] {
        // m_popup is null until ShowPopup first runs, and commands also come from the expanded
        // panel.
        if (m_popup != nullptr && m_popup->isVisible()) {
            m_popup->hide();
        }
    });
}

QString RibbonPanel::Name() const
{
    return m_caption->text();
}

void RibbonPanel::SetName(const QString& name)
{
    m_caption->setText(name);
    m_collapsedButton->setText(name);
}

// Both lists grow together, as RemoveElement uses one index for the two.
void RibbonPanel::AddElement(int command, QWidget* element, Place place)
{
    PlaceElement(element, place);
    m_list.push_back({command, element});
    m_places.push_back(place);
}

// Small elements fill the open column until it holds three; a large button or separator closes it
// by clearing m_smallColumn. Small A, B, C and D give a column of three and one of D alone, while
// A, B, a large button and C give two small columns with the button between them.
void RibbonPanel::PlaceElement(QWidget* element, Place place)
{
    switch (place) {
    case Place::Large:
        m_smallColumn = nullptr;
        m_columns->addWidget(element, 0, Qt::AlignTop);
        return;
    case Place::Separator:
        m_smallColumn = nullptr;
        m_columns->addWidget(element);
        return;
    case Place::Small:
        break;
    }
    if (m_smallColumn == nullptr || m_smallInColumn == kSmallPerColumn) {
        m_smallColumn = new QVBoxLayout;
        m_smallColumn->setSpacing(2);
        m_smallColumn->setContentsMargins(0, 0, 0, 0);
        m_smallColumn->addStretch(1);
        m_columns->addLayout(m_smallColumn);
        m_smallInColumn = 0;
    }
    // Inserting at the count puts the element below the earlier ones but above the stretch, which
    // keeps a partly filled column at the top.
    m_smallColumn->insertWidget(m_smallInColumn, element, 0, Qt::AlignLeft);
    ++m_smallInColumn;
}

RibbonButton* RibbonPanel::AddButton(int command, const QString& text, const QIcon& icon,
                                     RibbonButton::Size size)
{
    auto* button = new RibbonButton(command, size, m_elements);
    button->setText(text);
    button->setIcon(icon);
    connect(button, &RibbonButton::CommandTriggered, this, &RibbonPanel::CommandTriggered);
    // A panel without an icon of its own shows its first button's when collapsed.
    if (m_collapsedButton->icon().isNull()) {
        // A button without an icon leaves the collapsed one's null, so the next button that has
        // one supplies it.
        m_collapsedButton->setIcon(icon);
    }
    AddElement(command, button, size == RibbonButton::Size::Large ? Place::Large : Place::Small);
    return button;
}

QCheckBox* RibbonPanel::AddCheckBox(int command, const QString& text)
{
    auto* box = new QCheckBox(text, m_elements);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumHeight(RibbonButton::SmallHeight(fontMetrics()));
    // clicked comes from the user and not from setChecked, so applying a state does not send the
    // command back.
    connect(box, &QCheckBox::clicked, this, [this, command] { emit CommandTriggered(command); });
    AddElement(command, box, Place::Small);
    return box;
}

QComboBox* RibbonPanel::AddComboBox(int command, int width)
{
    auto* box = new QComboBox(m_elements);
    box->setFocusPolicy(Qt::NoFocus);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (width > 0) {
        box->setMinimumWidth(width);
    }
    // activated is sent when the user picks an entry, even the current one again, but not when
    // code changes the index.
    connect(box, &QComboBox::activated, this, [this, command] { emit CommandTriggered(command); });
    AddElement(command, box, Place::Small);
    return box;
}

void RibbonPanel::AddSeparator()
{
    auto* line = new QFrame(m_elements);
    line->setObjectName(QStringLiteral("separator"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    AddElement(0, line, Place::Separator);
}

void RibbonPanel::RemoveAllElements()
{
    // Deleting the widgets alone would leave the column layouts with their stretches behind, and
    // m_smallColumn still pointing at the last one.
    TakeAllFromLayout();
    for (const Element& element : m_list) {
        delete element.widget;
    }
    m_list.clear();
    m_places.clear();
    updateGeometry();
}

bool RibbonPanel::RemoveElement(int index)
{
    if (index < 0 || index >= int(m_list.size())) {
        return false;
    }
    // The columns of small elements depend on what stands before them: every element is placed
    // again, in order.
    TakeAllFromLayout();
    delete m_list[std::size_t(index)].widget;
    m_list.erase(m_list.begin() + index);
    m_places.erase(m_places.begin() + index);
    // If small A, B, C and D stood as a column of three and one of D, removing B brings A, C and D
    // into one column.
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        PlaceElement(m_list[i].widget, m_places[i]);
    }
    updateGeometry();
    return true;
}

// Empties the layout of the elements; the element widgets stay.
void RibbonPanel::TakeAllFromLayout()
{
    while (QLayoutItem* item = m_columns->takeAt(0)) {
        // A column of small elements is itself a layout item, so the delete below frees the
        // column, and m_smallColumn must be cleared afterwards. Deleting a widget's item does not
        // delete the widget.
        if (QLayout* column = item->layout()) {
            while (QLayoutItem* inColumn = column->takeAt(0)) {
                delete inColumn;
            }
        }
        delete item;
    }
    m_smallColumn = nullptr;
    m_smallInColumn = 0;
}

std::vector<RibbonPanel::Element> RibbonPanel::Elements() const
{
    return m_list;
}

QWidget* RibbonPanel::FindByCommand(int command, bool visibleOnly) const
{
    for (const Element& element : m_list) {
        // Command 0 matches nothing, which keeps separators out. Visibility is asked relative to
        // m_elements, so an element counts as visible even while the panel is collapsed.
        if (element.command == command && command != 0 &&
            (!visibleOnly || element.widget->isVisibleTo(m_elements))) {
            return element.widget;
        }
    }
    return nullptr;
}

std::vector<QWidget*> RibbonPanel::FindAllByCommand(int command) const
{
    std::vector<QWidget*> found;
    for (const Element& element : m_list) {
        if (element.command == command && command != 0) {
            found.push_back(element.widget);
        }
    }
    return found;
}

bool RibbonPanel::ApplyStates(const RibbonStateQuery& query)
{
    bool textChanged = false;
    for (const Element& element : m_list) {
        if (element.command != 0) {
            textChanged = ApplyRibbonState(*element.widget, element.command, query) || textChanged;
        }
    }
    return textChanged;
}

void RibbonPanel::SetCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed) {
        return;
    }
    m_collapsed = collapsed;
    // Hiding an open pop-up runs TakeBackBody at once, so the body is back in the panel before its
    // visibility is set below. m_collapsed must already have its new value by then.
    if (m_popup != nullptr) {
        m_popup->hide();
    }
    m_body->setVisible(!collapsed);
    m_collapsedButton->setVisible(collapsed);
}

int RibbonPanel::ExpandedWidth() const
{
    // Asked of the body rather than the panel, so the category can weigh the expanded width while
    // the panel is collapsed.
    return m_body->sizeHint().width();
}

int RibbonPanel::CollapsedWidth() const
{
    return m_collapsedButton->sizeHint().width();
}

QSize RibbonPanel::minimumSizeHint() const
{
    return {CollapsedWidth(), QWidget::minimumSizeHint().height()};
}

void RibbonPanel::ShowPopup()
{
    if (m_popup == nullptr) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setObjectName(QStringLiteral("panelPopup"));
        m_popup->setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(1, 1, 1, 1);
        m_popup->installEventFilter(this);
    }
    layout()->removeWidget(m_body);
    m_popup->layout()->addWidget(m_body);
    // The body was hidden when the panel collapsed; without this the pop-up would come up empty.
    m_body->show();
    m_popup->adjustSize();
    m_popup->move(m_collapsedButton->mapToGlobal(QPoint(0, m_collapsedButton->height())));
    m_popup->show();
}

// Puts the body back in front of the collapsed button. It stays hidden if the user closed the
// pop-up, and shows if the panel is being expanded. The cast relies on the QHBoxLayout made in the
// constructor.
void RibbonPanel::TakeBackBody()
{
    m_popup->layout()->removeWidget(m_body);
    static_cast<QHBoxLayout*>(layout())->insertWidget(0, m_body);
    m_body->setVisible(!m_collapsed);
}

bool RibbonPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup && event->type() == QEvent::Hide) {
        TakeBackBody();
    }
    return QWidget::eventFilter(watched, event);
}
