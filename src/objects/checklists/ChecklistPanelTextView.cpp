/*
 * Carries a text from rest through editing and back. beginEditing opens the view and places the
 * caret; a typed key, a composed text or a paste must then pass acceptsInsertion before it reaches
 * the document; commitAndStopEditing, run by Escape or after a lost focus, hands the text on
 * through commitText. Two flags keep this in order: m_commitInFlight stops one commit from
 * starting inside another, and m_restyling keeps the view's own formatting from being taken for
 * typing. Painting adds the strikethrough after Qt has drawn the text.
 */
#include "objects/checklists/ChecklistPanelTextView.h"

#include "editor/title/EmbeddedTitleMetrics.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "model/values/Rgb.h"
#include "model/values/text/TextCharacters.h"
#include "objects/checklists/ChecklistPanelTextHost.h"

#include <QtCore/QMimeData>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

// With the document and viewport margins at zero, the text starts at the view's own corner. Tab
// stays a key for keyPressEvent instead of moving the focus. The view starts at rest, and
// textChanged is connected last, so nothing set up here counts as a change.
ChecklistPanelTextView::ChecklistPanelTextView(ChecklistPanelTextHost &host,
                                               qsizetype maximumCharacters, QWidget *parent)
    : QTextEdit(parent), beep([] { QApplication::beep(); }), m_host(&host),
      m_panel(&host.panelWidget()), m_maximumCharacters(maximumCharacters)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setTabChangesFocus(false);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    setEditable(false);
    connect(this, &QTextEdit::textChanged, this, &ChecklistPanelTextView::textDidChange);
}

ChecklistPanelTextView::~ChecklistPanelTextView() = default;

// m_host is a plain pointer and can't tell when the panel has gone, while m_panel is a QPointer
// that turns null with the widget. Reach the host through this method and test the answer.
ChecklistPanelTextHost *ChecklistPanelTextView::host() const
{
    return m_panel ? m_host : nullptr;
}

QColor ChecklistPanelTextView::caretColor() const
{
    // The text layout draws the caret in the palette's text colour; every run of text carries
    // its own colour, so the role is the caret's alone.
    return palette().color(QPalette::Text);
}

void ChecklistPanelTextView::setCaretColor(const QColor &color)
{
    QPalette caret = palette();
    caret.setColor(QPalette::Text, color);
    setPalette(caret);
}

void ChecklistPanelTextView::setTypingFormat(const QTextCharFormat &format)
{
    m_typingFormat = format;
    setCurrentCharFormat(format);
}

// An effect is installed only below 1. Going from 0.5 to 0.8 reuses it; going to 1 removes it, and
// Qt deletes the effect it removes, so the pointer is fetched anew here instead of being kept.
void ChecklistPanelTextView::setOpacity(double opacity)
{
    if (!assignIfChanged(m_opacity, opacity))
        return;
    if (opacity >= 1) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

// Two hex digits for each channel, alpha last: opaque red gives FF0000FF.
QString ChecklistPanelTextView::colorSignature(const QColor &color)
{
    const Rgb rgb = Rgb::fromQColor(color);
    return QString::asprintf("%02X%02X%02X%02X", channelByte(rgb.red), channelByte(rgb.green),
                             channelByte(rgb.blue), channelByte(rgb.alpha));
}

QString ChecklistPanelTextView::paletteSignature(const std::optional<QList<QColor>> &palette)
{
    if (!palette)
        return {};
    QStringList signatures;
    signatures.reserve(palette->size());
    for (const QColor &color : *palette)
        signatures.append(colorSignature(color));
    return signatures.join(u',');
}

QString ChecklistPanelTextView::currentText() const
{
    return TextDocumentBridge::plainText(*document());
}

// setReadOnly sets interaction flags of its own and leaves a read-only text selectable with the
// mouse, so the flags must be set after it.
void ChecklistPanelTextView::setEditable(bool editable)
{
    setReadOnly(!editable);
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    // At rest every click belongs to the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

// The editing flag is up before didChangeEditing and the focus change, so both find the view in
// its new state. The length is read after the hooks, which may have changed the text. A point goes
// from the panel's coordinates through global ones to the viewport's, which cursorForPosition
// expects.
void ChecklistPanelTextView::beginEditing(const std::optional<QPointF> &pointInPanel)
{
    willBeginEditing();
    m_isCurrentlyEditing = true;
    setEditable(true);
    didChangeEditing();
    setFocus(Qt::OtherFocusReason);

    const qsizetype length = currentText().size();
    qsizetype position = length;
    if (pointInPanel && m_panel) {
        const QPoint global = m_panel->mapToGlobal(pointInPanel->toPoint());
        position = std::clamp<qsizetype>(
            cursorForPosition(viewport()->mapFromGlobal(global)).position(), 0, length);
    }
    setCaretPosition(position);
}

// Out-of-range positions are clamped: in a text of 5, -3 becomes 0 and 99 becomes 5. Moving the
// cursor this way also drops the selection.
void ChecklistPanelTextView::setCaretPosition(qsizetype position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(std::clamp<qsizetype>(position, 0, currentText().size())));
    setTextCursor(cursor);
}

// The focus is asked for first, before the hook can move it; a view that had none leaves it where
// it is. The editing flag falls before the focus is handed over, so focusOutEvent doesn't take
// that for the user leaving and commit.
void ChecklistPanelTextView::stopEditing()
{
    const bool hadFocus = hasFocus();
    m_isCurrentlyEditing = false;
    setEditable(false);
    didChangeEditing();
    if (!hadFocus)
        return;
    if (m_panel && m_panel->parentWidget())
        m_panel->parentWidget()->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
}

// commitText runs while the view still counts as editing. If it leads back here, or the panel has
// set the flag itself, the call returns at once and the text isn't committed twice. The view must
// outlive both calls, since the flag is written after them.
void ChecklistPanelTextView::commitAndStopEditing()
{
    if (m_commitInFlight)
        return;
    m_commitInFlight = true;
    commitText();
    stopEditing();
    m_commitInFlight = false;
}

void ChecklistPanelTextView::setRainbowPalette(const std::optional<QList<QColor>> &palette)
{
    m_rainbowPalette = palette;
}

// Merging changes only the foreground, so font and strikethrough stay. Formatting also emits
// textChanged, which would lead through textDidChange back here without end if m_restyling weren't
// set. Without a palette the present colours are left alone, not reset.
void ChecklistPanelTextView::applyRainbowPalette()
{
    if (!m_rainbowPalette || m_rainbowPalette->isEmpty() || document()->isEmpty())
        return;
    const QScopedValueRollback restyling(m_restyling, true);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const QTextLayout::FormatRange &run :
         EmbeddedTitleMetrics::rainbowRuns(currentText(), *m_rainbowPalette)) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        QTextCharFormat colour;
        colour.setForeground(run.format.foreground());
        cursor.mergeCharFormat(colour);
    }
    cursor.endEditBlock();
}

void ChecklistPanelTextView::replaceText(const QString &text, const QTextCharFormat &format)
{
    const QScopedValueRollback restyling(m_restyling, true);
    document()->setPlainText(text);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    // The block's character format gives an empty paragraph its font, since it has no character to
    // carry one.
    cursor.setBlockCharFormat(format);
    cursor.setCharFormat(format);
    setCurrentCharFormat(m_typingFormat);
}

// This replaces each character's format instead of merging into it, so rainbow colours are lost
// and applyRainbowPalette has to run afterwards to bring them back.
void ChecklistPanelTextView::reapplyFormat(const QTextCharFormat &format)
{
    if (document()->isEmpty())
        return;
    const QScopedValueRollback restyling(m_restyling, true);
    // A separate cursor leaves the view's selection where it is.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);
}

// Compares the tops of laid-out lines, so wrapped lines within one paragraph count as well as
// separate paragraphs. With tops at 0, 16 and 32, a caret on the middle line is 16 away from
// either edge and gives false. Empty text, or a text not laid out yet, gives true.
bool ChecklistPanelTextView::isCaretOnEdgeLine(bool firstLine) const
{
    const qsizetype length = currentText().size();
    if (length == 0)
        return true;
    const auto lineTop = [this](qsizetype position) -> std::optional<double> {
        const QTextBlock block = document()->findBlock(int(position));
        const QTextLayout *layout = block.layout();
        if (!layout)
            return std::nullopt;
        const QTextLine line = layout->lineForTextPosition(int(position) - block.position());
        if (!line.isValid())
            return std::nullopt;
        return document()->documentLayout()->blockBoundingRect(block).top() + line.y();
    };
    const auto caret = lineTop(std::min<qsizetype>(textCursor().position(), length - 1));
    const auto edge = lineTop(firstLine ? 0 : length - 1);
    return !caret || !edge || std::abs(*caret - *edge) < 0.5;
}

// Counts the text as it would stand after the change, so a replaced selection frees its room. With
// a limit of 5 and "cd" selected in "abcd", "xyz" gives "abxyz" and passes, while "wxyz" would
// make 6 and is refused.
bool ChecklistPanelTextView::acceptsInsertion(const QString &inserted)
{
    const QTextCursor cursor = textCursor();
    QString result = currentText();
    result.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                   inserted);
    if (TextCharacters::graphemeCount(result) <= m_maximumCharacters)
        return true;
    if (beep)
        beep();
    return false;
}

bool ChecklistPanelTextView::handleCommandKey(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    commitAndStopEditing();
    return true;
}

void ChecklistPanelTextView::keyPressEvent(QKeyEvent *event)
{
    if (m_isCurrentlyEditing && handleCommandKey(event)) {
        event->accept();
        return;
    }
    // A paste is left to insertFromMimeData, which does its own check on the clipboard's text.
    if (!isReadOnly() && !event->matches(QKeySequence::Paste)) {
        QString typed = event->text();
        // Backspace and most Ctrl shortcuts arrive as control characters, which insert nothing and
        // must work at the limit too. Return and Tab are control characters that do insert, so
        // they are counted.
        const bool inserts =
            !typed.isEmpty() &&
            (typed.front().category() != QChar::Other_Control || typed == u"\r" || typed == u"\t");
        if (inserts && !acceptsInsertion(typed.replace(u'\r', u'\n'))) {
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

// Only the committed text is refused. The preedit part still goes to Qt, so that the composition
// on screen keeps in step with the input method.
void ChecklistPanelTextView::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() && !acceptsInsertion(event->commitString())) {
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QTextEdit::inputMethodEvent(&withoutCommit);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

bool ChecklistPanelTextView::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void ChecklistPanelTextView::insertFromMimeData(const QMimeData *source)
{
    // A paste that would pass the limit is refused whole, never cut.
    if (source->hasText() && acceptsInsertion(source->text()))
        textCursor().insertText(source->text());
}

void ChecklistPanelTextView::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    // Scripts driving the program wait for this before typing into it.
    qCInfo(lcEditor) << "checklist text took the keyboard";
}

void ChecklistPanelTextView::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    // A menu over the view, or another window coming to the front, leaves the edit open: the
    // view still holds its window's focus.
    if (!m_isCurrentlyEditing || event->reason() == Qt::PopupFocusReason ||
        event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // Waits one turn of the event loop for the focus to settle, then asks again, since it may have
    // come back or the edit may have ended. With the view as its context, the timer doesn't fire
    // once the view is deleted.
    QTimer::singleShot(0, this, [this] {
        if (m_isCurrentlyEditing && !hasFocus())
            commitAndStopEditing();
    });
}

// The rainbow goes on after the hook, so it also covers any formatting the hook applies.
void ChecklistPanelTextView::textDidChange()
{
    if (m_restyling || !m_isCurrentlyEditing)
        return;
    didChangeText();
    applyRainbowPalette();
}

void ChecklistPanelTextView::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    paintThickStrikethrough();
}

// Must run inside paintEvent, where Qt allows painting on the viewport. The painter is shifted by
// the scroll position, so everything below is in document coordinates.
void ChecklistPanelTextView::paintThickStrikethrough()
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QAbstractTextDocumentLayout *documentLayout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QPointF origin = documentLayout->blockBoundingRect(block).topLeft();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.hasProperty(thickStrikethroughColorProperty))
                continue;
            const int start = fragment.fragment().position() - block.position();
            const int end = start + fragment.fragment().length();
            const QFontMetricsF metrics(format.font());
            const double thickness = std::max(2 * metrics.lineWidth(), 1.5);
            painter.setPen(QPen(format.colorProperty(thickStrikethroughColorProperty), thickness,
                                Qt::SolidLine, Qt::FlatCap));
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int from = std::max(start, line.textStart());
                const int to = std::min(end, line.textStart() + line.textLength());
                if (from >= to)
                    continue;
                // strikeOutPos is measured upwards from the baseline, so it is subtracted from the
                // line's top plus its ascent.
                const double y = origin.y() + line.y() + line.ascent() - metrics.strikeOutPos();
                painter.drawLine(QPointF(origin.x() + line.cursorToX(from), y),
                                 QPointF(origin.x() + line.cursorToX(to), y));
            }
        }
    }
}
