/*
 * Holds the operator's source values and emits changed() from a setter when AssignChanged reports
 * a difference. A reset replaces the values together and emits changed() even if they were at
 * their defaults already.
 */
#include "wall/api/SourceChoice.h"

#include "core/DeviceEvents.h"
#include "wall/api/AssignChanged.h"

SourceChoice::SourceChoice(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &SourceChoice::Reset);
}

void SourceChoice::SetCurrentSource(const SourceRef& source)
{
    if (AssignChanged(m_values.currentSource, source)) {
        emit changed();
    }
}

void SourceChoice::SetCurrentSourceNumber(int sourceNumber)
{
    if (AssignChanged(m_values.currentSource.sourceNumber, std::int32_t(sourceNumber))) {
        emit changed();
    }
}

void SourceChoice::SetInputSelect(int input)
{
    if (AssignChanged(m_values.inputSelect, input)) {
        emit changed();
    }
}

void SourceChoice::SetSourceSelect(bool flag, const SelectCounts& counts)
{
    // Assigned in its own statement, so that a changed flag cannot short-circuit the assignment of
    // the counts.
    const bool flagChanged = AssignChanged(m_values.sourceSelectFlag, flag);
    if (AssignChanged(m_values.sourceSelectCounts, counts) || flagChanged) {
        emit changed();
    }
}

void SourceChoice::Reset()
{
    m_values = Values{};
    emit changed();
}
