#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <optional>

class MirvoTextView;
class QPainter;
class QWidget;

// The caret of one text view, which draws its own: where it stands (out of the title band, no
// taller than the fonts of its line), its blink, the steady moment after the view takes the
// keyboard, the caret a context popover keeps showing, and the caret hidden for export
// pictures. Owned by the view.
class TextCaret
{
public:
    explicit TextCaret(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TextCaret &of(const MirvoTextView &view);
    TextCaret(const TextCaret &) = delete;
    TextCaret &operator=(const TextCaret &) = delete;

    static QRectF insertionIndicatorFrame(const QRectF &natural, const std::optional<QRectF> &band,
                                          double maximumHeight, bool visible);
    double maximumInsertionIndicatorHeight() const;
    QRectF insertionIndicatorRect() const;
    void adjustInsertionIndicators();
    void revealInsertionIndicator();
    void preserveInsertionIndicatorForContextPopover(QWidget *popover);
    void endContextPopoverCaret();
    void restartCaretBlink();
    // Nothing of the blink outlives the view.
    void cancelBlink();
    void paintCaret(QPainter &painter) const;

    // Export pictures: while the caret is hidden it is not drawn, whatever the focus.
    bool isInsertionPointHidden() const { return m_insertionPointHidden; }
    void setInsertionPointHidden(bool hidden);

private:
    MirvoTextView &m_view;
    bool m_caretBlinkOn = true;
    bool m_caretSteady = false;
    bool m_insertionPointHidden = false;
    ScheduledWork m_caretBlink;
    ScheduledWork m_caretSteadyEnd;
    QPointer<QWidget> m_caretPreservingContextPopover;
    bool m_contextPopoverPreservesInsertionIndicator = false;
};
