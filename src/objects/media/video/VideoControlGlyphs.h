#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>

class QPainter;

// Our own outlines of the video controls' symbols, filled in one colour inside a square.
namespace VideoControlGlyphs {

void drawPlay(QPainter &painter, const QRectF &square, const QColor &color);
void drawPause(QPainter &painter, const QRectF &square, const QColor &color);
// Four corners pointing out; inward while the picture fills the screen.
void drawFullScreen(QPainter &painter, const QRectF &square, const QColor &color, bool exit);
// A speaker with its waves, or crossed out while muted.
void drawSpeaker(QPainter &painter, const QRectF &square, const QColor &color, bool muted);
// The picture placeholder of an export without a poster: a rounded frame holding a play mark.
void drawPlayRectangle(QPainter &painter, const QRectF &square, const QColor &color);

} // namespace VideoControlGlyphs
