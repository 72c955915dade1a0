#include "widgets/glyphs/SvgFunctions.h"

#include <QtSvg/QSvgRenderer>

// SVG drawings over Qt SVG, in the svg module: Qt SVG is loaded with the first symbol, table
// button, audio glyph or welcome picture drawn, not with the program.
namespace {

void *parse(const QByteArray &svg)
{
    auto *renderer = new QSvgRenderer(svg);
    if (renderer->isValid())
        return renderer;
    delete renderer;
    return nullptr;
}

void render(void *drawing, QPainter *painter, const QRectF &bounds)
{
    static_cast<QSvgRenderer *>(drawing)->render(painter, bounds);
}

void release(void *drawing)
{
    delete static_cast<QSvgRenderer *>(drawing);
}

} // namespace

// The module's entry point (SvgDrawing.cpp).
extern "C" const SvgFunctions *mirvoSvgFunctions()
{
    static const SvgFunctions functions{parse, render, release};
    return &functions;
}
