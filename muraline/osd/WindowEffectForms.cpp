/*
 * Supplies the range and controls of each effect dialog and filters what is typed into its edit,
 * with ValueOf as the one reading of the text.
 */
#include "osd/WindowEffectForms.h"

namespace WindowEffectForms {

Form FormOf(int resourceId)
{
    switch (resourceId) {
    case IDD_EDGE_FEATHER:
        return {IDD_EDGE_FEATHER, 1, 30, true, true, 2};
    case IDD_MATTING:
        return {IDD_MATTING, 0, 127, false, true, 3};
    default:
        return {IDD_TRANSPARENCY, 0, 100, true, false, 1};
    }
}

QString TypedText(const Form& form, const QString& typed, const QString& previous)
{
    // For edge feathering, "31" typed over "3" gives back "3".
    return ValueOf(typed) > form.maximum ? previous : typed;
}

int ValueOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace WindowEffectForms
