/*
 * Edits the text of one idea in place, as wrapped text without line breaks: pasted, composed and
 * preset text has them turned into spaces, and Return ends the edit. Typed, composed and pasted
 * text must first pass allowsInserting, which measures the text that would result. Changes then
 * arrive in changed, which schedules a sync push and calls m_onChange unless the text was set by
 * code. Return, Tab, Escape and a lost focus all lead to end, which reports to m_onEnd once at
 * most.
 */
#include "objects/mindmap/MindMapNodeEditor.h"

#include "model/values/text/TextCharacters.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Clock.h"
#include "store/StoreLinks.h"
#include "widgets/OverlayTextEdit.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

namespace {

// Each run of line breaks, CR LF included, becomes one space.
QString asOneLine(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\\R+"));
    return QString(text).replace(lineBreaks, QStringLiteral(" "));
}

bool isReturnKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool endsEdit(int key)
{
    return isReturnKey(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
           key == Qt::Key_Escape;
}

} // namespace

MindMapNodeEditor::MindMapNodeEditor(QWidget *parent, CloudSyncLink *sync, const Clock &clock)
    : QTextEdit(parent), m_sync(sync), m_clock(clock),
      m_placeholderColor(palette().color(QPalette::PlaceholderText))
{
    OverlayTextEdit::prepare(*this);
    // The wrap width is set by place from the idea's full width, so an editor that is partly
    // clipped breaks its lines where an unclipped one would.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption centred = document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(centred);
    document()->setDocumentMargin(0);
    // Presses on an empty editor belong to the map below it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    connect(this, &QTextEdit::textChanged, this, &MindMapNodeEditor::changed);
}

void MindMapNodeEditor::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    viewport()->update();
}

void MindMapNodeEditor::setColors(const QColor &text, const QColor &placeholder)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
    m_placeholderColor = placeholder;
    viewport()->update();
}

void MindMapNodeEditor::setFontPoints(double points, bool semibold)
{
    const QFont wanted = Fonts::system(points, semibold ? QFont::DemiBold : QFont::Normal);
    if (wanted != font())
        setFont(wanted);
}

void MindMapNodeEditor::setIdeaText(const QString &text)
{
    // setPlainText emits textChanged before it returns, so the flag must be up around it.
    // Otherwise changed would treat the preset text as the user's typing.
    m_settingText = true;
    setPlainText(asOneLine(text));
    m_settingText = false;
}

void MindMapNodeEditor::place(const QRectF &ideaRect, const QRectF &clip)
{
    if (ideaRect.isEmpty())
        return;
    setLineWrapColumnOrWidth(qRound(ideaRect.width()));
    const QRectF visible = ideaRect & clip;
    if (visible.isEmpty()) {
        // Hidden would hand the focus on and end the edit.
        setGeometry(QRect(ideaRect.topLeft().toPoint(), QSize(0, 0)));
        return;
    }
    // The geometry comes first because the scroll ranges depend on the viewport's size. For an
    // idea from 100 to 180 clipped at 130, the editor is 50 wide and scrolled by 30, so the
    // visible text stays where the whole idea would show it.
    setGeometry(visible.toRect());
    horizontalScrollBar()->setValue(qRound(visible.left() - ideaRect.left()));
    verticalScrollBar()->setValue(qRound(visible.top() - ideaRect.top()));
}

bool MindMapNodeEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        endsEdit(static_cast<QKeyEvent *>(event)->key())) {
        // Return, Tab and Escape are the editor's, before the note's shortcuts see them.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab would move the focus before it reached keyPressEvent.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            end(End::Kind::returned);
            return true;
        }
    }
    return QTextEdit::event(event);
}

void MindMapNodeEditor::keyPressEvent(QKeyEvent *event)
{
    // Never a line break or a tab, even once the edit has ended.
    if (isReturnKey(event->key())) {
        end(End::Kind::returned);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        end(End::Kind::cancelled);
        return;
    }
    const QString typed = event->text();
    // Keys without printable text, such as the arrows and Backspace, and Control or Meta
    // combinations skip the length check and go straight to QTextEdit.
    const bool insertsText = !typed.isEmpty() && typed.front().isPrint() &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (insertsText && !allowsInserting(typed))
        return;
    QTextEdit::keyPressEvent(event);
}

void MindMapNodeEditor::inputMethodEvent(QInputMethodEvent *event)
{
    // Without a commit string, as while text is still being composed, nothing is inserted for
    // good, so the length is not checked yet.
    if (event->commitString().isEmpty()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    const QString commit = asOneLine(event->commitString());
    // The event is rebuilt with its preedit text and attributes. If the commit does not fit, the
    // event still goes on without it, so QTextEdit can bring its composition up to date.
    QInputMethodEvent oneLine(event->preeditString(), event->attributes());
    if (allowsInserting(commit, event->replacementStart(), event->replacementLength()))
        oneLine.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&oneLine);
}

void MindMapNodeEditor::insertFromMimeData(const QMimeData *source)
{
    // Only plain text is taken: formatting is lost, and content without text is ignored.
    if (!source || !source->hasText())
        return;
    const QString text = asOneLine(source->text());
    if (allowsInserting(text))
        insertPlainText(text);
}

void MindMapNodeEditor::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    // The editor's own context menu takes the focus only for a moment, and another window
    // coming forward leaves the edit open.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // An edit already ended by a key can still lose the focus afterwards; end then does nothing.
    end(End::Kind::focusLost);
}

void MindMapNodeEditor::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    if (!document()->isEmpty() || m_placeholder.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(m_placeholderColor);
    // Shifting by the scroll position lays the placeholder out over the idea's full width, so a
    // clipped editor shows part of it instead of centring it anew in the visible part.
    const QRect lines = viewport()->rect().translated(-horizontalScrollBar()->value(),
                                                      -verticalScrollBar()->value());
    painter.drawText(QRect(lines.topLeft(), QSize(lineWrapColumnOrWidth(), lines.height())),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_placeholder);
}

void MindMapNodeEditor::end(End::Kind kind)
{
    if (m_hasEnded)
        return;
    // Set before the callback runs, so a focus loss that the callback brings about cannot report a
    // second end.
    m_hasEnded = true;
    if (!m_onEnd)
        return;
    // A cancelled edit reports an empty text, and so does one that holds only whitespace, so the
    // receiver has to tell them apart by the kind.
    const QString text = kind == End::Kind::cancelled
                             ? QString()
                             : TextCharacters::trimmedWhitespaceAndNewlines(toPlainText());
    m_onEnd({kind, text});
}

void MindMapNodeEditor::changed()
{
    // This comes before the check for preset text, because text set by code must also switch
    // whether the editor takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents, document()->isEmpty());
    viewport()->update();
    if (m_settingText)
        return;
    if (m_sync && m_sync->isStarted())
        m_sync->schedulePush(m_clock.now());
    if (m_onChange)
        m_onChange();
}

bool MindMapNodeEditor::allowsInserting(const QString &text, int replacementStart,
                                        int replacementLength) const
{
    // The result is built on a copy: with "cd" selected in "abcdef", typing "x" first leaves
    // "abef", then gives "abxef", which counts as 5.
    const QTextCursor cursor = textCursor();
    QString result = toPlainText();
    result.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    const int start = cursor.selectionStart() + replacementStart;
    // An input method's start is relative to the cursor and may be negative. A range outside the
    // text is refused without a beep, and subtracting instead of adding keeps the last test from
    // overflowing.
    if (start < 0 || replacementLength < 0 || start > result.size() ||
        replacementLength > result.size() - start)
        return false;
    // Graphemes are counted, not code units, so an emoji built from several units takes one place.
    // A result of exactly the maximum length is still allowed.
    if (TextCharacters::graphemeCount(result.replace(start, replacementLength, text)) <=
        maximumLength)
        return true;
    QApplication::beep();
    return false;
}
