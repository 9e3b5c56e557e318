#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A list of figures in stacking order (the head is drawn first, the tail on top) that owns them:
// a figure taken out or replaced is freed as soon as the caller lets go of what it gets back, so
// a caller that keeps a pointer to a figure (the selection) re-points it before that.
template <class Figure>
class FigureList
{
public:
    using Owned = std::unique_ptr<Figure>;

    int Count() const { return static_cast<int>(m_figures.size()); }
    bool IsEmpty() const { return m_figures.empty(); }

    // The figure at index (from the head), or null outside the list.
    Figure* At(int index) const
    {
        return IsIndex(index) ? m_figures[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // The index of the figure, or -1 when it is not in the list.
    int IndexOf(const Figure* figure) const
    {
        for (std::size_t i = 0; i < m_figures.size(); ++i) {
            if (m_figures[i].get() == figure) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Puts the figure on top; a null figure is not added.
    Figure* Append(Owned figure)
    {
        if (!figure) {
            return nullptr;
        }
        m_figures.push_back(std::move(figure));
        return m_figures.back().get();
    }
    // Inserts before index (clamped to the list); a null figure is not added.
    Figure* Insert(int index, Owned figure)
    {
        if (!figure) {
            return nullptr;
        }
        const int at = index < 0 ? 0 : (index > Count() ? Count() : index);
        return m_figures.insert(m_figures.begin() + at, std::move(figure))->get();
    }
    // Puts the figure in the entry at index, keeping the stacking order, and hands back the
    // figure that was there. Outside the list, or with a null figure, nothing changes and the
    // given figure comes back.
    Owned Replace(int index, Owned figure)
    {
        if (!IsIndex(index) || !figure) {
            return figure;
        }
        return std::exchange(m_figures[static_cast<std::size_t>(index)], std::move(figure));
    }
    // Takes the entry at index out of the list; null outside it.
    Owned Take(int index)
    {
        if (!IsIndex(index)) {
            return nullptr;
        }
        Owned taken = std::move(m_figures[static_cast<std::size_t>(index)]);
        m_figures.erase(m_figures.begin() + index);
        return taken;
    }
    void Clear() { m_figures.clear(); }

    auto begin() const { return m_figures.begin(); }
    auto end() const { return m_figures.end(); }

private:
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }

    std::vector<Owned> m_figures;
};
