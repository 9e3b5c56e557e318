#pragma once

#include "scenes/api/UserModeTables.h"

#include <QObject>

class CurrentDevice;
class DeviceEvents;

// What the device reports and the console keeps of its user modes: the mode it shows, the mode
// being saved, the scene file saved last, the switch effect and time of a mode call, and the
// saved flags of every mode. The scenes own them; the state read-back, the name files and the
// settings' mode commands set them through the setters. The device-state reset returns all but
// the saved flags to their defaults. UI thread only.
class UserModeFacts : public QObject
{
    Q_OBJECT

public:
    // Follows the device-state reset of events, which must outlive the facts.
    explicit UserModeFacts(DeviceEvents& events, QObject* parent = nullptr);

    // The table that the device given uses: UserModeTableOf its kind and generation.
    static UserModeTable TableOf(const CurrentDevice& device);

    // The user mode the device shows; 0 for none.
    int CurrentUserMode() const { return m_modes.current; }
    int SavingUserMode() const { return m_modes.saving; }
    // The scene file (1 to 12) saved last; 0 for none.
    int LastSceneFileMode() const { return m_modes.lastSceneFile; }
    int ModeSwitchEffect() const { return m_modes.switchEffect; }
    int ModeSwitchTime() const { return m_modes.switchTime; }

    const UserModeSavedTables& SavedTables() const { return m_saved; }
    const UserModeSavedFlags& SavedTable(UserModeTable table) const;
    const UserModeSavedFlags& SavedTable(const CurrentDevice& device) const;

    void SetCurrentUserMode(int mode);
    void SetSavingUserMode(int mode);
    void SetLastSceneFileMode(int mode);
    void SetModeSwitchEffect(int effect);
    void SetModeSwitchTime(int time);
    // The flag of user mode n in the table; a number outside the table changes nothing.
    void SetSaved(UserModeTable table, int mode, std::uint8_t flag);
    // Every flag of the table cleared, or set from flags.
    void ClearSaved(UserModeTable table);
    void SetSavedTable(UserModeTable table, const UserModeSavedFlags& flags);
    void SetSavedTables(const UserModeSavedTables& tables);

    // The modes and the mode switch back to their defaults; the saved flags stay.
    void Reset();

signals:
    void changed();

private:
    // What the device-state reset returns to these defaults.
    struct Modes
    {
        int current = 0;
        int saving = 0;
        int lastSceneFile = 0;
        int switchEffect = 2;
        int switchTime = 36;

        bool operator==(const Modes&) const = default;
    };

    UserModeSavedFlags& Table(UserModeTable table);
    void Set(int Modes::*field, int value);

    Modes m_modes;
    UserModeSavedTables m_saved;
};
