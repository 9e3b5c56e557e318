#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QToolBar;
class QTreeWidget;

// An outlook page of tours: a locked tool bar of seven commands (new; delete; edit; up, down;
// start, stop), on the layout-loop page the loop-mode combo box below it, and the tree of the
// tours. The commands and the combo's selection leave through Command; the enabled states come
// from the owner's commands.
class CLoopViewBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ID_LOOP_MODE = 33580;

    // The seven commands in tool-bar order; the page takes the tree over.
    CLoopViewBar(const std::array<int, 7>& commands, QTreeWidget* tree, bool withLoopMode,
                 QWidget* parent = nullptr);

    QToolBar* ToolBar() const { return m_toolBar; }
    // The loop-mode combo box, or null on a page without one.
    QComboBox* LoopModeCombo() const { return m_loopMode; }
    QTreeWidget* Tree() const { return m_tree; }

    // Enables each button, and the combo box, as the owner's commands say.
    void ApplyEnabled(const std::function<bool(int command)>& enabled);
    // The buttons' tips in the language (0 English, 1 simplified, 2 traditional Chinese).
    void SetLanguage(int language);
    // Replaces the combo box's two texts, keeping its selection.
    void SetLoopModeTexts(const QStringList& texts);
    // The combo box's selected position; -1 when there is none.
    int LoopModeSelection() const;
    // Selects a position of the combo box; one it does not have leaves it as it is.
    void ShowLoopMode(int position);

signals:
    void Command(int command);

private:
    QToolBar* m_toolBar = nullptr;
    QComboBox* m_loopMode = nullptr;
    QTreeWidget* m_tree = nullptr;
    std::array<QAction*, 7> m_actions = {};
};
