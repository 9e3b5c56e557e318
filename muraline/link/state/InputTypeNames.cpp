/*
 * Keeps the table of type names by position, filled from type codes or directly by name. Set drops
 * positions outside the table's limit.
 */
#include "link/state/InputTypeNames.h"

#include "link/state/InputSignalTypes.h"

void InputTypeNames::OnInputTypeReply(int input, int typeCode)
{
    Set(input, InputTypeNameOfCode(typeCode));
}

void InputTypeNames::Set(int position, const QString& name)
{
    if (position < 0 || position >= kMaxPositions) {
        return;
    }
    if (position < m_names.size()) {
        if (m_names[position].compare(name, Qt::CaseInsensitive) != 0) {
            m_names[position] = name;
            m_stale = true;
        }
        return;
    }
    // Setting position 5 in a table of three names adds "XXXX" at 3 and 4, then the name at 5.
    while (m_names.size() < position) {
        m_names.append(InputTypeNameOfCode(0));
    }
    m_names.append(name);
}

void InputTypeNames::Clear()
{
    m_names.clear();
}
