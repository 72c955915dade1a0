/*
 * Keeps the pointer's shape and the hover highlights in step with what lies under the pointer. A
 * pointer move updates the hover fields, then gathers the view's zones and lets NoteCursorResolver
 * choose a shape, asking a small content object for details as it needs them. Scrolling and a
 * change of title controls choose the shape again without a move. Both paths first ask
 * cursorMayChange, so a pushed cursor is not overwritten during a press. The zones are rebuilt for
 * every decision, so no cached geometry has to be invalidated.
 */
#include "editor/textview/TextViewCursor.h"

#include "editor/formatting/ListEditing.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/KeywordPills.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/NoteCursorResolver.h"
#include "editor/textview/NoteCursorZones.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/reach/TextViewPointerButtons.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/inline/InlineKeywordRange.h"
#include "model/note/NoteReminder.h"
#include "model/values/AssignIfChanged.h"
#include "platform/input/CursorStack.h"
#include "platform/input/PointerButtons.h"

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
        return m_view.inlineChecklistHost().inlineChecklistCursor(m_point);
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
        // The resolver is told only whether a rating value was hit, not which one; a hit without a
        // value is still a hit.
        return NoteCursorResolver::ratingCursor(rating->value.has_value());
    }

    bool isOverChecklistMarker() override
    {
        // With toggling disabled a marker does not count, so the pointer promises no click that
        // would do nothing.
        return !m_view.disableChecklistToggle && m_view.listEditing().checklistMarkerHit(m_point);
    }

    std::optional<Qt::CursorShape> floatingObjectCursor() override
    {
        return m_view.floatingObjectCursorAt(m_point);
    }

    bool isOverHiddenRedaction() override
    {
        // No character under the point means no redaction either, so the rules go on.
        const std::optional<qsizetype> index = m_view.textGeometry().characterIndexAt(m_point);
        if (!index || !TextFormats::has(TextFormats::formatAt(*m_view.document(), *index),
                                        TextAttribute::Blackout))
            return false;
        const std::optional<TextRange> revealed =
            m_view.redactionReveal().currentRevealedBlackoutRange();
        // The end is exclusive: a revealed range at location 10 with length 5 uncovers characters
        // 10 to 14, and 15 counts as hidden again if it is redacted.
        return !(revealed && *index >= revealed->location && *index < revealed->end());
    }

    bool isOverLink() override { return !m_view.anchorAt(m_point.toPoint()).isEmpty(); }

private:
    const MirvoTextView &m_view;
    QPointF m_point;
};

// Each hover field redraws the view only when it really changes.
void assignHover(std::optional<QUuid> &field, const std::optional<QUuid> &value, QWidget &viewport)
{
    if (assignIfChanged(field, value))
        viewport.update();
}

} // namespace

TextViewCursor::TextViewCursor(MirvoTextView &view) : m_view(view) {}

TextViewCursor &TextViewCursor::of(const MirvoTextView &view)
{
    return view.pointerCursor();
}

void TextViewCursor::setHoveredCodeBlockID(const std::optional<QUuid> &id)
{
    assignHover(m_hoveredCodeBlockID, id, *m_view.viewport());
}

void TextViewCursor::setHoveredInlineReminderAnchorID(const std::optional<QUuid> &id)
{
    assignHover(m_hoveredInlineReminderAnchorID, id, *m_view.viewport());
}

void TextViewCursor::setHoveredInlineKeywordID(const std::optional<QUuid> &id)
{
    assignHover(m_hoveredInlineKeywordID, id, *m_view.viewport());
}

// Takes one pointer move through hover, shape and redaction reveal, in that order. While
// cursorMayChange refuses, the whole move is dropped, so the hover fields keep their values along
// with the shape.
void TextViewCursor::trackPointerMove(const QPointF &point)
{
    if (!cursorMayChange())
        return;
    const std::optional<qsizetype> index = m_view.textGeometry().characterIndexAt(point);
    // An inline reminder's capsule wins over a keyword pill at the same place.
    const std::optional<NoteReminder> inlineReminder =
        m_view.reminderAnchorMarks().inlineReminderAtPoint(point);
    const std::optional<QUuid> reminder =
        inlineReminder ? std::optional(inlineReminder->anchor->id) : std::nullopt;
    std::optional<QUuid> keyword;
    // The keyword is looked up only without a reminder, so at most one of the two hover fields is
    // set after a move.
    if (!reminder) {
        if (const std::optional<InlineKeywordRange> hit = m_view.keywordPills().keywordHit(point))
            keyword = hit->id;
    }
    setHoveredInlineReminderAnchorID(reminder);
    setHoveredInlineKeywordID(keyword);
    m_view.inlineItems().trackInlineItemHover(point);
    const auto card = m_view.inlineCodeBlocks().cardAt(point);
    // A point off the cards passes an empty id, which clears the highlight of the card the pointer
    // has left.
    setHoveredCodeBlockID(card ? std::optional(card->id) : std::nullopt);
    applyCursor(cursorDecisionAt(
        point, NoteCursorResolver::PointerHover{reminder.has_value(), keyword.has_value()}));
    // Resting on a revealed redaction keeps it shown, until its fade has begun.
    const std::optional<TextRange> revealed =
        m_view.redactionReveal().currentRevealedBlackoutRange();
    // The countdown starts afresh with every move inside the revealed range. Once the fade runs it
    // is left alone, so moving over the text cannot halt it halfway.
    if (index && revealed && !m_view.redactionReveal().isRevealFading() &&
        *index >= revealed->location && *index < revealed->end())
        m_view.redactionReveal().restartBlackoutRehideCountdown();
}

void TextViewCursor::endHover()
{
    setHoveredInlineReminderAnchorID(std::nullopt);
    setHoveredInlineKeywordID(std::nullopt);
    // The items are told through the same call as on a move, with a point outside the viewport in
    // place of a pointer position.
    m_view.inlineItems().trackInlineItemHover(QPointF(-1, -1));
}

// Collects the areas the cursor rules and the window drag test work on, all in view coordinates.
// What is known in window coordinates, such as the title controls and the stack's bands, must be
// mapped before it is stored.
NoteCursorZones TextViewCursor::cursorZones() const
{
    NoteCursorZones zones;
    zones.width = m_view.width();
    zones.height = m_view.height();
    // The embedded title's strip, else the text's top inset.
    zones.titleBandHeight = m_view.titleStrip().hasEmbeddedTitleField()
                                ? m_view.embeddedTitleBand().height()
                                : m_view.textContainerInset().height();
    if (const std::optional<QRectF> title = m_view.titleStrip().embeddedTitleClickZone())
        zones.titleTextHit = Rect::from(*title);
    // Only a view inside a scroll area can have text scrolled under its title, so elsewhere this
    // band stays unset.
    if (m_view.enclosingScrollArea())
        zones.scrolledTopBand = NoteCursorZones::scrolledTopBandAt(
            m_view.visibleTop(), zones.titleBandHeight, std::nullopt);

    const QWidget *window = m_view.window();
    for (const QPointer<QWidget> &control : m_titleControls) {
        // The list holds guarded pointers, so a control deleted since setTitleControls reads as
        // null here. One that has moved to another window is skipped because it could not be
        // mapped through this one.
        if (!control || !control->isVisible() || control->window() != window)
            continue;
        const QRect visible = control->visibleRegion().boundingRect();
        if (visible.isEmpty())
            continue;
        // Only the visible part counts. A control at (100, 10) in the window, visible from its own
        // (4, 0) on, with the view at (0, 30), gets its origin at (104, -20): controls above the
        // view have negative y.
        const QPoint origin = m_view.mapFrom(window, control->mapTo(window, visible.topLeft()));
        zones.titleControls.append(Rect::from(QRectF(QRect(origin, visible.size()))));
    }

    // An unset stackMembership callback is treated like a note that is in no stack.
    if (const std::optional<StackMembership> member =
            stackMembership ? stackMembership() : std::nullopt) {
        // The stack formulas are for the window; the window's top-left in the view moves them.
        const QPointF windowOrigin = m_view.mapFrom(window, QPointF(0, 0));
        if (member->customSort && member->columnHead)
            zones.customSortBadge = NoteCursorZones::customSortBadgeRect(
                                        window->width(), window->height(), member->titleBandHeight)
                                        .offsetBy(windowOrigin.x(), windowOrigin.y());
        // If the window's top lies at y 120 in the scrolled view and the formula gives 60, the
        // band ends at 180 in the view.
        zones.stackTitleBand = NoteCursorZones::StackTitleBand{
            NoteCursorZones::stackTitleBandBottom(member->titleBandHeight,
                                                  member->memberStripHeight) +
                windowOrigin.y(),
            member->customSort};
    }
    return zones;
}

// Uses the same zones as the cursor decision, so the pointer's shape and the drag area cannot
// drift apart.
bool TextViewCursor::isInWindowDragZone(const QPointF &viewPoint) const
{
    return cursorZones().isInWindowDragZone(Point::from(viewPoint));
}

NoteCursorResolver::Decision
TextViewCursor::cursorDecisionAt(const QPointF &viewPoint,
                                 const std::optional<NoteCursorResolver::PointerHover> &hover) const
{
    // The content object lives only for this one call and holds a reference to the view, so the
    // resolver must not keep it.
    TextViewCursorContent content(m_view, viewPoint);
    return NoteCursorResolver::resolve(cursorZones(), Point::from(viewPoint), hover, content);
}

void TextViewCursor::applyCursor(const NoteCursorResolver::Decision &decision)
{
    const bool textCursor =
        m_view.textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByMouse);
    // Without a decision the text's own default applies: the I-beam if the text can be edited or
    // selected by mouse, else the arrow.
    const Qt::CursorShape shape =
        decision.cursor.value_or(textCursor ? Qt::IBeamCursor : Qt::ArrowCursor);
    // Skipping an equal shape avoids setting the cursor anew on each move and scroll step.
    if (m_view.viewport()->cursor().shape() != shape)
        m_view.viewport()->setCursor(shape);
}

// Answers whether the view may set its own shape, and also tidies up: with pushes left over and
// the primary button up, it clears them before answering yes. So calling it can change the shared
// CursorStack although the method is const.
bool TextViewCursor::cursorMayChange() const
{
    if (CursorStack::pushCount() == 0)
        return true;
    if (pointerButtons(m_view).primaryButtonPressed())
        return false;
    // The button is up: a pop that went astray ends here.
    CursorStack::clearStalePushes();
    return true;
}

void TextViewCursor::refreshCursorAtPointer()
{
    // Comes before the early return, so the scroll bar is followed even when the pointer is
    // elsewhere at the moment.
    observeScrollForCursor();
    if (!m_view.underMouse() || !cursorMayChange())
        return;
    const QPoint point = m_view.viewport()->mapFromGlobal(QCursor::pos());
    // The pointer may be over a part of the viewport that is clipped away. No hover is passed, as
    // this path has not looked for reminders or keywords.
    if (m_view.viewport()->visibleRegion().contains(point))
        applyCursor(cursorDecisionAt(point, std::nullopt));
}

// The title band and the scrolled-top band move with the scroll, so every scroll asks again.
void TextViewCursor::observeScrollForCursor()
{
    QScrollArea *area = m_view.enclosingScrollArea();
    if (area == m_cursorScrollArea)
        return;
    // The old connection goes first, so a view moved to another scroll area does not react to
    // both. Without a scroll area none is made.
    QObject::disconnect(m_cursorScrollConnection);
    m_cursorScrollArea = area;
    // The view is the context object, so the connection ends with it at the latest. The lambda
    // uses this object too, which must therefore outlive the connection or end it through
    // stopObservingScroll.
    if (area)
        m_cursorScrollConnection =
            QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, &m_view,
                             [this] { refreshCursorAtPointer(); });
}

void TextViewCursor::setTitleControls(const QList<QWidget *> &controls)
{
    m_titleControls.clear();
    for (QWidget *control : controls)
        m_titleControls.append(control);
    // The new controls may lie under a resting pointer, which sends no move of its own.
    refreshCursorAtPointer();
}

// The remembered scroll area is kept, so a later refresh within the same area does not connect
// again.
void TextViewCursor::stopObservingScroll()
{
    QObject::disconnect(m_cursorScrollConnection);
}
