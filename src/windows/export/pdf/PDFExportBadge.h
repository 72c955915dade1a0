#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>

class QColor;
class QPainter;
struct NoteRecord;

// The state badges an exported note shows on its paper, in the order they are drawn.
enum class PDFExportBadge { pin, reminderActive, reminderSilenced, locked };

// Pin, then the reminder badge (active while any reminder is enabled), then the lock.
QList<PDFExportBadge> exportNoteBadges(const NoteRecord &note);

// The 18-point circles of `count` badges across the top of a page `pageWidth` wide: the first
// `inset` from the left edge, or the last `inset` from the right one, keeping the list's
// left-to-right order on both sides; each circle's top at `top` (y downward).
QList<QRectF> exportBadgeCircles(qsizetype count, bool onLeft, double pageWidth, double inset,
                                 double top);

// The badge circles, each with its glyph tinted in `tint`.
void drawExportBadges(QPainter &painter, const QList<PDFExportBadge> &badges,
                      const QList<QRectF> &circles, const QColor &tint);

// The first page's badges: inside the margin, their tops 13 points below it.
void drawPDFExportBadges(QPainter &painter, const QList<PDFExportBadge> &badges, const QColor &tint,
                         bool onLeft, double pageWidth, double margin);
