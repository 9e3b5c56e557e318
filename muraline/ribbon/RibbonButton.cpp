/*
 * Draws and sizes a large or small ribbon button and decides whether a press leads to the button's
 * own command or opens its menu. A click and a menu entry both end in CommandTriggered, with their
 * own command numbers. sizeHint and paintEvent do the same arithmetic over the constants below, so
 * a change to one needs the matching change in the other, or text and arrow no longer fit.
 * Painting, mouse tracking and pressing all take the border between the two halves of a split
 * button from MenuPart.
 */
#include "ribbon/RibbonButton.h"

#include "ribbon/RibbonText.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kMargin = 3;     // between the frame and the icon or text
constexpr int kSideMargin = 6; // beside the text of a large button
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 4;
constexpr int kArrowGap = 4;        // between text and arrow
constexpr int kSmallArrowPart = 13; // width of the arrow part of a small button

} // namespace

RibbonButton::RibbonButton(int command, Size size, QWidget* parent)
    : QAbstractButton(parent), m_command(command), m_size(size)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // Moves must arrive with no button held, or m_overMenuPart would not follow the hovering
    // mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { emit CommandTriggered(m_command); });
}

void RibbonButton::SetMenu(const std::vector<RibbonMenuItem>& items, bool defaultCommand,
                           bool rightAligned)
{
    // The old menu's actions go with it, so a pointer obtained from MenuAction must not be kept
    // across this call.
    delete m_menu;
    m_menu = new QMenu(this);
    for (const RibbonMenuItem& item : items) {
        QAction* action = m_menu->addAction(item.text);
        action->setData(item.command);
        const int command = item.command;
        connect(action, &QAction::triggered, this,
                [this, command] { emit CommandTriggered(command); });
    }
    // popup returns while the menu is still open, so the pressed look that ShowMenu switches on
    // can only be ended from here.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        m_menuOpen = false;
        update();
    });
    m_defaultCommand = defaultCommand;
    m_rightAligned = rightAligned;
    updateGeometry();
    update();
}

QAction* RibbonButton::MenuAction(int command) const
{
    if (m_menu == nullptr) {
        return nullptr;
    }
    const QList<QAction*> actions = m_menu->actions();
    // Matches the number SetMenu stored as the action's data; with duplicates the first entry
    // wins.
    const auto found = std::find_if(actions.begin(), actions.end(), [command](QAction* action) {
        return action->data().toInt() == command;
    });
    return found == actions.end() ? nullptr : *found;
}

void RibbonButton::SetDropDownArrow(bool shown)
{
    m_dropDownArrow = shown;
    updateGeometry();
    update();
}

int RibbonButton::LargeHeight(const QFontMetrics& metrics)
{
    // Room for two text lines is reserved even when the text has one, so large buttons in one font
    // are equally high: 3 + 32 + 3 + 2 * 20 + 3 = 81 for a line height of 20.
    return kMargin + kLargeIcon + kMargin + 2 * metrics.height() + kMargin;
}

int RibbonButton::SmallHeight(const QFontMetrics& metrics)
{
    // Three small buttons stack within a large one less its outer margins: (81 - 6) / 3 = 25. The
    // first term keeps the icon and its margins, 22, from being cut with a small font.
    return std::max(kSmallIcon + 2 * kMargin, (LargeHeight(metrics) - 2 * kMargin) / 3);
}

QSize RibbonButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    if (m_size == Size::Large) {
        const QStringList lines = RibbonText::LargeButtonLines(text());
        int width = kLargeIcon;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            int line = metrics.horizontalAdvance(lines.at(i));
            // The arrow widens only a second line; under a single line it has a row to itself.
            // Lines of 40 and 30 with an arrow give max(40, 30 + 4 + 7) = 41, and 53 with the side
            // margins.
            if (HasArrow() && i == lines.size() - 1 && lines.size() == 2) {
                line += kArrowGap + kArrowWidth;
            }
            width = std::max(width, line);
        }
        return {width + 2 * kSideMargin, LargeHeight(metrics)};
    }

    // Adds up from left to right: with an icon, a text 50 wide and an arrow this is 3 + 19 + 53 +
    // 13 = 88.
    int width = kMargin;
    if (!icon().isNull()) {
        width += kSmallIcon + kMargin;
    }
    const QString line = RibbonText::OneLine(text());
    if (!line.isEmpty()) {
        width += metrics.horizontalAdvance(line) + kMargin;
    }
    if (HasArrow()) {
        width += kSmallArrowPart;
    } else {
        width += kMargin;
    }
    return {width, SmallHeight(metrics)};
}

QSize RibbonButton::minimumSizeHint() const
{
    return sizeHint();
}

QRect RibbonButton::MenuPart() const
{
    if (m_size == Size::Large) {
        // Integer division makes this 3 + 32 + 1 = 36, just below the icon, so the text of a large
        // split button belongs to the menu part.
        const int top = kMargin + kLargeIcon + kMargin / 2;
        return {0, top, width(), height() - top};
    }
    return {width() - kSmallArrowPart, 0, kSmallArrowPart, height()};
}

void RibbonButton::DrawArrow(QPainter& painter, QPoint centre) const
{
    QPainterPath arrow;
    // Dividing by 2.0 keeps the half pixel of the odd width: the corners lie 3.5 either side of
    // the centre.
    arrow.moveTo(centre.x() - kArrowWidth / 2.0, centre.y() - kArrowHeight / 2.0);
    arrow.lineTo(centre.x() + kArrowWidth / 2.0, centre.y() - kArrowHeight / 2.0);
    arrow.lineTo(centre.x(), centre.y() + kArrowHeight / 2.0);
    arrow.closeSubpath();
    // Takes the colour of the current pen, so callers set the text colour before drawing the
    // arrow.
    painter.fillPath(arrow, painter.pen().color());
}

void RibbonButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool pressed = isDown() || m_menuOpen || isChecked();
    const bool hovered = isEnabled() && underMouse();
    // The half-pixel inset puts the one-pixel border on pixel centres, which keeps it sharp under
    // antialiasing.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool split = m_menu != nullptr && m_defaultCommand;
    if (pressed || hovered) {
        painter.setPen(m_hoverBorder);
        painter.setBrush(pressed ? m_pressedBackground : m_hoverBackground);
        painter.drawRoundedRect(frame, 2, 2);
        if (split && !pressed) {
            // The part that is not under the mouse is lighter, so that the operator sees which of
            // the two a click reaches.
            const QRect menuPart = MenuPart();
            const QRect ownPart = m_size == Size::Large ? QRect(0, 0, width(), menuPart.top())
                                                        : QRect(0, 0, menuPart.left(), height());
            const QRect part = m_overMenuPart ? ownPart : menuPart;
            // Inset by one pixel so that the fill does not paint over the border drawn above.
            painter.fillRect(QRectF(part).adjusted(1, 1, -1, -1), m_hoverBackground.lighter(108));
            if (m_size == Size::Large) {
                painter.drawLine(QPointF(1, menuPart.top() + 0.5),
                                 QPointF(width() - 1, menuPart.top() + 0.5));
            } else {
                painter.drawLine(QPointF(menuPart.left() + 0.5, 1),
                                 QPointF(menuPart.left() + 0.5, height() - 1));
            }
        }
    }

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // Must follow the hover block, which leaves the border colour in the pen; text and arrow would
    // otherwise take it.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QFontMetrics metrics = fontMetrics();

    if (m_size == Size::Large) {
        icon().paint(&painter, QRect((width() - kLargeIcon) / 2, kMargin, kLargeIcon, kLargeIcon),
                     Qt::AlignCenter, mode);
        const QStringList lines = RibbonText::LargeButtonLines(text());
        int top = kMargin + kLargeIcon + kMargin;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int textWidth = metrics.horizontalAdvance(lines.at(i));
            // Text and arrow are centred as one unit, so the second line shifts left by half of
            // the gap and arrow.
            const bool arrowHere = HasArrow() && lines.size() == 2 && i == 1;
            const int total = textWidth + (arrowHere ? kArrowGap + kArrowWidth : 0);
            const int left = (width() - total) / 2;
            painter.drawText(QRect(left, top, textWidth, metrics.height()), Qt::AlignCenter,
                             lines.at(i));
            if (arrowHere) {
                DrawArrow(painter, QPoint(left + textWidth + kArrowGap + kArrowWidth / 2,
                                          top + metrics.height() / 2));
            }
            top += metrics.height();
        }
        // Uses the free row below the text: with one line of height 20 the row starts at 38 + 20 =
        // 58 and the arrow is centred at 68.
        if (HasArrow() && lines.size() < 2) {
            const int line = kMargin + kLargeIcon + kMargin + metrics.height() * int(lines.size());
            DrawArrow(painter, QPoint(width() / 2, line + metrics.height() / 2));
        }
        return;
    }

    int left = kMargin;
    if (!icon().isNull()) {
        icon().paint(&painter, QRect(left, (height() - kSmallIcon) / 2, kSmallIcon, kSmallIcon),
                     Qt::AlignCenter, mode);
        left += kSmallIcon + kMargin;
    }
    // In the 88 wide example the text runs from 22 to 75, its 50 pixels plus the margin before the
    // arrow part.
    const int right = width() - (HasArrow() ? kSmallArrowPart : kMargin);
    painter.drawText(QRect(left, 0, right - left, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     RibbonText::OneLine(text()));
    if (HasArrow()) {
        DrawArrow(painter, QPoint(width() - kSmallArrowPart / 2, height() / 2));
    }
}

void RibbonButton::mousePressEvent(QMouseEvent* event)
{
    // The menu opens on the press, not on the release. The base class is not called, so no click
    // follows and the button's own command is not sent. On a split button a press outside MenuPart
    // goes on to the base class and becomes an ordinary click.
    if (m_menu != nullptr && event->button() == Qt::LeftButton &&
        (!m_defaultCommand || MenuPart().contains(event->position().toPoint()))) {
        ShowMenu();
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void RibbonButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool over = MenuPart().contains(event->position().toPoint());
    // Repaints only when the mouse crosses the border between the parts, not on every move.
    if (over != m_overMenuPart) {
        m_overMenuPart = over;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void RibbonButton::leaveEvent(QEvent* event)
{
    m_overMenuPart = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Needs a menu to be set; mousePressEvent checks that before calling.
void RibbonButton::ShowMenu()
{
    m_menuOpen = true;
    update();
    const QPoint below = mapToGlobal(QPoint(0, height()));
    m_menu->popup(below);
    if (m_rightAligned) {
        // The menu knows its width only once its items have been laid out for showing. Near
        // the screen's left edge it stays on the screen rather than ending at the button.
        const int right = mapToGlobal(QPoint(width(), height())).x();
        const int left = screen() != nullptr ? screen()->availableGeometry().left() : 0;
        // A button ending at x = 1200 with a menu 180 wide puts the menu at 1020; one ending at
        // 100 would give -80 and is held at the screen's left edge, 0.
        m_menu->move(std::max(right - m_menu->width(), left), below.y());
    }
}
