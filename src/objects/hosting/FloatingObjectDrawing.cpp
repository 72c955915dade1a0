/*
 * Paints the small marks that floating objects share and works out an object's colours and font
 * from the note around it. Each painting function saves the painter and restores it, so the
 * caller's pen, brush and clip survive. The lookups go from a widget to its note window or
 * enclosing text view; either may be absent, which leaves colours unset or leads to the system
 * font.
 */
#include "objects/hosting/FloatingObjectDrawing.h"

#include "editor/formatting/FontCommands.h"
#include "editor/host/FloatingAccentColor.h"
#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/reminders/ReminderBadgeColor.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/fonts/Fonts.h"
#include "store/NoteStore.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace FloatingObjectDrawing {

void drawCopyGlyph(QPainter &painter, const QColor &color, bool showsCheckmark, const QRectF &rect)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (showsCheckmark) {
        QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        // y grows downward here: the tick's low point is at the bottom.
        QPainterPath tick;
        tick.moveTo(rect.left() + 3.5, rect.center().y());
        tick.lineTo(rect.center().x() - 1, rect.bottom() - 4);
        tick.lineTo(rect.right() - 3, rect.top() + 4.5);
        painter.drawPath(tick);
        painter.restore();
        return;
    }
    painter.setPen(QPen(color, 1.2));
    // The two squares together are centred on the rect: the front spans -6 to 3 across and -3 to 6
    // down from the centre, the back -3 to 6 and -6 to 3, which makes 12 by 12.
    const QRectF front(rect.center().x() - 6, rect.center().y() - 3, 9, 9);
    const QRectF back = front.translated(3, -3);
    // The back square stops 0.9 pt short of the front one.
    QPainterPath clip;
    // With the odd-even rule the rounded shape inside the larger rect becomes a hole, so the back
    // square's outline is not drawn where the front one sits.
    clip.setFillRule(Qt::OddEvenFill);
    clip.addRect(rect.adjusted(-6, -6, 6, 6));
    clip.addRoundedRect(front.adjusted(-0.9, -0.9, 0.9, 0.9), 2.6, 2.6);
    // The inner save confines the clip to the back square. Without its restore the front outline
    // would fall into the hole and vanish.
    painter.save();
    painter.setClipPath(clip);
    painter.drawRoundedRect(back, 2, 2);
    painter.restore();
    painter.drawRoundedRect(front, 2, 2);
    painter.restore();
}

void drawReminderBadge(QPainter &painter, const QRectF &rect, bool pressed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(rect.width(), rect.height());
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    // The halo goes first and is 1.5 larger on every side; the orange disc then covers all but its
    // rim.
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.85f));
    painter.drawEllipse(square.adjusted(-1.5, -1.5, 1.5, 1.5));
    const QColor orange = reminderBadgeOrange.toQColor();
    painter.setBrush(orange);
    // The ring scales with the badge: a side of 20 gives a width of 1, and below 10 it stays at
    // 0.5.
    painter.setPen(QPen(orange.darker(133), std::max(0.5, 0.05 * side)));
    painter.drawEllipse(square);
    // A side of 20 gives a bell of 12.4. Below about 12.9 the bell stops shrinking and stays at 8.
    const double symbol = std::max(8.0, 0.62 * side);
    SymbolRegistry::draw(painter, QStringLiteral("bell.fill"),
                         QRectF(square.center().x() - symbol / 2, square.center().y() - symbol / 2,
                                symbol, symbol),
                         Qt::white);
    // The veil is painted last so that it lies over both disc and bell. The pen is cleared first,
    // or the ring would be drawn again on top.
    if (pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.42f));
        painter.drawEllipse(square);
    }
    painter.restore();
}

void drawCornerHandles(QPainter &painter, const QColor &stroke, const QRectF &rect, double diameter)
{
    painter.save();
    painter.setPen(QPen(stroke, 1.5));
    painter.setBrush(Qt::white);
    // The circles are centred on the corners, so they reach outside the rect: a diameter of 8 with
    // the 1.5 pen extends 4.75 beyond each edge. A repaint area has to allow for that.
    const double r = diameter / 2;
    for (const QPointF corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        painter.drawEllipse(corner, r, r);
    painter.restore();
}

} // namespace FloatingObjectDrawing

FloatingObjectPalette floatingObjectPalette(const QWidget &view,
                                            const std::optional<QColor> &ownColor)
{
    // Outside a note text the paper and the note colour both stay unset, and the palette is built
    // from the own colour and the accent.
    const MirvoTextView *text = enclosingTextView(view);
    std::optional<Rgb> paper;
    if (const std::optional<QColor> color = text ? notePaperColor(*text) : std::nullopt)
        paper = Rgb::fromQColor(*color);
    return FloatingObjectPalette::forView(
        {ownColor ? std::optional(Rgb::fromQColor(*ownColor)) : std::nullopt,
         Rgb::fromQColor(floatingObjectAccentColor(view, ownColor)),
         ObjectViewColors::NoteText{paper,
                                    text ? floatingObjectHost(*text).noteColor() : std::nullopt}});
}

std::optional<NoteFontChoice> hostingNoteFontChoice(const QWidget &view)
{
    // The note window takes precedence. When its store has no such note the answer is none, and
    // the enclosing text view is not tried.
    if (const auto hosted = HostedNote::of(&view)) {
        const std::optional<NoteRecord> note = hosted->services.store().noteByID(hosted->id);
        return note ? std::optional(note->fontChoice) : std::nullopt;
    }
    // A note's text shown outside a note window still knows its note's font.
    const MirvoTextView *text = enclosingTextView(view);
    return text ? FontCommands::of(*text).noteFontChoice() : std::nullopt;
}

QFont floatingObjectFont(const QWidget &view, double points, QFont::Weight weight)
{
    const std::optional<NoteFontChoice> choice = hostingNoteFontChoice(view);
    return choice ? NoteFontRegistry::shared().objectFont(*choice, points, weight)
                  : Fonts::system(points, weight);
}
