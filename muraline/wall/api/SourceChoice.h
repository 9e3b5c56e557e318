#pragma once

#include "device/SourceRef.h"

#include <QObject>

#include <array>

class DeviceEvents;

// The source the operator works with: the current source (what a new window or a switch takes),
// the input chosen in the input pane, and the source selection of the state replies (a flag and
// two counts). The wall owns it; its commands, the tree double clicks, the shortcuts and the
// set-up wizard set it. The device-state reset returns it to its defaults. UI thread only.
class SourceChoice : public QObject
{
    Q_OBJECT

public:
    using SelectCounts = std::array<int, 2>;

    // Returns to the defaults on every device-state reset of the events, which must outlive it.
    explicit SourceChoice(DeviceEvents& events, QObject* parent = nullptr);

    const SourceRef& CurrentSource() const { return m_values.currentSource; }
    void SetCurrentSource(const SourceRef& source);
    // Only the source number of the current source; its kind, card and indexes stay.
    void SetCurrentSourceNumber(int sourceNumber);

    // The input chosen in the input pane (1 to 15), 0 for none.
    int InputSelect() const { return m_values.inputSelect; }
    void SetInputSelect(int input);

    bool SourceSelectFlag() const { return m_values.sourceSelectFlag; }
    const SelectCounts& SourceSelectCounts() const { return m_values.sourceSelectCounts; }
    void SetSourceSelect(bool flag, const SelectCounts& counts);

    // Back to the defaults below.
    void Reset();

signals:
    void changed();

private:
    // The initialisers are the defaults.
    struct Values
    {
        SourceRef currentSource = {0, 1, 0, 0, 0};
        int inputSelect = 0;
        bool sourceSelectFlag = false;
        SelectCounts sourceSelectCounts = {0, 0};
    };

    Values m_values;
};
