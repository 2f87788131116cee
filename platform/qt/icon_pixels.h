// The window icon's sizes as decoded pixels, made at build time from desktop/icons
// (icon_pixels.cpp): each as the image reader gave it, so that the pixmaps made from them are the
// ones the PNG files would give.
#pragma once

namespace qtbackend {

struct IconPixels {
  int width, height, bytesPerLine;
  int format;  // a QImage::Format
  const unsigned char* bits;
};
extern const IconPixels kIconPixels[];
extern const int kIconPixelsCount;

}  // namespace qtbackend
