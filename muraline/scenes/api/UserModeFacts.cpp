/*
 * Keeps the user-mode values and two tables of saved flags, and announces changes to them. Setters
 * compare first, store next and emit changed last, so a listener already reads the new value and
 * setting an equal one stays silent. The signal carries no argument, so listeners must read back
 * what they need. The factsReset event of DeviceEvents leads to Reset.
 */
#include "scenes/api/UserModeFacts.h"

#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"

UserModeFacts::UserModeFacts(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &UserModeFacts::Reset);
}

UserModeTable UserModeFacts::TableOf(const CurrentDevice& device)
{
    return UserModeTableOf(device.Kind(), device.IsNewGeneration());
}

const UserModeSavedFlags& UserModeFacts::SavedTable(UserModeTable table) const
{
    return table == UserModeTable::NewGeneration ? m_saved.newGeneration : m_saved.other;
}

const UserModeSavedFlags& UserModeFacts::SavedTable(const CurrentDevice& device) const
{
    return SavedTable(TableOf(device));
}

UserModeSavedFlags& UserModeFacts::Table(UserModeTable table)
{
    return table == UserModeTable::NewGeneration ? m_saved.newGeneration : m_saved.other;
}

// The member pointer picks the value, so the five mode setters share one compare, store and emit.
void UserModeFacts::Set(int Modes::*field, int value)
{
    if (m_modes.*field != value) {
        m_modes.*field = value;
        emit changed();
    }
}

void UserModeFacts::SetCurrentUserMode(int mode)
{
    Set(&Modes::current, mode);
}

void UserModeFacts::SetSavingUserMode(int mode)
{
    Set(&Modes::saving, mode);
}

void UserModeFacts::SetLastSceneFileMode(int mode)
{
    Set(&Modes::lastSceneFile, mode);
}

void UserModeFacts::SetModeSwitchEffect(int effect)
{
    Set(&Modes::switchEffect, effect);
}

void UserModeFacts::SetModeSwitchTime(int time)
{
    Set(&Modes::switchTime, time);
}

void UserModeFacts::SetSaved(UserModeTable table, int mode, std::uint8_t flag)
{
    const std::optional<std::size_t> slot = UserModeSlot(mode);
    if (!slot) {
        return;
    }
    // A reference into the table itself: a copy would lose the flag.
    std::uint8_t& saved = Table(table)[*slot];
    if (saved != flag) {
        saved = flag;
        emit changed();
    }
}

void UserModeFacts::ClearSaved(UserModeTable table)
{
    SetSavedTable(table, UserModeSavedFlags{});
}

void UserModeFacts::SetSavedTable(UserModeTable table, const UserModeSavedFlags& flags)
{
    UserModeSavedFlags& saved = Table(table);
    if (saved != flags) {
        saved = flags;
        emit changed();
    }
}

void UserModeFacts::SetSavedTables(const UserModeSavedTables& tables)
{
    // Both tables are replaced before the one signal, so no listener sees a new table beside an
    // old one.
    if (m_saved.newGeneration != tables.newGeneration || m_saved.other != tables.other) {
        m_saved = tables;
        emit changed();
    }
}

void UserModeFacts::Reset()
{
    // Compares all the modes at once, so a reset emits one signal at most.
    if (m_modes != Modes{}) {
        m_modes = Modes{};
        emit changed();
    }
}
