/*
 * Starts a desktop calculator as a separate process when its command is chosen. OnCalculator takes
 * the first program FindCalculator can locate and shows a message if there is none or if it does
 * not start. The search runs on every call, so a calculator installed meanwhile is found.
 */
#include "settings/CalculatorCommand.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "shell/language/LanguageText.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// "Calculator", the command's caption.
constexpr int kCalculatorCaption = 56;

} // namespace

// The order is the order of preference: with both kcalc and xcalc installed, kcalc is started.
const QStringList CalculatorCommand::kPrograms = {
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
    QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
    QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};

CalculatorCommand::CalculatorCommand(const ControllerContext& context)
    : m_texts(context.texts), m_commands(context.commands)
{
    m_commands.Add(
        ID_CALCULATOR, [this](int) { OnCalculator(); },
        [this](int) { return CaptionedState(m_texts.Caption(kCalculatorCaption)); });
}

QString CalculatorCommand::FindCalculator()
{
    for (const QString& program : kPrograms) {
        // Searches the directories of PATH and gives an absolute path, or an empty text when the
        // program is not there.
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return QString();
}

void CalculatorCommand::OnCalculator()
{
    const QString path = FindCalculator();
    if (path.isEmpty()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("CalculatorMissingText"));
        return;
    }
    // The absolute path found above, with no arguments: nothing else is looked up or parsed.
    if (!QProcess::startDetached(path, {})) {
        // A program that was found can still fail to start, so this message names its path.
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("CalculatorStartFailText"), path);
    }
}
