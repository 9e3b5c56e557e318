#pragma once

#include "setup/dialogs/NavigationPage.h"

#include <QStringList>

#include <array>

class QComboBox;

// The source of each window the wizard places by itself (dialogs 308, 309, 310 for one to three
// windows); the two- and three-window pages also place the centred 4:3 and 16:9 boxes.
class CNavPresetWindowSourceDlg final : public NavigationPage
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> kLists = {1071, 1073, 1096};

    // `sources`: the entries of every list, in the order of the source tree.
    CNavPresetWindowSourceDlg(int dialog, int windows, const QStringList& sources,
                              NavigationState& state);

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    int m_windows;
    std::array<QComboBox*, 3> m_lists = {};
};

// Where the finished wall goes (dialog 287): a device user mode or one of the model's scene
// files. The last page: Finish.
class CNavigationSaveDlg final : public NavigationPage
{
    Q_OBJECT

public:
    static constexpr int IDC_TARGET = 1071;

    // `selected`: the position chosen in the last finished run.
    CNavigationSaveDlg(int selected, NavigationState& state);

    // The position chosen now; -1 when the list is empty.
    int Selected() const;
    int nextId() const override { return -1; }

protected:
    void Load() override;
    int Store() override;
    int Following() const override { return -1; }

private:
    int m_selected;
    QComboBox* m_list = nullptr;
};
