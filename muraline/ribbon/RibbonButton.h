#pragma once

#include "ribbon/RibbonMenuItem.h"

#include <QAbstractButton>
#include <QColor>

#include <vector>

class QMenu;

// A ribbon button: large (icon above its one or two lines of text) or small (icon beside one
// line), optionally with a drop-down menu. Clicking sends the button's command; the menu's items
// send theirs. The hover and press colours are properties so that a style sheet sets them
// ("qproperty-hoverBackground").
class RibbonButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor hoverBackground MEMBER m_hoverBackground)
    Q_PROPERTY(QColor hoverBorder MEMBER m_hoverBorder)
    Q_PROPERTY(QColor pressedBackground MEMBER m_pressedBackground)

public:
    enum class Size
    {
        Large,
        Small,
    };

    RibbonButton(int command, Size size, QWidget* parent = nullptr);

    int Command() const { return m_command; }

    // Gives the button a drop-down menu of these items. With defaultCommand the button keeps its
    // own command and only its arrow opens the menu; otherwise the whole button opens it.
    // rightAligned opens the menu under the button's right edge instead of its left.
    void SetMenu(const std::vector<RibbonMenuItem>& items, bool defaultCommand, bool rightAligned);
    QMenu* Menu() const { return m_menu; }
    // The menu item with that command, or null.
    QAction* MenuAction(int command) const;

    // Draws the drop-down arrow without a menu, for a button that opens something else.
    void SetDropDownArrow(bool shown);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The height of a large button, which is the height of a panel's elements, and of the rows
    // of small elements, three of which stand beside one large button.
    static int LargeHeight(const QFontMetrics& metrics);
    static int SmallHeight(const QFontMetrics& metrics);

signals:
    void CommandTriggered(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool HasArrow() const { return m_menu != nullptr || m_dropDownArrow; }
    // The part that opens the menu of a button whose own part keeps its command.
    QRect MenuPart() const;
    void ShowMenu();
    void DrawArrow(QPainter& painter, QPoint centre) const;

    int m_command;
    Size m_size;
    QMenu* m_menu = nullptr;
    bool m_defaultCommand = false;
    bool m_rightAligned = false;
    bool m_dropDownArrow = false;
    bool m_menuOpen = false;
    bool m_overMenuPart = false;
    QColor m_hoverBackground{0xfd, 0xe9, 0xa8};
    QColor m_hoverBorder{0xe3, 0xc0, 0x62};
    QColor m_pressedBackground{0xf8, 0xc7, 0x6f};
};
