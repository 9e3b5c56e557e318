#pragma once

#include <QString>

#include <functional>

class CRectangle;

// The window-opening rules as a change of the wall asks them: may candidate stand where the
// change puts it, in place of previous (null for a new window, whose footprint is all new)?
// The check shows nothing: it returns the [MessageText] key of the refusal, or an empty text
// when the window may stand. The caller decides whether and when the refusal is shown. An empty
// function allows every window.
using WindowAdmission =
    std::function<QString(const CRectangle* previous, const CRectangle& candidate)>;
