/*
 * Backs the FrameTree interface with a flat list of strings, so code that works on root captions
 * can run without a widget. A path's root is the index into the list; children, selection,
 * pictures and data are absent, and their setters do nothing.
 */
#pragma once

#include "wall/sources/FrameTree.h"

#include <QStringList>

// A tree of root items whose texts the test sets.
class RootsTree : public FrameTree
{
public:
    int RootCount() const override { return texts.size(); }
    int ChildCount(int) const override { return 0; }
    int SubCount(int, int) const override { return 0; }
    std::optional<TreeItemPath> Selection() const override { return std::nullopt; }
    QString Text(const TreeItemPath& item) const override
    {
        // QStringList::value gives an empty string for a root out of range, so reading needs no
        // bounds check.
        return item.Level() == 0 ? texts.value(item.root) : QString();
    }
    void SetText(const TreeItemPath& item, const QString& text) override
    {
        if (item.Level() == 0 && item.root >= 0 && item.root < texts.size()) {
            texts[item.root] = text;
        }
    }
    TreeImages Images(const TreeItemPath&) const override { return {}; }
    void SetImages(const TreeItemPath&, TreeImages) override {}
    void Remove(const TreeItemPath& item) override
    {
        // removeAt needs a valid index. Later roots move up by one.
        if (item.Level() == 0 && item.root >= 0 && item.root < texts.size()) {
            texts.removeAt(item.root);
        }
    }
    void Clear() override { texts.clear(); }
    void Insert(const TreeItemPath&, const QString&) override {}
    void SetBold(const TreeItemPath&, bool) override {}
    void Expand(const TreeItemPath&) override {}
    void Select(const TreeItemPath&) override {}
    void SetData(const TreeItemPath&, int) override {}

    QStringList texts;
};
