#pragma once

class CFigure;
class DeviceType_State;
struct AllotypeSettings;
struct WindowAttributes;

// The byte encodings that the window-layout frames share, and that the window-state reply carries
// back. Each returns the value before it is cut to its field.

// Wall number + 16 x 3D configuration.
int WallByte(const CFigure& window);
// The model's code of the window's source; without a model object the source number itself.
int SourceCode(const DeviceType_State* model, const CFigure& window);
int FrozenByte(const CFigure& window);
// 00 while the effect is off, else its value (transparency) or 80 hex + its value (edge feather,
// and the largest matting).
int TransparencyByte(const WindowAttributes& attributes);
int EdgeByte(const WindowAttributes& attributes);
int MattingByte(const WindowAttributes& attributes);
// 00 while no allotype window is used, else 80 hex + the template's device code.
int AllotypeByte(const AllotypeSettings& allotype);
int AllotypeInputByte(const AllotypeSettings& allotype);

// Whether a field the device reads as unsigned would be negative: the wall rectangle's left, top,
// width or height, or for a part window those of its crop.
bool HasNegativePlacement(const CFigure& window);
