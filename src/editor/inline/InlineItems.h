#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class AttributedText;
class MirvoTextView;
class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class RatingController;
class TallyController;
class TallyStepHold;
enum class AttachmentKind : quint8;
namespace TallyGeometry {
enum class Zone;
}

// The star ratings and tallies in one text view's text: their controllers, whose records every
// drawing looks up; the document's content with every item carrying the marker of its record;
// pasted rich text with its items matched to the note's lists (new ones join them in the
// paste's undo step, copies get fresh ids) and its code blocks and file chips joining the
// note's lists; the items' hit tests, presses, hover and tally holds, and their menu items.
// Owned by the view, which hands it the pointer's events in its own order.
class InlineItems
{
public:
    explicit InlineItems(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static InlineItems &of(const MirvoTextView &view);
    InlineItems(const InlineItems &) = delete;
    InlineItems &operator=(const InlineItems &) = delete;
    ~InlineItems();

    RatingController &ratingController() const { return *m_ratingController; }
    TallyController &tallyController() const { return *m_tallyController; }
    AttributedText contentWithInlineMarkers() const;
    AttributedText contentWithInlineMarkers(const TextRange &range) const;
    AttributedText adoptPastedInlineItems(const AttributedText &text);

    // An item character under a viewport point: its id, position and box (viewport
    // coordinates).
    struct InlineItemHit
    {
        QUuid id;
        qsizetype position = 0;
        QRectF rect;
    };
    std::optional<InlineItemHit> inlineItemAt(const QPointF &point, AttachmentKind kind) const;
    // The box of the object character at `position` (viewport coordinates); none when it is
    // not laid out or no handler draws it.
    std::optional<QRectF> inlineItemBox(qsizetype position) const;
    // What the rating's and the tally's accessibility actions open, the item first scrolled
    // into view where the scroll guard allows: the rating's menu just below its stars, the
    // count editor over the tally's number. False when the item is not in the text or the
    // view is not shown.
    bool showRatingMenu(const QUuid &id);
    bool editTallyCount(const QUuid &id);
    // The rating under a viewport point and the half-star value there (none between stars),
    // and the tally there with its zone (none on the capsule's rim).
    struct RatingPointerHit
    {
        QUuid id;
        std::optional<double> value;
    };
    std::optional<RatingPointerHit> ratingPointerHit(const QPointF &point) const;
    struct TallyPointerHit
    {
        QUuid id;
        std::optional<TallyGeometry::Zone> zone;
    };
    std::optional<TallyPointerHit> tallyPointerHit(const QPointF &point) const;
    // Presses on a tally's buttons and number and on a rating's stars, the hold's pointer and
    // release; true when the event was the item's.
    bool routeInlineItemMouseEvent(QMouseEvent &event);
    void trackInlineItemHover(const QPointF &point);
    // A key ends a tally hold; Escape is swallowed, any other key goes on to the text.
    bool endTallyHoldForKey(const QKeyEvent &event);
    TallyStepHold *tallyStepHold() const { return m_tallyHold.get(); }
    // The right-click menu of a rating under the point; none elsewhere.
    QMenu *ratingMenuAt(const QPointF &point);
    // "Add Tally" or "Remove Tally", "Add Rating", "Remove Rating" in a text menu: after a
    // separator before `before`, or at the end.
    void insertInlineItemMenuItems(QMenu &menu, QAction *before = nullptr);

private:
    bool pressInlineTally(const QPointF &point);
    bool pressInlineRating(const QPointF &point);
    void trackTallyHover(const QPointF &point);
    // The item scrolled into view where the scroll guard allows; none when it is not in the
    // text or the view is not shown.
    std::optional<InlineItemHit> revealedItem(AttachmentKind kind, const QUuid &id);

    MirvoTextView &m_view;
    std::unique_ptr<RatingController> m_ratingController;
    std::unique_ptr<TallyController> m_tallyController;
    std::unique_ptr<TallyStepHold> m_tallyHold; // ends before the controllers go
    // The press of the current click went to an inline item: its release (and the double
    // click Qt sends after a second press) are the item's too.
    bool m_inlineItemPressed = false;
};
