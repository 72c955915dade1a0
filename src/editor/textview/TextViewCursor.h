#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;
class QPointF;
class QScrollArea;
class QWidget;
struct NoteCursorZones;
namespace NoteCursorResolver {
struct Decision;
struct PointerHover;
} // namespace NoteCursorResolver

// The pointer over one text view: what it hovers (a code block card, an inline reminder's
// capsule, a keyword pill), the cursor it shows there and the zones that decide it (the window
// drag zone, the title's controls, a stack member's bands), and the hit tests for presses that
// reach the note's window before the view. Points are the view's own (top-left origin, the
// scroll offset included) unless named window points. Owned by the view.
class TextViewCursor
{
public:
    explicit TextViewCursor(MirvoTextView &view);
    // The view's own, made with it.
    static TextViewCursor &of(const MirvoTextView &view);
    TextViewCursor(const TextViewCursor &) = delete;
    TextViewCursor &operator=(const TextViewCursor &) = delete;

    // Hover over inline items: each redraws the view when it changes.
    std::optional<QUuid> hoveredCodeBlockID() const { return m_hoveredCodeBlockID; }
    void setHoveredCodeBlockID(const std::optional<QUuid> &id);
    std::optional<QUuid> hoveredInlineReminderAnchorID() const
    {
        return m_hoveredInlineReminderAnchorID;
    }
    void setHoveredInlineReminderAnchorID(const std::optional<QUuid> &id);
    std::optional<QUuid> hoveredInlineKeywordID() const { return m_hoveredInlineKeywordID; }
    void setHoveredInlineKeywordID(const std::optional<QUuid> &id);
    // A move without a button: the hovers and the cursor under the point.
    void trackPointerMove(const QPointF &point);
    // The pointer left the view: the hovers end.
    void endHover();

    NoteCursorZones cursorZones() const;
    bool isInWindowDragZone(const QPointF &viewPoint) const;
    NoteCursorResolver::Decision
    cursorDecisionAt(const QPointF &viewPoint,
                     const std::optional<NoteCursorResolver::PointerHover> &hover) const;
    // Qt has no cursor rectangles: where the pointer rests the cursor is asked for again on
    // entering, after every scroll and after the layout changed.
    void refreshCursorAtPointer();
    // Widgets laid over the view that act as the title's controls (close button, badges,
    // gear): the arrow over their visible parts.
    void setTitleControls(const QList<QWidget *> &controls);
    // Nothing of the scroll's watch outlives the view.
    void stopObservingScroll();
    // Stacks tell where a member's band and sort badge are; none for a note in no stack or
    // peeked out of it. Until stacks exist nothing answers.
    struct StackMembership
    {
        std::optional<double> titleBandHeight;
        double memberStripHeight = 0;
        bool customSort = false;
        bool columnHead = false;
    };
    std::function<std::optional<StackMembership>()> stackMembership;

    // Hit tests in the top-level window's coordinates (TextViewCursor+PressHitTests.cpp). On
    // the title's close button or accessory controls while either shows.
    bool pointIsOnTitleControls(const QPointF &windowPoint) const;
    // On the note's chrome rather than its text: the resize corner, the title band or the
    // top inset, the left or the right margin.
    bool pointIsOnChrome(const QPointF &windowPoint) const;

private:
    void applyCursor(const NoteCursorResolver::Decision &decision);
    // False while a floating object's gesture holds its cursor with the button down.
    bool cursorMayChange() const;
    void observeScrollForCursor();

    MirvoTextView &m_view;
    std::optional<QUuid> m_hoveredCodeBlockID;
    std::optional<QUuid> m_hoveredInlineReminderAnchorID;
    std::optional<QUuid> m_hoveredInlineKeywordID;
    QList<QPointer<QWidget>> m_titleControls;
    QPointer<QScrollArea> m_cursorScrollArea;
    QMetaObject::Connection m_cursorScrollConnection;
};
