#include "editor/slash/SlashCommandController.h"

#include "editor/textview/CaretAfterUndo.h"

#include "editor/textview/MirvoTextView.h"
#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"
#include "widgets/slash/SlashPaletteView.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdlib>

SlashCommandController::SlashCommandController(MirvoTextView &textView)
    : QObject(&textView), m_textView(&textView)
{
    connect(textView.document(), &QTextDocument::contentsChange, this,
            &SlashCommandController::documentChanged);
    connect(&textView, &QTextEdit::cursorPositionChanged, this, [this] {
        if (isOpen())
            update();
    });
}

SlashCommandController *SlashCommandController::of(const MirvoTextView &textView)
{
    return textView.findChild<SlashCommandController *>(QString(), Qt::FindDirectChildrenOnly);
}

void SlashCommandController::documentChanged(int position, int removed, int added)
{
    if (!m_textView || isOpen() || removed != 0 || added != 1 ||
        !(m_textView->textInteractionFlags() & Qt::TextEditable))
        return;
    // Two characters are read, never the whole text: this runs on every keystroke.
    const QTextDocument *document = m_textView->document();
    if (document->characterAt(position) != u'/')
        return;
    // After a letter ("and/or", a path) the slash is text.
    const QChar before = position > 0 ? document->characterAt(position - 1) : QChar(u'\n');
    if (!TextCharacters::isWhitespaceOrNewline(before.unicode()) &&
        before != QChar::ParagraphSeparator)
        return;
    m_slash = position;
    m_chosen = 0;
    qApp->installEventFilter(this);
    // The caret moves past the slash after the change is reported.
    QMetaObject::invokeMethod(this, &SlashCommandController::update, Qt::QueuedConnection);
}

void SlashCommandController::update()
{
    if (!isOpen() || !m_textView)
        return;
    const QString text = m_textView->string();
    const TextRange selection = m_textView->selectedRange();
    const qsizetype caret = selection.location;
    if (selection.length != 0 || caret <= m_slash || m_slash >= text.size() ||
        text.at(m_slash) != u'/') {
        close();
        return;
    }
    const QString query = text.mid(m_slash + 1, caret - m_slash - 1);
    if (query.size() > longestQuery ||
        std::any_of(query.cbegin(), query.cend(),
                    [](QChar c) { return TextCharacters::isNewline(c.unicode()); })) {
        close();
        return;
    }
    const Situation note = situation ? situation() : Situation{};
    m_matches = InsertCommand::forNote(InsertCommand::matching(query), note.inStack,
                                       note.springEnabled);
    if (m_matches.isEmpty()) {
        close();
        return;
    }
    m_chosen = std::clamp(m_chosen, 0, int(m_matches.size()) - 1);
    if (!m_palette) {
        m_palette = new SlashPaletteView(m_textView->window());
        m_palette->onRow = [this](int index) { run(index); };
        m_palette->onHover = [this](int index, const QPoint &pointer) { hover(index, pointer); };
        qCInfo(lcEditor) << "slash palette opened";
    }
    QList<SlashPaletteView::Row> rows;
    for (const InsertCommand &command : std::as_const(m_matches))
        rows.append({command.localizedTitle(), command.icon,
                     u'/' + (command.keywords.isEmpty() ? command.id : command.keywords.first())});
    m_palette->setRows(rows, m_chosen);
    const QRect caretRect = m_textView->cursorRect();
    m_palette->move(m_textView->viewport()->mapToGlobal(caretRect.bottomLeft()));
    m_palette->show();
}

void SlashCommandController::close()
{
    m_slash = -1;
    m_matches.clear();
    m_keyboardPointer.reset();
    qApp->removeEventFilter(this);
    if (m_palette) {
        m_palette->hide();
        m_palette->deleteLater();
        m_palette = nullptr;
    }
}

void SlashCommandController::run(int index)
{
    if (!isOpen() || !m_textView || index < 0 || index >= m_matches.size())
        return;
    const InsertCommand command = m_matches.at(index);
    const qsizetype from = m_slash;
    const qsizetype to = m_textView->selectedRange().location;
    const QRect caret(m_textView->viewport()->mapToGlobal(m_textView->cursorRect().topLeft()),
                      m_textView->cursorRect().size());
    close();
    // Undone, the step gives back "/query" with the caret after it, so typing goes on.
    restoreCaretAfterUndo(*m_textView);
    QTextCursor cursor(m_textView->document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_textView->setTextCursor(cursor);
    qCInfo(lcEditor).noquote() << "slash command" << command.id;
    if (performSlashCommand)
        performSlashCommand(command, caret);
}

void SlashCommandController::hover(int index, const QPoint &pointer)
{
    // A list scrolling under a resting pointer while the keys choose does not steal the
    // highlight; moving the pointer 6 px or more hands it back to the mouse.
    if (m_keyboardPointer) {
        const QPoint moved = pointer - *m_keyboardPointer;
        if (std::max(std::abs(moved.x()), std::abs(moved.y())) < 6)
            return;
        m_keyboardPointer.reset();
    }
    if (index < 0 || index >= m_matches.size() || index == m_chosen)
        return;
    m_chosen = index;
    update();
}

bool SlashCommandController::eventFilter(QObject *watched, QEvent *event)
{
    // Keys reach the window and then the focus widget: act on the widget's copy only.
    if (isOpen() && event->type() == QEvent::KeyPress && m_textView && watched == m_textView)
        return handleKey(static_cast<QKeyEvent &>(*event));
    return QObject::eventFilter(watched, event);
}

bool SlashCommandController::handleKey(QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!m_matches.isEmpty()) {
            const int step = event.key() == Qt::Key_Down ? 1 : -1;
            m_chosen = (m_chosen + step + int(m_matches.size())) % int(m_matches.size());
            m_keyboardPointer = QCursor::pos();
            update();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        if (m_matches.isEmpty())
            return false;
        run(m_chosen);
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}
