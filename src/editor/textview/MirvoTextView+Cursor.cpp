/*
 * Works out which pointer shape belongs at a point in the note's text. cursorZones gathers the
 * geometry afresh on each call, TextViewCursorContent answers questions about the text, and
 * NoteCursorResolver combines both into a decision that applyCursor puts on the viewport.
 * refreshCursorAtPointer runs that chain for the current pointer position, on scrolling and when
 * the title controls are replaced, unless a pushed cursor is still in force.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/ListEditing.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/NoteCursorResolver.h"
#include "editor/textview/NoteCursorZones.h"
#include "editor/title/NoteTitleStrip.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/TallyController.h"
#include "platform/input/CursorStack.h"
#include "platform/input/PointerButtons.h"
#include "editor/formatting/RedactionReveal.h"

#include <QtGui/QCursor>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// What the text view holds under one point, each asked only when the rules get that far.
class TextViewCursorContent final : public NoteCursorContent
{
public:
    TextViewCursorContent(const MirvoTextView &view, const QPointF &point)
        : m_view(view), m_point(point)
    {}

    std::optional<Qt::CursorShape> inlineChecklistCursor() override
    {
        return m_view.inlineChecklistCursor(m_point);
    }

    // A tally whose count is being typed is left to its editor.
    std::optional<Qt::CursorShape> tallyCursor() override
    {
        const std::optional<InlineItems::TallyPointerHit> tally =
            m_view.inlineItems().tallyPointerHit(m_point);
        if (!tally || m_view.inlineItems().tallyController().editingTallyID() == tally->id)
            return std::nullopt;
        return NoteCursorResolver::tallyCursor(tally->zone);
    }

    std::optional<Qt::CursorShape> ratingCursor() override
    {
        const std::optional<InlineItems::RatingPointerHit> rating =
            m_view.inlineItems().ratingPointerHit(m_point);
        if (!rating)
            return std::nullopt;
        return NoteCursorResolver::ratingCursor(rating->value.has_value());
    }

    bool isOverChecklistMarker() override
    {
        return !m_view.disableChecklistToggle && m_view.listEditing().checklistMarkerHit(m_point);
    }

    std::optional<Qt::CursorShape> floatingObjectCursor() override
    {
        return m_view.floatingObjectCursorAt(m_point);
    }

    bool isOverHiddenRedaction() override
    {
        const std::optional<qsizetype> index = m_view.characterIndexAt(m_point);
        if (!index || !TextFormats::has(TextFormats::formatAt(*m_view.document(), *index),
                                        TextAttribute::Blackout))
            return false;
        const std::optional<TextRange> revealed =
            m_view.redactionReveal().currentRevealedBlackoutRange();
        // With {10, 5} revealed, a redacted character at 14 is readable and one at 15 still counts
        // as hidden.
        return !(revealed && *index >= revealed->location && *index < revealed->end());
    }

    bool isOverLink() override { return !m_view.anchorAt(m_point.toPoint()).isEmpty(); }

private:
    const MirvoTextView &m_view;
    QPointF m_point;
};

} // namespace

NoteCursorZones MirvoTextView::cursorZones() const
{
    // The zones are in the view's own coordinates, so anything measured in the window or another
    // widget is mapped before it is stored.
    NoteCursorZones zones;
    zones.width = width();
    zones.height = height();
    // The embedded title's strip, else the text's top inset.
    zones.titleBandHeight = titleStrip().hasEmbeddedTitleField() ? m_embeddedTitleHeight
                                                                 : m_textContainerInset.height();
    if (const std::optional<QRectF> title = titleStrip().embeddedTitleClickZone())
        zones.titleTextHit = Rect::from(*title);
    if (enclosingScrollArea())
        zones.scrolledTopBand =
            NoteCursorZones::scrolledTopBandAt(visibleTop(), zones.titleBandHeight, std::nullopt);

    const QWidget *window = this->window();
    for (const QPointer<QWidget> &control : m_titleControls) {
        // The pointers are guarded, so a destroyed control reads as null; hidden ones and those in
        // another window are passed over as well.
        if (!control || !control->isVisible() || control->window() != window)
            continue;
        // Only the part left after clipping counts; a control clipped away entirely adds no zone.
        const QRect visible = control->visibleRegion().boundingRect();
        if (visible.isEmpty())
            continue;
        // mapTo and mapFrom need an ancestor, and the window is one for both widgets. A corner at
        // (102, 10) in the window becomes (102, -30) in a view that starts at (0, 40).
        const QPoint origin = mapFrom(window, control->mapTo(window, visible.topLeft()));
        zones.titleControls.append(Rect::from(QRectF(QRect(origin, visible.size()))));
    }

    // stackMembership may be unset or return nothing; either way the stack zones stay unset.
    if (const std::optional<StackMembership> member =
            stackMembership ? stackMembership() : std::nullopt) {
        // The stack formulas are for the window; the window's top-left in the view moves them.
        const QPointF windowOrigin = mapFrom(window, QPointF(0, 0));
        if (member->customSort && member->columnHead)
            zones.customSortBadge = NoteCursorZones::customSortBadgeRect(
                                        window->width(), window->height(), member->titleBandHeight)
                                        .offsetBy(windowOrigin.x(), windowOrigin.y());
        // With the view scrolled up by 200, the window's origin lies at y 200 in the view, so a
        // band bottom of 60 is stored as 260.
        zones.stackTitleBand = NoteCursorZones::StackTitleBand{
            NoteCursorZones::stackTitleBandBottom(member->titleBandHeight,
                                                  member->memberStripHeight) +
                windowOrigin.y(),
            member->customSort};
    }
    return zones;
}

bool MirvoTextView::isInWindowDragZone(const QPointF &viewPoint) const
{
    return cursorZones().isInWindowDragZone(Point::from(viewPoint));
}

NoteCursorResolver::Decision
MirvoTextView::cursorDecisionAt(const QPointF &viewPoint,
                                const std::optional<NoteCursorResolver::PointerHover> &hover) const
{
    TextViewCursorContent content(*this, viewPoint);
    return NoteCursorResolver::resolve(cursorZones(), Point::from(viewPoint), hover, content);
}

void MirvoTextView::applyCursor(const NoteCursorResolver::Decision &decision)
{
    const bool textCursor = textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByMouse);
    // A decision without a shape falls back to the text's own: an I-beam where text can be edited
    // or selected by mouse, else an arrow.
    const Qt::CursorShape shape =
        decision.cursor.value_or(textCursor ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

bool MirvoTextView::cursorMayChange() const
{
    if (CursorStack::pushCount() == 0)
        return true;
    // While the primary button is held, a pushed cursor keeps its shape. pointerButtons, when set,
    // is asked instead of the system.
    if ((pointerButtons ? *pointerButtons : PointerButtons::system()).primaryButtonPressed())
        return false;
    // The button is up: a pop that went astray ends here.
    CursorStack::clearStalePushes();
    return true;
}

void MirvoTextView::refreshCursorAtPointer()
{
    // Done before the early returns, so a view moved to another scroll area follows the new one
    // even when the pointer is elsewhere.
    observeScrollForCursor();
    if (!underMouse() || !cursorMayChange())
        return;
    const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
    // Part of the viewport may be clipped by the scroll area; a pointer over that part leaves the
    // cursor alone.
    if (viewport()->visibleRegion().contains(point))
        applyCursor(cursorDecisionAt(point, std::nullopt));
}

// The title band and the scrolled-top band move with the scroll, so every scroll asks again.
void MirvoTextView::observeScrollForCursor()
{
    QScrollArea *area = enclosingScrollArea();
    // Returning here keeps repeated calls from connecting twice, which would work out the cursor
    // twice on each scroll.
    if (area == m_cursorScrollArea)
        return;
    disconnect(m_cursorScrollConnection);
    m_cursorScrollArea = area;
    if (area)
        m_cursorScrollConnection = connect(area->verticalScrollBar(), &QScrollBar::valueChanged,
                                           this, &MirvoTextView::refreshCursorAtPointer);
}

void MirvoTextView::setTitleControls(const QList<QWidget *> &controls)
{
    m_titleControls.clear();
    for (QWidget *control : controls)
        m_titleControls.append(control);
    // A new control may already lie under a resting pointer, which sends no move event.
    refreshCursorAtPointer();
}
