/*
 * A line edit that paints itself while idle and lets QLineEdit paint only when it has the focus
 * during a title edit session. lineTop gives both paths their vertical place, and m_colorRuns
 * gives both their colours. The session flag and editability are separate switches:
 * setTitleEditSession parks the placeholder and arms the submit and cancel keys, setEditable opens
 * the field to typing, mouse and focus. The session has to be on before the focus arrives, since
 * focusInEvent reports titleEditingBegan only then. Typed text passes through capTypedText, which
 * trims it and emits titleChanged.
 */
#include "editor/title/MirvoTitleField.h"

#include "editor/WritingTools.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleFieldAccessible.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QAccessible>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <cmath>

namespace {

// QLineEdit draws its line 1 pixel below the top of its text rectangle and 2 pixels in.
constexpr int lineEditVerticalMargin = 1;
constexpr int lineEditHorizontalMargin = 2;

} // namespace

MirvoTitleField::MirvoTitleField(QWidget *parent) : QLineEdit(parent)
{
    // Before anything here tells assistive tools about the field.
    MirvoTitleFieldAccessible::install();
    setObjectName(QStringLiteral("note-title"));
    setAccessibleName(tr("Note Title"));
    setAccessibleDescription(tr("Edit the note title"));
    setFrame(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    setTitleAlignment(Qt::AlignHCenter);
    WritingTools::disable(*this);
    setEditable(false);
    // textEdited fires for user edits and not for setText, so the trimming setText in capTypedText
    // does not come back here.
    connect(this, &QLineEdit::textEdited, this, &MirvoTitleField::capTypedText);
}

void MirvoTitleField::setTitleAlignment(Qt::Alignment horizontal)
{
    // The editing text keeps to the top: its margin places it where the idle title stands.
    const Qt::Alignment wanted = (horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    if (alignment() != wanted)
        setAlignment(wanted);
}

void MirvoTitleField::setAccessibilityElement(bool element)
{
    if (!assignIfChanged(m_accessibilityElement, element))
        return;
    QAccessible::State changed;
    // The flag marks which state changed, not its new value; an assistive tool reads that from the
    // interface's state().
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void MirvoTitleField::setEditorContentOffsetY(double offset)
{
    if (assignIfChanged(m_editorContentOffsetY, offset))
        placeEditingText();
}

void MirvoTitleField::setTitleEditSession(bool editing)
{
    // A repeated start must stop here: it would park the already emptied placeholder over the real
    // one.
    if (!assignIfChanged(m_inTitleEditSession, editing))
        return;
    if (editing) {
        m_idlePlaceholder = placeholderText();
        setPlaceholderText(QString());
    } else {
        setPlaceholderText(m_idlePlaceholder.value_or(QString()));
        m_idlePlaceholder.reset();
    }
    setCursor(editing ? Qt::IBeamCursor : Qt::ArrowCursor);
    update();
}

void MirvoTitleField::setEditable(bool editable)
{
    setReadOnly(!editable);
    // Idle, a press falls through to the text view, which routes it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

void MirvoTitleField::setPlaceholder(const QString &text, const QColor &color)
{
    m_placeholderColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, color);
    setPalette(palette);
    // During a session the new text only replaces the parked one and appears when the session
    // ends.
    if (m_inTitleEditSession)
        m_idlePlaceholder = text;
    else if (placeholderText() != text)
        setPlaceholderText(text);
}

void MirvoTitleField::setColorRuns(const QList<QTextLayout::FormatRange> &runs)
{
    m_colorRuns = runs;
    applyColorRunsToEditor();
    update();
}

bool MirvoTitleField::performBeginEditing()
{
    if (!m_allowsTitleEditing)
        return false;
    if (onBeginTitleEditing) {
        onBeginTitleEditing();
        return true;
    }
    // The nearest text view above the field takes the request. True means that it was handed over,
    // not that an edit has begun.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *textView = qobject_cast<MirvoTextView *>(ancestor)) {
            textView->titleStrip().beginEmbeddedTitleEditing();
            return true;
        }
    }
    return false;
}

void MirvoTitleField::placeCaret(bool singleClick, const std::optional<QPointF> &globalPoint)
{
    if (singleClick && globalPoint && window()) {
        const QPoint local = mapFromGlobal(globalPoint->toPoint());
        setCursorPosition(std::clamp(cursorPositionAt(local), 0, int(text().size())));
        return;
    }
    selectAll();
}

void MirvoTitleField::capTypedText(const QString &text)
{
    // Counted in graphemes so that a character made of several code units is neither counted twice
    // nor split. The cut falls at the end of the whole title: with a limit of 40, pasting 5
    // graphemes into the middle of 38 loses the last 3.
    if (TextCharacters::graphemeCount(text) > EmbeddedTitleMetrics::titleCharacterLimit) {
        setText(TextCharacters::leadingGraphemes(text, EmbeddedTitleMetrics::titleCharacterLimit));
        setCursorPosition(int(this->text().size()));
    }
    Q_EMIT titleChanged(this->text());
}

bool MirvoTitleField::event(QEvent *event)
{
    // Tab and Backtab submit like Return instead of moving the focus along the window.
    if (event->type() == QEvent::KeyPress && m_inTitleEditSession) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Taken in event() because QWidget::event would turn Tab into a focus change before
        // keyPressEvent saw it. Returning true keeps the key from QLineEdit. Modifiers are not
        // looked at, so Shift+Return submits too.
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            Q_EMIT submitRequested();
            return true;
        case Qt::Key_Escape:
            Q_EMIT cancelRequested();
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(event);
}

void MirvoTitleField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!m_inTitleEditSession)
        return;
    // Scripts driving the program wait for this before typing a title.
    qCInfo(lcEditor) << "title took the keyboard";
    Q_EMIT titleEditingBegan();
}

void MirvoTitleField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A menu or a popup of the field's own leaves the edit running.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (m_inTitleEditSession)
        Q_EMIT titleEditingEnded();
    update();
}

// The runs wait while a composition stands, because the formatting event carries an empty preedit
// string and would replace it.
void MirvoTitleField::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    // Composition over, the committed text is coloured again.
    if (!m_applyingRuns && event->preeditString().isEmpty())
        applyColorRunsToEditor();
}

void MirvoTitleField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeEditingText();
}

void MirvoTitleField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeEditingText();
}

int MirvoTitleField::lineTop() const
{
    return int(std::lround(EmbeddedTitleMetrics::titleLineTop(font(), 0, height())));
}

void MirvoTitleField::placeEditingText()
{
    // QLineEdit adds its own pixel back, so with no offset the editing text starts at lineTop like
    // the idle title. With lineTop 6 and an offset of 2.4 the margin is 6 - 1 + 2 = 7 and the text
    // starts at 8.
    const int top = lineTop() - lineEditVerticalMargin + int(std::lround(m_editorContentOffsetY));
    if (textMargins().top() != top)
        setTextMargins(0, top, 0, 0);
}

// Line edits take character formats through an input-method event that commits nothing.
void MirvoTitleField::applyColorRunsToEditor()
{
    if (m_applyingRuns)
        return;
    QList<QInputMethodEvent::Attribute> attributes;
    const int caret = cursorPosition();
    for (const QTextLayout::FormatRange &run : m_colorRuns) {
        // Runs can outlast a shortened text; here one that reaches past the end is dropped whole,
        // while paintIdle trims it.
        if (run.start + run.length > text().size())
            continue;
        // Qt counts the start from the caret: a run at 2 with the caret at 5 is sent as -3.
        attributes.append(QInputMethodEvent::Attribute(
            QInputMethodEvent::TextFormat, run.start - caret, run.length, QTextFormat(run.format)));
    }
    // sendEvent delivers at once into inputMethodEvent, where the flag keeps the runs from being
    // applied again from within. The event goes out without runs too, which clears earlier
    // colours.
    m_applyingRuns = true;
    QInputMethodEvent formats(QString(), attributes);
    QApplication::sendEvent(this, &formats);
    m_applyingRuns = false;
}

void MirvoTitleField::paintEvent(QPaintEvent *event)
{
    if (hasFieldEditor()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    paintIdle(painter);
}

void MirvoTitleField::paintIdle(QPainter &painter) const
{
    const bool showsTitle = !text().isEmpty();
    QString shown = showsTitle ? text() : placeholderText();
    if (shown.isEmpty())
        return;
    const QFontMetricsF metrics(font());
    const double available = std::max(0, width() - 2 * lineEditHorizontalMargin);
    shown = metrics.elidedText(shown, Qt::ElideRight, available);
    QTextLayout layout(shown, font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> runs;
    if (showsTitle) {
        // Runs index the full title, but shown may be elided. If it is 12 long, a run of 10 from 8
        // is cut to 4 and one starting at 15 is left out.
        for (const QTextLayout::FormatRange &run : m_colorRuns) {
            if (run.start < shown.size())
                runs.append({run.start,
                             int(std::min<qsizetype>(run.length, shown.size() - run.start)),
                             run.format});
        }
    }
    layout.setFormats(runs);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(available);
    layout.endLayout();
    painter.setPen(showsTitle ? palette().color(QPalette::Text) : m_placeholderColor);
    layout.draw(&painter, QPointF(lineEditHorizontalMargin, lineTop()));
}
