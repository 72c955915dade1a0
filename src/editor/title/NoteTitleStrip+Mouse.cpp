/*
 * Decides where a press counts as a press on the title text and turns a left double click there
 * into a rename in place. The click zone combines the field's hit frame with the text rectangle
 * measured from the field's font. A missing or hidden field yields no zone, so the double click is
 * then left unhandled.
 */
#include "editor/title/NoteTitleStrip.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/MirvoTitleHoverProbe.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>

std::optional<QRectF> NoteTitleStrip::embeddedTitleClickZone() const
{
    const MirvoTitleField *field = embeddedTitleField();
    if (!field || field->isHidden())
        return std::nullopt;
    // The text rectangle is none while a visible field is empty; the zone then rests on the frame
    // and alignment alone.
    return EmbeddedTitleMetrics::titleClickZone(embeddedTitleHitFrame(*field), titleTextRect(),
                                                field->alignment());
}

std::optional<QRectF> NoteTitleStrip::titleTextRect() const
{
    const MirvoTitleField *field = embeddedTitleField();
    if (!field || field->isHidden() || field->text().isEmpty())
        return std::nullopt;
    // The idle title's own place: 2 points in from each side, aligned as the field is.
    const QRectF strip = embeddedTitleHitFrame(*field);
    const double width = QFontMetricsF(field->font()).horizontalAdvance(field->text());
    const double available = std::max(0.0, strip.width() - 4);
    // Text wider than the strip less 4 is cut to that width. In a strip 200 wide, 196 is
    // available: a title 50 wide starts at left + 75 when centred and left + 148 when aligned
    // right.
    const double shown = std::min(width, available);
    double x = strip.left() + 2;
    if (field->alignment() & Qt::AlignHCenter)
        x += (available - shown) / 2;
    else if (field->alignment() & Qt::AlignRight)
        x += available - shown;
    return QRectF(x, strip.top(), shown, strip.height());
}

// A double click on the title renames the note in place; moves keep the hover probe current.
bool NoteTitleStrip::routeTitleMouseEvent(QMouseEvent &event)
{
    if (event.type() == QEvent::MouseMove) {
        if (MirvoTitleHoverProbe *probe = embeddedTitleHoverProbe())
            probe->syncHoverState();
        return false;
    }
    if (event.type() != QEvent::MouseButtonDblClick || event.button() != Qt::LeftButton)
        return false;
    const MirvoTitleField *field = embeddedTitleField();
    if (!field || field->isInTitleEditSession())
        return false;
    const std::optional<QRectF> zone = embeddedTitleClickZone();
    if (!zone || !zone->contains(event.position()))
        return false;
    return beginEmbeddedTitleEditing(&event);
}
