#pragma once

class QImage;
class QPainter;

// The 32-bit image (premultiplied ARGB or RGB) a painter's raster engine draws straight into;
// none for any other device or engine. What fast paths that write or copy pixels need.
QImage *rasterTargetImage(QPainter &painter);
