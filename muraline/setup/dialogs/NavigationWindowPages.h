#pragma once

#include "setup/dialogs/NavigationPage.h"

#include <QStringList>

#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;

// How many windows the wall starts with (dialogs 296 and 297): one or two windows on the models
// that take two at most, one to three on the others. One radio button per count.
class CNavigationWindowNumDlg final : public NavigationPage
{
    Q_OBJECT

public:
    // The buttons of one, two and three windows.
    static constexpr std::array<int, 3> kButtons = {1058, 1152, 1153};

    // `windows`: the most the page offers, 2 or 3.
    CNavigationWindowNumDlg(int dialog, int windows, NavigationState& state);

    // The count of the checked button; 0 when none is.
    int Checked() const;

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    QButtonGroup* m_buttons = nullptr;
};

// The windows placed by hand (dialogs 294 and 295, two and three windows): each window's
// source, position and size.
class CNavigationWindowDlg final : public NavigationPage
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> kLists = {1071, 1073, 1096};

    // `sources`: the entries of every list, in the order of the source tree.
    CNavigationWindowDlg(int dialog, int windows, const QStringList& sources,
                         NavigationState& state);

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    QLineEdit* Edit(int window, int field) const;

    int m_windows;
    std::array<QComboBox*, 3> m_lists = {};
    // What each edit held when it last read as a number: what a refused entry goes back to.
    std::array<std::array<int, 4>, 3> m_held = {};
};
