#pragma once

#include <QString>

// The fixed vocabulary that ties the device's input signal types to the names the console keeps
// and to the icons of the source tree. Names compare without regard to case; "CVBS " (with its
// trailing blank) is a type of its own.

// The name of a type code of the input-type reply (E9 02); "XXXX" for a code outside 1 to 18.
QString InputTypeNameOfCode(int typeCode);

// The source-tree image index (1 to 57; 0 = no image) of an input of that type. The signal flag
// (second image of a type) is set for sizes above 200 x 200, except the placeholder sizes that
// devices report without a signal: 300 x 300, 480 x 270, 1924 x 1084 and 256 x 256. The card
// variant chooses among the image sets of the 4K inputs.
int GetInputTypeCode(const QString& typeName, int width, int height, int cardVariant);

// The type name of a source-tree image index; "DVI" for an index outside 1 to 57.
QString GetInputTypeName(int imageIndex);
