/*
 * Keeps the reader's place in the text while wrapping or zoom changes the layout. A place is a
 * character index plus its distance from the top of the visible area; captureScrollAnchor records
 * it after edits, caret moves and scrolling, and restoreScrollAnchor scrolls until that character
 * is back at that distance. applyZoom measures its own anchor just before the change, as a share
 * of the visible size, and captures a new one at the end.
 */
#include "objects/code/editor/CodeEditorCoordinator.h"

#include "objects/code/CodeGutterTextView.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {

constexpr double maximumAnchorFraction = 0.85;
// The reader's place is the character just inside the visible area's top-left corner.
const QPoint cornerProbe(2, 2);

// characterCount includes the closing paragraph separator: "abc" counts 4, so its last character
// is at 2. An empty text gives 0.
qsizetype lastCharacter(const QTextEdit &view)
{
    return std::max(0, view.document()->characterCount() - 2);
}

// In viewport coordinates: add the scroll bar's value to get a place in the document.
QRect glyphRect(const QTextEdit &view, qsizetype index)
{
    QTextCursor cursor(view.document());
    cursor.setPosition(int(index));
    return view.cursorRect(cursor);
}

bool isEmpty(const QTextEdit &view)
{
    return view.document()->characterCount() <= 1;
}

} // namespace

// Prefers the caret while its top is in view, and otherwise takes the character at the corner.
// Does nothing during a restore, whose own scrolling would replace the anchor being restored.
void EditableCodeTextBridge::Coordinator::captureScrollAnchor()
{
    if (!m_textView || m_isRestoringScrollAnchor)
        return;
    const CodeGutterTextView &view = *m_textView;
    if (isEmpty(view)) {
        m_scrollAnchor.reset();
        return;
    }
    const int visibleHeight = view.viewport()->height();
    // No visible area to measure against, so the earlier anchor stays.
    if (visibleHeight <= 0)
        return;
    const qsizetype caret = std::clamp<qsizetype>(view.textCursor().position(), 0, lastCharacter(view));
    const QRect caretRect = glyphRect(view, caret);
    if (caretRect.top() >= 0 && caretRect.top() <= visibleHeight) {
        m_scrollAnchor = ScrollAnchor{caret, double(caretRect.top())};
        return;
    }
    const qsizetype corner = std::clamp<qsizetype>(view.cursorForPosition(cornerProbe).position(), 0,
                                                   lastCharacter(view));
    m_scrollAnchor = ScrollAnchor{corner, double(glyphRect(view, corner).top())};
}

void EditableCodeTextBridge::Coordinator::restoreScrollAnchor()
{
    if (!m_textView || !m_scrollAnchor || isEmpty(*m_textView))
        return;
    CodeGutterTextView &view = *m_textView;
    m_isRestoringScrollAnchor = true;
    view.document()->documentLayout()->documentSize(); // lays the whole text out
    // The text may have become shorter since the anchor was taken.
    const qsizetype index = std::clamp<qsizetype>(m_scrollAnchor->charIndex, 0, lastCharacter(view));
    QScrollBar &bar = *view.verticalScrollBar();
    // With the glyph at 40 in the viewport and the bar at 300, top is 340; an anchor offset of 100
    // then asks for a scroll value of 240.
    const double top = glyphRect(view, index).top() + bar.value();
    const int y = int(std::lround(std::min<double>(std::max(0.0, top - m_scrollAnchor->viewportOffsetY),
                                                    bar.maximum())));
    if (view.viewport()->height() > 0 && std::abs(y - bar.value()) > 0)
        bar.setValue(y);
    m_isRestoringScrollAnchor = false;
}

// Leaves m_appliedZoom alone; callers set it themselves. A zoom that isn't finite counts as 1.
void EditableCodeTextBridge::Coordinator::applyZoom(double zoom)
{
    if (!m_textView)
        return;
    CodeGutterTextView &view = *m_textView;
    zoom = std::clamp(std::isfinite(zoom) ? zoom : 1.0, minimumZoom, maximumZoom);
    const auto magnify = [&] {
        m_displayScale.apply(view, m_parent.font, zoom);
        EditableCodeTextBridge::applyParagraphStyle(view, m_parent);
        view.document()->documentLayout()->documentSize();
        refreshGutter();
    };
    const QSize visible = view.viewport()->size();
    if (isEmpty(view)) {
        magnify();
        view.verticalScrollBar()->setValue(0);
        view.horizontalScrollBar()->setValue(0);
        captureScrollAnchor();
        return;
    }
    // Without a visible size there are no fractions to compute, and the division below would be by
    // zero.
    if (visible.isEmpty()) {
        magnify();
        return;
    }
    const qsizetype anchor = view.hasFocus()
                                 ? std::clamp<qsizetype>(view.textCursor().position(), 0, lastCharacter(view))
                                 : std::clamp<qsizetype>(view.cursorForPosition(cornerProbe).position(), 0,
                                                         lastCharacter(view));
    const QRect before = glyphRect(view, anchor);
    // Shares of the visible size, so the anchor keeps its relative place if the viewport changes.
    // A glyph above or left of the view counts as 0; one past the far edge is brought in to 0.85.
    const double fx = std::clamp(double(before.left()) / visible.width(), 0.0, maximumAnchorFraction);
    const double fy = std::clamp(double(before.top()) / visible.height(), 0.0, maximumAnchorFraction);
    magnify();
    QScrollBar &vertical = *view.verticalScrollBar();
    QScrollBar &horizontal = *view.horizontalScrollBar();
    // Read again because the gutter was refreshed and can take a different width.
    const QSize after = view.viewport()->size();
    const QRect moved = glyphRect(view, anchor);
    const double top = moved.top() + vertical.value();
    const double left = moved.left() + horizontal.value();
    // A glyph at 100 in a view 400 high has fy = 0.25; if it lies at 600 after zooming, the bar
    // goes to 600 - 100 = 500.
    vertical.setValue(int(std::lround(std::clamp(top - fy * after.height(), 0.0, double(vertical.maximum())))));
    horizontal.setValue(int(std::lround(std::clamp(left - fx * after.width(), 0.0, double(horizontal.maximum())))));
    captureScrollAnchor();
}

void EditableCodeTextBridge::Coordinator::zoomBy(double factor)
{
    const double zoom = std::clamp(m_appliedZoom * factor, minimumZoom, maximumZoom);
    // At a limit the clamp gives the current zoom back, and the bridge isn't told of a change.
    if (std::abs(zoom - m_appliedZoom) < 1e-9)
        return;
    applyZoom(zoom);
    // Set before the callback, so a configure that brings the same zoom back finds nothing to
    // apply.
    m_appliedZoom = zoom;
    if (m_parent.onPinchZoom)
        m_parent.onPinchZoom(zoom);
    captureScrollAnchor();
}
