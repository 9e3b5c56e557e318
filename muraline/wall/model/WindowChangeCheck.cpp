/*
 * Runs a planned window change past the opening rules and stops at the first refusal.
 */
#include "wall/model/WindowChangeCheck.h"

#include "wall/model/WindowOpeningRules.h"

bool CheckWindowChange(const WindowOpeningRules& rules, const LanguageText& texts,
                       const WindowChange& change)
{
    // The braced list computes all three verdicts, left to right, before the loop looks at the
    // first.
    for (const RuleVerdict& verdict :
         {rules.CanOpenWindow(change), rules.CheckUsableSources(change),
          rules.CheckUsableCores(change)}) {
        if (!ShowRefusal(texts, verdict)) {
            return false;
        }
    }
    return true;
}
