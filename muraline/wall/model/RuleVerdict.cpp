/*
 * Shows why something was refused and passes the answer through, so that a caller can report and
 * test in one call.
 */
#include "wall/model/RuleVerdict.h"

#include "MessageBoxSeam.h"
#include "shell/language/LanguageText.h"

bool ShowRefusal(const LanguageText& texts, const RuleVerdict& verdict)
{
    if (!verdict.allowed && !verdict.messageKey.isEmpty()) {
        // value() gives an empty text for an argument the list lacks.
        texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, verdict.messageKey,
                             verdict.arguments.value(0), verdict.arguments.value(1),
                             verdict.arguments.value(2));
    }
    return verdict.allowed;
}
