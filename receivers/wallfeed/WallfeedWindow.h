#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
struct WallfeedArguments;
namespace wallstream {
struct Counters;
}

// wallfeed's window (dialog 102), shown only with -debug: the addresses, the five
// counters rewritten each tick, and check box 1006 "Discard bad frame".
class WallfeedWindow : public QWidget
{
public:
    WallfeedWindow(const WallfeedArguments& arguments, std::function<void(bool)> discardChanged);
    void ShowCounters(const wallstream::Counters& counters);

private:
    std::array<QLabel*, 5> m_counters{};
    QCheckBox* m_discard = nullptr;
};
