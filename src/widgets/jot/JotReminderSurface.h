#pragma once

struct JotBarAccentPalette;
class QPainter;
class QPainterPath;
class QRect;
class QRectF;

// The background of the jot bar's reminder picker, shared with a note's reminders panel and the
// inline reminder confirm bar: an opaque ground (grey 0.13 in dark, the window colour in light),
// the palette's top-to-bottom gradient, a faint white highlight fading out by mid-height, and the
// palette's border drawn inside the edge. The caller gives the shape (its own corner radius).
void jotReminderSurfaceBackground(QPainter &painter, const QPainterPath &shape, bool dark,
                                  const JotBarAccentPalette &palette);

// The background of the jot bar's dropdowns and reminder offer: the palette's top-to-bottom
// gradient in the shape, and its border drawn inside the edge.
void jotDropdownSurface(QPainter &painter, const QPainterPath &shape,
                        const JotBarAccentPalette &palette);

// The shadow every surface under the jot bar casts: black at 0.45 in dark and 0.16 in light,
// blurred 19.635 and 10.71 down. A widget that draws a surface keeps this margin around it.
int jotSurfaceShadowMargin(double cornerRadius);
// The widget's rectangle less that margin.
QRect jotSurfaceInsideShadow(const QRect &widget, double cornerRadius);
void paintJotSurfaceShadow(QPainter &painter, const QRectF &surface, double cornerRadius,
                           bool dark);
