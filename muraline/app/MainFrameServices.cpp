#include "app/MainFrameServices.h"

#include "shell/frame/CMainFrame.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

QStringList MainFrameServices::TopLevelTexts(int treeId) const
{
    QStringList texts;
    if (const QTreeWidget* tree = m_frame.FindTree(treeId)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            texts << tree->topLevelItem(i)->text(0);
        }
    }
    return texts;
}

int MainFrameServices::ItemCount(int treeId, bool withChildren) const
{
    QTreeWidget* tree = m_frame.FindTree(treeId);
    if (tree == nullptr) {
        return 0;
    }
    if (!withChildren) {
        return tree->topLevelItemCount();
    }
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        ++count;
    }
    return count;
}

bool MainFrameServices::IsChildItem(int treeId, int item) const
{
    QTreeWidget* tree = m_frame.FindTree(treeId);
    if (tree == nullptr || item < 1) {
        return false;
    }
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if (++n == item) {
            return (*it)->parent() != nullptr;
        }
    }
    return false;
}

void MainFrameServices::ShowLinkStatus(bool connected)
{
    m_frame.ShowLinkStatus(connected);
}

void MainFrameServices::SetModelCode(int modelCode)
{
    m_frame.SetModelCode(modelCode);
}
