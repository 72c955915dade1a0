#pragma once

class MirvoTextView;
class QRectF;
struct TextRange;

// The scroll guard of one text view: programmatic scrolling waits while a set uptime lies
// ahead, unless a mouse gesture on the view is under way, and the guarded ways of bringing a
// rectangle, a text range or the caret into the note's scroll view. Owned by the view.
class TextScrollGuard
{
public:
    explicit TextScrollGuard(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TextScrollGuard &of(const MirvoTextView &view);
    TextScrollGuard(const TextScrollGuard &) = delete;
    TextScrollGuard &operator=(const TextScrollGuard &) = delete;

    double suppressScrollToVisibleUntil() const { return m_suppressScrollToVisibleUntil; }
    void setSuppressScrollToVisibleUntil(double uptime) { m_suppressScrollToVisibleUntil = uptime; }
    bool isInUserMouseEvent() const { return m_inUserMouseEvent; }
    void setInUserMouseEvent(bool on) { m_inUserMouseEvent = on; }
    bool scrollGuardAllowsScrolling() const;
    // Guarded scrolling: a rect (view coordinates; true when the view moved), a text range,
    // and the caret, which every caret move brings into view.
    bool scrollRectToVisible(const QRectF &rect);
    void scrollRangeToVisible(const TextRange &range);
    void scrollCaretToVisible();
    // Scrolls a rectangle of the viewport into sight, without asking the guard.
    void scrollViewportRectToVisible(const QRectF &rect);

private:
    MirvoTextView &m_view;
    double m_suppressScrollToVisibleUntil = 0;
    bool m_inUserMouseEvent = false;
};
