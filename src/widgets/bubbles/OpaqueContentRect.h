#pragma once

class QImage;
class QRectF;

// The bounding box of the image's visible pixels (alpha above 0.05), found on a rendering four
// times the image's size in points, in image points from its top-left corner. The whole image
// when nothing shows or it cannot be rendered. It scans every pixel: callers keep the answer.
QRectF opaqueContentRect(const QImage &image);
