#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

struct FloatingObjectPalette;
struct NoteFontChoice;

class QColor;
class QPainter;
class QWidget;

namespace FloatingObjectDrawing {

// The copy button of code and text blocks: two overlapping rounded squares, or a check mark
// while the copied feedback shows.
void drawCopyGlyph(QPainter &painter, const QColor &color, bool showsCheckmark, const QRectF &rect);
// The reminder badge of an object, whatever its colours: a white bell on an orange disc with a
// white halo, centred in the rect at its shorter side; a press lightens it.
void drawReminderBadge(QPainter &painter, const QRectF &rect, bool pressed);
// White circles with a coloured ring on the four corners of a selected object.
void drawCornerHandles(QPainter &painter, const QColor &stroke, const QRectF &rect,
                       double diameter);

} // namespace FloatingObjectDrawing

// A view that can draw an outline in its note's colours (outlined images and videos).
class FloatingObjectOutlining
{
public:
    static constexpr double outlineWidth = 1.5;

    virtual ~FloatingObjectOutlining() = default;
    // Redraws the outline after the note's text colour changed.
    virtual void refreshOutline() = 0;
};

// The palette of an object view: from its own colour when it has one, else from the accent it
// follows, on the paper and colour of the note text it sits in.
FloatingObjectPalette floatingObjectPalette(const QWidget &view,
                                            const std::optional<QColor> &ownColor);

// The font choice of the note whose window the view sits in, else the one last applied to the
// note text the view sits in; none outside a note, or for a note the store no longer has.
std::optional<NoteFontChoice> hostingNoteFontChoice(const QWidget &view);
// The font of text inside a floating object: its note's font at the size, bold from semibold
// up; the system font at the size and weight outside a note.
QFont floatingObjectFont(const QWidget &view, double points, QFont::Weight weight);
