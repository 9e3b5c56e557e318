#pragma once

class ByteReader;
class DeviceIdentity;
class InputSignals;
class SourceReplyView;

// The input-size reply (E9 03). The edge-blending kind sends the eight-byte form (width in bytes
// 1 and 3, height in 4 and 5), which sets the fusion input size in the input facts and for the
// warp library. The other kinds send the ten-byte form (input number, width and height, sum, 0x0D
// 0x0A); it sets the size of the input's source position, found by the kind: the model object's
// input of the number (processor), the n-th input among the source-tree items with the card items
// skipped (separation), or the number itself. A position outside the tables changes nothing.
// The kind is the device's.
void OnInputSizeReply(const ByteReader& frame, InputSignals& inputs, const DeviceIdentity& device,
                      SourceReplyView& view);
