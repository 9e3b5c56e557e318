#pragma once

#include "BmpFile.h"

class QImage;

// The pixels of a drawn image as a bitmap file holds them (blue, green, red, the top row first).
BmpFile::Image ToBitmapImage(const QImage& image);
