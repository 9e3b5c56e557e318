#pragma once

class ByteReader;

// Whether a long frame arrived whole: its bytes 3 and 4 give its length, its checksum is the low
// byte of the sum of the bytes before it, and 0D 0A end it. The dispatch does not check this; the
// handlers whose frames move a transfer on, or carry data into a file, do.
bool IsIntactLongFrame(const ByteReader& frame);
