#pragma once

#include "setup/dialogs/NavigationPage.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

// How many sending cards feed the screen (dialog 299): one or two, three and four on the models
// that have them; three is refused.
class CNavSendCardNumDlg final : public NavigationPage
{
    Q_OBJECT

public:
    static constexpr int IDC_COUNT = 1073;

    explicit CNavSendCardNumDlg(NavigationState& state);

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    QComboBox* m_count = nullptr;
};

// How two, three or four cards are arranged (dialogs 300, 301, 302): one checkable button per
// arrangement, exactly the chosen one checked.
class CNavSendCardLayoutDlg final : public NavigationPage
{
    Q_OBJECT

public:
    // The buttons of every page, in the order of their arrangement values 1 to 4.
    static constexpr std::array<int, 4> kButtons = {1063, 1064, 1065, 1085};

    CNavSendCardLayoutDlg(int dialog, NavigationState& state);

    void initializePage() override;
    int Chosen() const { return m_chosen; }

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    void Choose(int layout);

    std::array<QPushButton*, 4> m_buttons = {};
    int m_chosen = 1;
};

// The sizes of the cards (dialogs 304, 303, 305, 306 for one to four cards): the screen they make
// is tested against the model's limits; the sizes the arrangement makes equal follow each other.
class CNavSendCardParamDlg final : public NavigationPage
{
    Q_OBJECT

public:
    // Width and height edits of cards 1 to 4.
    static constexpr std::array<std::array<int, 2>, 4> kEdits = {
        {{1068, 1069}, {1070, 1083}, {1080, 1072}, {1153, 1073}}};

    CNavSendCardParamDlg(int dialog, int cards, NavigationState& state);

    void initializePage() override;

protected:
    void Load() override;
    int Store() override;
    int Following() const override;

private:
    QLineEdit* Edit(int card, int side) const;
    int Value(int card, int side) const;
    void SetValue(int card, int side, int value);
    void Rewrite(int card, int side);
    void OnEdited(int card, int side);
    bool KeepsInStep() const;

    int m_cards;
    bool m_following = false;
};
