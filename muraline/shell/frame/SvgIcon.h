#pragma once

#include <QIcon>
#include <QString>

// Icons of the compiled-in SVG pictures, drawn at the size they are shown at when they are first
// shown, so that building the frame costs no drawing and no icon-engine plug-in is needed.
namespace SvgIcon {

// The icon of the picture at path (":/icons/..."); a null icon when there is none.
QIcon Load(const QString& path);

} // namespace SvgIcon
