/*
 * Leads input and endings down two paths. Text from paste, middle click, drop or input method has
 * its line breaks turned into spaces and then meets the validator, which refuses a bad change
 * whole. Keys and focus changes that close the edit meet in finish(), which lets only the first
 * ending through and emits its signal with the trimmed text, or with none on cancel. After that
 * the draft is no longer handed out either.
 */
#include "widgets/InlineTitleEditor.h"

#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"
#include "widgets/KeepsOwnUndo.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace {

bool holdsLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return TextCharacters::isNewline(c.unicode()); });
}

// Refuses every change that would leave a line break or more characters than the editor's
// limit; the editor turns line breaks into spaces before they get here.
class OneLineValidator final : public QValidator
{
public:
    explicit OneLineValidator(InlineTitleEditor &editor) : QValidator(&editor), m_editor(editor) {}

    State validate(QString &input, int &) const override
    {
        if (holdsLineBreak(input))
            return Invalid;
        // Read at each check, so a limit set after construction holds from the next change on.
        const std::optional<int> limit = m_editor.maximumCharacters();
        if (limit && TextCharacters::graphemeCount(input) > *limit)
            return Invalid;
        return Acceptable;
    }

private:
    const InlineTitleEditor &m_editor;
};

} // namespace

InlineTitleEditor::InlineTitleEditor(QWidget *parent) : QLineEdit(parent)
{
    // The editor is the validator's parent and deletes it, so the reference it keeps to the editor
    // does not outlive it.
    setValidator(new OneLineValidator(*this));
    KeepsOwnUndo::mark(*this);
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

QColor InlineTitleEditor::placeholderColor() const
{
    return palette().color(QPalette::PlaceholderText);
}

void InlineTitleEditor::setPlaceholderColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::PlaceholderText, color);
    setPalette(colours);
}

QString InlineTitleEditor::finalText() const
{
    return TextCharacters::trimmedWhitespaceAndNewlines(text());
}

void InlineTitleEditor::finish(End outcome)
{
    if (m_hasEnded)
        return;
    // Set before the signal: a receiver that hides or removes the editor makes it lose the focus,
    // and that focus loss must not deliver a second ending.
    m_hasEnded = true;
    switch (outcome) {
    case End::returned:
        Q_EMIT returned(finalText());
        break;
    case End::focusLost:
        Q_EMIT focusLost(finalText());
        break;
    case End::cancelled:
        Q_EMIT cancelled();
        break;
    }
}

void InlineTitleEditor::endOnFocusLoss()
{
    finish(End::focusLost);
}

void InlineTitleEditor::persistDraft()
{
    if (!m_hasEnded)
        Q_EMIT draftPersisted(finalText());
}

void InlineTitleEditor::finishAll(QWidget &root, bool ending)
{
    // Ending one may remove it or others: hold them by guarded pointers.
    QList<QPointer<InlineTitleEditor>> editors;
    // Searches the whole tree below root, but not root itself.
    for (InlineTitleEditor *editor : root.findChildren<InlineTitleEditor *>())
        editors.append(editor);
    for (const QPointer<InlineTitleEditor> &editor : editors) {
        if (!editor)
            continue;
        if (ending)
            editor->endOnFocusLoss();
        else
            editor->persistDraft();
    }
}

QString InlineTitleEditor::withoutLineBreaks(const QString &text)
{
    // \R takes a carriage return with its line feed as one break and + takes a run, so
    // "a\r\n\r\nb" becomes "a b".
    static const QRegularExpression lineBreaks(QStringLiteral("\\R+"));
    if (!holdsLineBreak(text))
        return text;
    return QString(text).replace(lineBreaks, QStringLiteral(" "));
}

void InlineTitleEditor::insertAsOneLine(const QString &text)
{
    // insert() replaces the selection and validates the result, so a text that would pass the
    // limit is refused whole instead of being cut.
    insert(withoutLineBreaks(text));
}

bool InlineTitleEditor::event(QEvent *event)
{
    // Before the line edit and the focus chain see them: Return never submits a form, Tab
    // never moves the focus, and once ended these keys still do nothing.
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Set before finish(), whose receiver may already ask for it; after an ending it stays
            // as it was, so a late Tab cannot relabel an Escape.
            if (!m_hasEnded)
                m_endedWithTab = true;
            finish(End::returned);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finish(End::returned);
            return true;
        case Qt::Key_Escape:
            finish(End::cancelled);
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(event);
}

void InlineTitleEditor::keyPressEvent(QKeyEvent *event)
{
    // Taken over from the line edit, whose own paste would insert the raw line breaks and have the
    // validator refuse the text.
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        insertAsOneLine(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InlineTitleEditor::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Scripts driving the program wait for this before typing a name.
    qCInfo(lcEditor) << "name field took the keyboard";
}

void InlineTitleEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Our own context menu and a switch to another window leave the edit running.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    finish(End::focusLost);
}

void InlineTitleEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (!holdsLineBreak(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The copy differs only in its commit string; the composition still in progress and the range
    // to be replaced carry over.
    QInputMethodEvent oneLine(event->preeditString(), event->attributes());
    oneLine.setCommitString(withoutLineBreaks(event->commitString()), event->replacementStart(),
                            event->replacementLength());
    QLineEdit::inputMethodEvent(&oneLine);
}

void InlineTitleEditor::mouseReleaseEvent(QMouseEvent *event)
{
    // X11's middle-click paste of the primary selection.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // With nothing selected, the insertion adds at the cursor and overwrites no text.
        deselect();
        insertAsOneLine(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void InlineTitleEditor::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    // Text with line breaks comes from outside: a line edit holds none to drag.
    if (isReadOnly() || !mime || !mime->hasText() || !holdsLineBreak(mime->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertAsOneLine(mime->text());
    // Reported as a copy so that a source offering a move does not delete its own text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setFocus(Qt::MouseFocusReason);
}

void InlineTitleEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        // Without this the line edit's own paste would run as well, with the raw clipboard text.
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { insertAsOneLine(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}
