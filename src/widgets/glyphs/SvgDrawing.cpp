/*
 * Wraps a drawing owned by the svg module in a unique pointer whose deleter carries the module's
 * function table, so rendering and release go through the table that parsed it.
 */
#include "widgets/glyphs/SvgDrawing.h"

#include "platform/modules/ModuleLibrary.h"
#include "widgets/glyphs/SvgFunctions.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

SvgDrawing::SvgDrawing(const QByteArray &svg)
{
    // Null without the module: then no drawing is valid.
    static const SvgFunctions *const functions = ModuleLibrary::table<SvgFunctions>(
        QLatin1StringView("libmirvo_svg.so"), "mirvoSvgFunctions");
    if (functions)
        m_drawing = {functions->parse(svg), Release{functions}};
}

SvgDrawing SvgDrawing::fromFile(const QString &path)
{
    QFile file(path);
    return SvgDrawing(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void SvgDrawing::render(QPainter *painter, const QRectF &bounds) const
{
    if (m_drawing)
        m_drawing.get_deleter().functions->render(m_drawing.get(), painter, bounds);
}

void SvgDrawing::Release::operator()(void *drawing) const
{
    // The unique pointer calls this just for a non-null drawing, which can only have come from a
    // non-null table.
    functions->release(drawing);
}
