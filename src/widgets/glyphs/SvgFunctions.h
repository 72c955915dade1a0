#pragma once

class QByteArray;
class QPainter;
class QRectF;

// What the svg module (libmirvo_svg, over Qt SVG) hands the program: SVG documents parsed into
// drawings it owns, drawn and released through these functions.
struct SvgFunctions
{
    // Null when the bytes hold no valid SVG.
    void *(*parse)(const QByteArray &svg);
    void (*render)(void *drawing, QPainter *painter, const QRectF &bounds);
    void (*release)(void *drawing);
};
