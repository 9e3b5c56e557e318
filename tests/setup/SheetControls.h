#pragma once

#include "setup/dialogs/CNavigationSheet.h"

#include <QLineEdit>
#include <QString>

// A control of one of the sheet's pages, by the page's dialog number and the control's id.
template <class T>
T* ControlOf(const CNavigationSheet& sheet, int page, int id)
{
    return sheet.Page(page)->Control<T>(id);
}

// Types into an edit of a page, as the operator would replace its text.
inline void Type(const CNavigationSheet& sheet, int page, int id, const QString& text)
{
    ControlOf<QLineEdit>(sheet, page, id)->setText(text);
}
