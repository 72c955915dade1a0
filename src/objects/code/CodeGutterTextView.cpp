/*
 * Runs a text editor with an optional line-number gutter drawn beside its viewport. Edits reach
 * refreshGutter, which measures the line count, changes the left viewport margin when the width
 * has moved and places the gutter over that margin; scrolling and layout updates just repaint it.
 * Key presses pass through three stages in order: the owner's command handler, the pairing rules,
 * then QTextEdit. While an input method composes, the first two are skipped. Zoom requests from
 * wheel and pinch are handed to the owner as factors, and the view itself keeps its font sizes.
 */
#include "objects/code/CodeGutterTextView.h"

#include "model/codeblocks/CodeEditorTextTransform.h"
#include "model/codeblocks/CodeTextLineMetrics.h"
#include "model/values/AssignIfChanged.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/LineGutterView.h"
#include "objects/code/LogicalLineIndex.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace T = CodeEditorTextTransform;

namespace {

constexpr double minimumGutterWidth = 28;
constexpr double gutterPadding = 12;
// The document margin gives the top inset; the viewport margin adds the rest of the left one.
constexpr int extraLeftMargin = int(CodeGutterTextView::baseLeftInset - CodeGutterTextView::topInset);
// One step up multiplies by 1.1 and one step down by 1 / 1.1, so a step each way returns to the
// starting zoom.
constexpr double wheelZoomStep = 1.1;

bool isClosingCharacter(QChar c)
{
    return c == u')' || c == u']' || c == u'}' || c == u'"' || c == u'\'';
}

// Quotes open and close with the same character, so they need extra checks in typePaired that
// brackets do not.
bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

std::optional<CodeEditorCommand> commandOf(const QKeyEvent &event)
{
    // Enter on the number pad arrives with KeypadModifier set; dropping it lets that key count as
    // unmodified. Shift+Return still yields no command and goes on to plain key handling.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
        return CodeEditorCommand::insertNewline;
    if (event.key() == Qt::Key_Tab && modifiers == Qt::NoModifier)
        return CodeEditorCommand::insertTab;
    if (event.key() == Qt::Key_Backtab)
        return CodeEditorCommand::insertBacktab;
    return std::nullopt;
}

} // namespace

CodeGutterTextView::CodeGutterTextView(QWidget *parent)
    : QTextEdit(parent)
    , m_lines(new LogicalLineIndex(document()))
    , m_gutterTextColor(palette().color(QPalette::PlaceholderText))
{
    document()->setDocumentMargin(topInset);
    applyInsets();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_showsLineNumbers)
            gutter()->update();
    });
    // Counting the lines reads only the edited blocks, so every edit re-measures at once.
    connect(document(), &QTextDocument::contentsChange, this, [this] { refreshGutter(); });
    followDocumentLayout();
    connect(document(), &QTextDocument::documentLayoutChanged, this,
            &CodeGutterTextView::followDocumentLayout);
}

// The connection is tied to one layout object, so it has to be made again for the document's new
// layout whenever documentLayoutChanged fires.
void CodeGutterTextView::followDocumentLayout()
{
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] {
        // Testing the flag first keeps a hidden gutter from being created just to be repainted.
        if (m_showsLineNumbers)
            gutter()->update();
    });
}

LineGutterView *CodeGutterTextView::gutter()
{
    // Made on first use and hidden, with the width and colour stored so far. Showing it is left to
    // setLineNumbersVisible.
    if (!m_gutter) {
        m_gutter = new LineGutterView(this, m_lines);
        m_gutter->setGutterWidth(m_currentGutterWidth);
        m_gutter->setDimColor(m_gutterTextColor);
        m_gutter->hide();
    }
    return m_gutter;
}

void CodeGutterTextView::setGutterTextColor(const QColor &color)
{
    m_gutterTextColor = color;
    gutter()->setDimColor(color);
}

// Depends on the number of digits, not on the line count itself: 100 and 999 lines measure three
// digits alike. Digits 16 wide or less give the minimum of 28; digits 21.3 wide give 33.3, rounded
// up to 34.
double CodeGutterTextView::preferredGutterWidth() const
{
    const qint64 lines = m_lines->lineCount();
    const QFont font = const_cast<CodeGutterTextView *>(this)->gutter()->numberFont();
    const int digits = int(QString::number(lines).size());
    return std::max(minimumGutterWidth,
                    std::ceil(LineGutterView::digitsWidth(font, digits) + gutterPadding));
}

void CodeGutterTextView::setLineNumbersVisible(bool visible)
{
    if (!assignIfChanged(m_showsLineNumbers, visible))
        return;
    // The width may be out of date, because refreshGutter does nothing while the gutter is hidden.
    // It must be measured before applyInsets reads it.
    if (visible)
        m_currentGutterWidth = preferredGutterWidth();
    applyInsets();
    if (visible) {
        gutter()->show();
        layoutGutter();
    } else {
        gutter()->hide();
    }
}

void CodeGutterTextView::applyInsets()
{
    // With the gutter hidden the margin is 2, which with the document margin of 12 makes the base
    // inset of 14. A gutter of 28 makes the margin 30 and the text inset 42.
    const int gutterMargin = m_showsLineNumbers ? int(std::ceil(m_currentGutterWidth)) : 0;
    setViewportMargins(gutterMargin + extraLeftMargin, 0, 0, 0);
}

double CodeGutterTextView::leftTextInset() const
{
    return viewportMargins().left() + document()->documentMargin();
}

bool CodeGutterTextView::hasMarkedText() const
{
    // Text being composed is held in the block's layout and is not yet part of the document, so it
    // has to be looked for there.
    const QTextBlock block = textCursor().block();
    return block.layout() && !block.layout()->preeditAreaText().isEmpty();
}

void CodeGutterTextView::refreshGutter()
{
    if (!m_showsLineNumbers)
        return;
    const double width = preferredGutterWidth();
    // Changing the viewport margin resizes the viewport and can wrap the text anew, so differences
    // up to half a pixel are ignored.
    if (std::abs(width - m_currentGutterWidth) > 0.5) {
        m_currentGutterWidth = width;
        applyInsets();
    }
    layoutGutter();
}

void CodeGutterTextView::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    if (m_showsLineNumbers)
        layoutGutter();
}

void CodeGutterTextView::layoutGutter()
{
    const QRect viewportArea = viewport()->geometry();
    gutter()->setGutterWidth(m_currentGutterWidth);
    // Subtracting the margin from the viewport's left edge gives the outer edge of the margin,
    // where the gutter starts. The extra left margin stays free between gutter and viewport.
    gutter()->setGeometry(viewportArea.left() - viewportMargins().left(), viewportArea.top(),
                          int(std::ceil(m_currentGutterWidth)), viewportArea.height());
    gutter()->update();
}

void CodeGutterTextView::keyPressEvent(QKeyEvent *event)
{
    const bool composing = hasMarkedText();
    if (!composing && commandHandler) {
        if (const auto command = commandOf(*event); command && commandHandler(*command)) {
            event->accept();
            return;
        }
    }
    if (codeEditingBehaviorEnabled && !composing && !isReadOnly()) {
        // Shift is left out of the chord because many layouts need it to type brackets and quotes.
        const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString typed = event->text();
        if (chord == Qt::NoModifier && typed.size() == 1 && typePaired(typed.front())) {
            event->accept();
            return;
        }
        // This just selects the pair; the QTextEdit call below then deletes the selection as it
        // would for a normal Backspace.
        if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier)
            deletePairBeforeBackspace();
    }
    QTextEdit::keyPressEvent(event);
}

bool CodeGutterTextView::typePaired(QChar typed)
{
    if (!isClosingCharacter(typed) && !T::closingCharacter(typed))
        return false;
    QTextCursor cursor = textCursor();
    const QString text = document()->toRawText();
    // The character count includes the final paragraph separator, which is not part of the text.
    const qsizetype length = document()->characterCount() - 1;
    const qsizetype start = cursor.selectionStart();
    const qsizetype end = cursor.selectionEnd();
    if (isQuote(typed) && T::isEscapedQuote(typed, text, start))
        return false;
    // With the caret between the brackets of "()", typing ")" moves it from 1 to 2 and leaves the
    // text alone. This must come before the pairing below, or a closing quote would open a new
    // pair.
    if (start == end && isClosingCharacter(typed) && start < length && text[start] == typed) {
        cursor.setPosition(int(start + 1));
        setTextCursor(cursor);
        return true;
    }
    const auto partner = T::closingCharacter(typed);
    if (!partner || end > length)
        return false;
    // A quote touching a word is more likely an apostrophe, as in "it's", and stays single. At the
    // ends of the text the indexes passed are -1 and the text length.
    if (isQuote(typed) && start == end) {
        if (T::isWordCharacter(start - 1, text) || T::isWordCharacter(start, text))
            return false;
    }
    const QString selected = cursor.selectedText();
    cursor.beginEditBlock();
    cursor.insertText(typed + selected + *partner);
    cursor.endEditBlock();
    // Selects what was selected before, now inside the pair: typing "(" over 4 to 7 leaves 5 to 8
    // selected. Without a selection both positions are equal and the caret sits between the two
    // characters.
    cursor.setPosition(int(start + 1));
    cursor.setPosition(int(start + 1 + (end - start)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void CodeGutterTextView::deletePairBeforeBackspace()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || !T::isBetweenAutoPair(document()->toRawText(), cursor.position()))
        return;
    const int caret = cursor.position();
    // A caret at 5 selects 4 to 6. The check above has to hold first, as it vouches for a
    // character on both sides.
    cursor.setPosition(caret - 1);
    cursor.setPosition(caret + 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void CodeGutterTextView::wheelEvent(QWheelEvent *event)
{
    // Ctrl+wheel zooms the display; QTextEdit's own would change the font sizes.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (zoomRequested && event->angleDelta().y() != 0)
            zoomRequested(event->angleDelta().y() > 0 ? wheelZoomStep : 1 / wheelZoomStep);
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

bool CodeGutterTextView::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture reports a change in scale, so 0.05 becomes a factor of 1.05.
            if (zoomRequested)
                zoomRequested(1 + gesture->value());
            return true;
        }
    }
    return QTextEdit::event(event);
}
