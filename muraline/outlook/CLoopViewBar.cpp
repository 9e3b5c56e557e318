/*
 * Lays out a page with a tool bar, an optional combo box and a tree handed in by the caller.
 * Button clicks and combo choices leave as Command signals carrying a command number, and the
 * owner answers through ApplyEnabled with the state of each number. Button looks, command numbers
 * and actions are three arrays tied together by position. The methods for the combo box do
 * nothing, or return -1, on a page built without one.
 */
#include "outlook/CLoopViewBar.h"

#include "shell/language/ControlId.h"

#include <QAction>
#include <QComboBox>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The look of each button in tool-bar order, its tip in the three languages, and the buttons a
// separator follows.
struct ButtonLook
{
    QStyle::StandardPixmap icon;
    std::array<const char*, 3> tips; // English, simplified and traditional Chinese
    bool separatorAfter;
};
// The position in this table is also the position in the constructor's commands and in m_actions,
// so a reordered row needs its command moved too.
constexpr std::array<ButtonLook, 7> kButtons = {{
    {QStyle::SP_FileIcon, {"New", "新建", "新建"}, true},
    {QStyle::SP_TrashIcon, {"Delete", "删除", "刪除"}, true},
    {QStyle::SP_FileDialogDetailedView, {"Edit", "编辑", "編輯"}, true},
    {QStyle::SP_ArrowUp, {"Up", "上移", "上移"}, false},
    {QStyle::SP_ArrowDown, {"Down", "下移", "下移"}, true},
    {QStyle::SP_MediaPlay, {"Start", "开始", "開始"}, false},
    {QStyle::SP_MediaStop, {"Stop", "停止", "停止"}, false},
}};

constexpr int kLoopModeHeight = 25;
constexpr int kIconSize = 16;

} // namespace

CLoopViewBar::CLoopViewBar(const std::array<int, 7>& commands, QTreeWidget* tree, bool withLoopMode,
                           QWidget* parent)
    : QWidget(parent), m_tree(tree)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    // Small buttons: the seven of them fit the page's width.
    m_toolBar->setIconSize(QSize(kIconSize, kIconSize));
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const int command = commands[i];
        QAction* action = m_toolBar->addAction(style()->standardIcon(kButtons[i].icon),
                                               QLatin1String(kButtons[i].tips[0]));
        // ApplyEnabled reads the number back from here to ask for the button's state.
        action->setData(command);
        action->setObjectName(ControlId::ObjectName(command));
        connect(action, &QAction::triggered, this, [this, command] { emit Command(command); });
        m_actions[i] = action;
        if (kButtons[i].separatorAfter) {
            m_toolBar->addSeparator();
        }
    }
    layout->addWidget(m_toolBar);
    if (withLoopMode) {
        m_loopMode = new QComboBox(this);
        m_loopMode->setObjectName(ControlId::ObjectName(ID_LOOP_MODE));
        m_loopMode->setFixedHeight(kLoopModeHeight);
        // activated comes from the operator's choice and not from setCurrentIndex, so ShowLoopMode
        // and SetLoopModeTexts send no command.
        connect(m_loopMode, &QComboBox::activated, this, [this] { emit Command(ID_LOOP_MODE); });
        layout->addWidget(m_loopMode);
    }
    m_tree->setParent(this);
    // The stretch factor gives the tree the height that the tool bar and combo box leave over.
    layout->addWidget(m_tree, 1);
    // The page passes the focus on to its tree.
    setFocusProxy(m_tree);
}

void CLoopViewBar::ApplyEnabled(const std::function<bool(int command)>& enabled)
{
    for (QAction* action : m_actions) {
        action->setEnabled(enabled(action->data().toInt()));
    }
    if (m_loopMode != nullptr) {
        m_loopMode->setEnabled(enabled(ID_LOOP_MODE));
    }
}

void CLoopViewBar::SetLanguage(int language)
{
    // A number other than 1 or 2 falls back to English: 2 picks column 2, while 3 or -1 picks
    // column 0.
    const std::size_t column = language == 1 || language == 2 ? std::size_t(language) : 0;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // The Chinese texts are UTF-8. An action without a tool tip of its own shows its text as
        // the tip, so setting the text changes the tip as well.
        m_actions[i]->setText(QString::fromUtf8(kButtons[i].tips[column]));
    }
}

void CLoopViewBar::SetLoopModeTexts(const QStringList& texts)
{
    if (m_loopMode == nullptr) {
        return;
    }
    // Read before clear(), which drops the selection.
    const int selected = m_loopMode->currentIndex();
    // At creation the combo box shows the second mode, all loops.
    const int keep = m_loopMode->count() == 0 ? 1 : selected;
    m_loopMode->clear();
    m_loopMode->addItems(texts);
    // A kept position beyond the new texts selects nothing: with keep 1 and a single text the
    // index becomes -1.
    m_loopMode->setCurrentIndex(keep < m_loopMode->count() ? keep : -1);
}

int CLoopViewBar::LoopModeSelection() const
{
    // -1 stands both for a page without the combo box and for a combo box with nothing selected.
    return m_loopMode != nullptr ? m_loopMode->currentIndex() : -1;
}

void CLoopViewBar::ShowLoopMode(int position)
{
    // The range test matters because setCurrentIndex would clear the selection for a position
    // outside the list.
    if (m_loopMode != nullptr && position >= 0 && position < m_loopMode->count()) {
        m_loopMode->setCurrentIndex(position);
    }
}
