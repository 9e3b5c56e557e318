#pragma once

#include "core/CommandScope.h"

#include <QString>
#include <QStringList>

class LanguageText;
struct ControllerContext;

// "Calculator" (32794): starts the desktop's calculator, the first of kPrograms found on the
// search path, directly (no shell) and detached; says "CalculatorMissingText" when there is none
// and "CalculatorStartFailText" when it would not start. UI thread only.
class CalculatorCommand
{
public:
    static constexpr int ID_CALCULATOR = 32794;
    // The calculators of the usual desktops, in the order they are tried.
    static const QStringList kPrograms;

    // What the context points to (registry, texts) must outlive the command.
    explicit CalculatorCommand(const ControllerContext& context);

    CalculatorCommand(const CalculatorCommand&) = delete;
    CalculatorCommand& operator=(const CalculatorCommand&) = delete;

    void OnCalculator();

    // The full path of the first of kPrograms on the search path; empty when none is.
    static QString FindCalculator();

private:
    const LanguageText& m_texts;
    // Last: the command leaves the registry before the members it uses go.
    CommandScope m_commands;
};
