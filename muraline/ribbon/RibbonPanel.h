#pragma once

#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonElementState.h"

#include <QIcon>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One panel of a ribbon category: its elements side by side, its name underneath. A large button
// takes the panel's whole height; small buttons, check boxes and combo boxes stand three to a
// column. When its category lacks room the panel shrinks to one button with its icon (or its
// first button's) and its name, which opens the elements in a pop-up.
class RibbonPanel : public QWidget
{
    Q_OBJECT

public:
    RibbonPanel(const QString& name, const QIcon& icon, QWidget* parent = nullptr);

    QString Name() const;
    void SetName(const QString& name);

    // Elements are appended in order. A small button gets the small icon, a large one the large.
    RibbonButton* AddButton(int command, const QString& text, const QIcon& icon,
                            RibbonButton::Size size);
    QCheckBox* AddCheckBox(int command, const QString& text);
    // width in pixels is the least the box takes; 0 lets the box choose.
    QComboBox* AddComboBox(int command, int width);
    // A vertical line; the next small element starts a new column.
    void AddSeparator();
    // Removes every element; the next one starts the panel's first column.
    void RemoveAllElements();
    // Removes the element at index (from 0, in the order of Elements()); the others keep their
    // order and stand as if added without it. False, with nothing changed, for an index out of
    // range.
    bool RemoveElement(int index);

    // The elements in the order added: each one's command and widget, a separator with command 0.
    struct Element
    {
        int command;
        QWidget* widget;
    };
    std::vector<Element> Elements() const;

    // The first element with that command, or null. visibleOnly skips hidden elements.
    QWidget* FindByCommand(int command, bool visibleOnly) const;
    // Every element with that command, hidden ones too, in the order added.
    std::vector<QWidget*> FindAllByCommand(int command) const;
    // Gives every element, hidden ones included, the state query reports for its command; true
    // when a text changed.
    bool ApplyStates(const RibbonStateQuery& query);

    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return m_collapsed; }
    // Widths the panel takes expanded and collapsed, for the category's choice of which to shrink.
    int ExpandedWidth() const;
    int CollapsedWidth() const;

    QSize minimumSizeHint() const override;

signals:
    void CommandTriggered(int command);

private:
    // Where an element stands: a column of its own (a large button, a separator) or in a column
    // of small elements.
    enum class Place
    {
        Large,
        Small,
        Separator,
    };

    void AddElement(int command, QWidget* element, Place place);
    void PlaceElement(QWidget* element, Place place);
    void TakeAllFromLayout();
    void ShowPopup();
    void TakeBackBody();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_body;     // the elements and the name, in the panel or in the pop-up
    QWidget* m_elements; // parent of every element
    QHBoxLayout* m_columns;
    QVBoxLayout* m_smallColumn = nullptr;
    int m_smallInColumn = 0;
    QLabel* m_caption;
    RibbonButton* m_collapsedButton;
    QFrame* m_popup = nullptr;
    bool m_collapsed = false;
    // Every element in order; separators carry command 0. m_places runs beside it.
    std::vector<Element> m_list;
    std::vector<Place> m_places;
};
