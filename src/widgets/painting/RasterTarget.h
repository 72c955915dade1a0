#pragma once

class QImage;
class QPainter;

// The 32-bit image (premultiplied ARGB or RGB) a painter's raster engine draws straight into;
// none for any other device or engine. What fast paths that write or copy pixels need.
QImage *rasterTargetImage(QPainter &painter);
// The same image when the painter also draws onto it unaltered: only moved (not turned or
// scaled), at full opacity, in source-over. What copying kept pixels in for a drawing needs.
QImage *plainRasterTarget(QPainter &painter);
