#pragma once

#include <QString>
#include <QStringList>

// The console's table of input type names, one per source-tree position (card items and input
// items counted together from 0), and the flag that tells the input pane to rebuild itself.
class InputTypeNames
{
public:
    // The places the per-input tables have; positions beyond are dropped.
    static constexpr int kMaxPositions = 448;

    // The input-type reply (E9 02): the name of typeCode goes to position input.
    void OnInputTypeReply(int input, int typeCode);

    // Puts name at position. A changed name marks the pane stale; an equal name (in any case)
    // changes nothing. A position past the end grows the table up to it, the places between
    // taking the unknown type "XXXX", and leaves the stale flag as it is.
    void Set(int position, const QString& name);

    void Clear();

    const QStringList& Names() const { return m_names; }
    bool IsStale() const { return m_stale; }
    void SetStale(bool stale) { m_stale = stale; }

private:
    QStringList m_names;
    bool m_stale = false;
};
