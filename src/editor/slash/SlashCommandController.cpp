#include "editor/slash/SlashCommandController.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/MarkdownShortcutTyping.h"
#include "editor/textview/CaretAfterUndo.h"
#include "editor/textview/MirvoTextView.h"
#include "model/values/Logging.h"
#include "widgets/slash/SlashPaletteView.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cstdlib>

namespace {

bool isSlash(QChar c)
{
    return c == u'/' || c == u'\uFF0F';
}

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t' ||
           (c.isSpace() && !c.isNull() && c != u'\n' && c != QChar::ParagraphSeparator &&
            c != QChar::LineSeparator);
}

bool isQueryCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'-' || c == U'_' ||
           (QChar::isSpace(c) && c != U'\n' && c != U'\r' && c != 0x2028 && c != 0x2029);
}

// The "/" query before the caret (an offset into its line): the last "/" (or fullwidth "／")
// of the line before the caret decides; it opens a query at the line start or after a space or
// tab. The query, and where the "/" stands in the line.
std::optional<std::pair<QString, qsizetype>> slashQuery(QStringView line, qsizetype caret)
{
    if (caret <= 0 || caret > line.size())
        return std::nullopt;
    qsizetype slash = caret - 1;
    while (slash >= 0 && !isSlash(line[slash]))
        --slash;
    if (slash < 0)
        return std::nullopt;
    if (slash > 0 && (line[slash - 1].isSurrogate() || !isSpaceOrTab(line[slash - 1])))
        return std::nullopt;
    const QStringView query = line.sliced(slash + 1, caret - slash - 1);
    if (query.size() > SlashCommandController::longestQuery ||
        (!query.isEmpty() && QChar::isSpace(query.front().unicode())))
        return std::nullopt;
    const QList<uint> scalars = query.toUcs4();
    if (!std::ranges::all_of(scalars, [](uint c) { return isQueryCharacter(char32_t(c)); }))
        return std::nullopt;
    return std::pair(query.toString(), slash);
}

// What keeps a chosen row when the palette is shown again: the token, or the query's search
// form (a space at its end changes nothing).
QString modeKey(const SlashCommandController::Mode &mode)
{
    return mode.kind == SlashCommandController::Mode::Kind::markdown
               ? mode.text.toLower()
               : InsertCommand::normalizedSearchText(mode.text);
}

SlashPaletteView::Row paletteRow(const InsertCommand &command, const QSet<QString> &active)
{
    return {command.localizedTitle(), command.icon,
            u'/' + (command.keywords.isEmpty() ? command.id : command.keywords.first()),
            active.contains(command.id)};
}

} // namespace

SlashCommandController::SlashCommandController(MirvoTextView &textView)
    : QObject(&textView), m_textView(&textView)
{
    connect(textView.document(), &QTextDocument::contentsChanged, this,
            &SlashCommandController::documentChanged);
}

SlashCommandController *SlashCommandController::of(const MirvoTextView &textView)
{
    return textView.findChild<SlashCommandController *>(QString(), Qt::FindDirectChildrenOnly);
}

void SlashCommandController::documentChanged()
{
    // A change that is not typing (a paste, an undo, a command) never keeps the palette.
    if (isOpen() && !m_isMutating && m_textView && !m_textView->isHandlingTypedText())
        close();
}

void SlashCommandController::textDidChange(bool deletion)
{
    if (m_isMutating)
        return;
    MirvoTextView *view = m_textView;
    const TextRange selection = view ? view->selectedRange() : TextRange{};
    if (!view || !(view->textInteractionFlags() & Qt::TextEditable) ||
        NoteUndoRegistration::isReplaying(*view->mirvoUndoManager()) || view->hasMarkedText() ||
        selection.length != 0 || selection.location > view->textLength()) {
        close();
        return;
    }
    // Typing shortcuts come first; one that applies ends the hook.
    if (!deletion && view->markdownShortcutTyping().applyMarkdownShortcuts()) {
        close();
        return;
    }
    // The palettes only for the note that has the keyboard.
    if (!holdsKeyboard()) {
        close();
        return;
    }
    // The caret's line only: this runs on every keystroke of every note.
    const qsizetype caret = selection.location;
    const QTextBlock block = view->document()->findBlock(int(caret));
    const QString lineText = block.text();
    const qsizetype lineStart = block.position();
    const QStringView prefix =
        QStringView(lineText).first(std::clamp<qsizetype>(caret - lineStart, 0, lineText.size()));
    const QStringView rest = QStringView(lineText).sliced(prefix.size()).trimmed();

    const Situation note = situation ? situation() : Situation{};
    // A token is the whole line up to the caret, with nothing after it.
    if (!deletion && view->markdownShortcutsEnabled && rest.isEmpty() && !prefix.isEmpty()) {
        if (const std::optional<InsertCommand> command = InsertCommand::command(prefix)) {
            present(
                Mode{Mode::Kind::markdown, prefix.toString(), TextRange{lineStart, prefix.size()}},
                InsertCommand::forNote({*command}, note.inStack, note.springEnabled), note);
            return;
        }
    }
    const auto query =
        view->slashCommandsEnabled ? slashQuery(lineText, prefix.size()) : std::nullopt;
    if (!query) {
        close();
        return;
    }
    QList<InsertCommand> items = InsertCommand::matching(query->first);
    if (!note.smartCalcEnabled)
        items.removeIf([](const InsertCommand &command) {
            return command.id == u"smartcalc" || command.id == u"time";
        });
    if (items.isEmpty()) {
        close();
        return;
    }
    const qsizetype slash = lineStart + query->second;
    present(Mode{Mode::Kind::slash, query->first, TextRange{slash, caret - slash}},
            InsertCommand::forNote(std::move(items), note.inStack, note.springEnabled), note);
}

void SlashCommandController::present(const Mode &mode, QList<InsertCommand> items,
                                     const Situation &note)
{
    const bool wasVisible = isOpen() && m_palette && m_palette->isVisible();
    std::optional<QString> chosenID;
    if (m_chosen >= 0 && m_chosen < m_matches.size())
        chosenID = m_matches.at(m_chosen).id;
    // Another query starts again from the best match; the same one keeps the choice.
    const bool sameText = m_mode && modeKey(*m_mode) == modeKey(mode);
    m_mode = mode;
    m_matches = std::move(items);
    m_chosen = 0;
    if (sameText && chosenID) {
        const auto kept =
            std::ranges::find(std::as_const(m_matches), *chosenID, &InsertCommand::id);
        if (kept != m_matches.cend())
            m_chosen = int(std::distance(m_matches.cbegin(), kept));
    }
    if (!m_palette) {
        m_palette = new SlashPaletteView(m_textView->window());
        m_palette->onRow = [this](int index) {
            run(index);
        };
        m_palette->onHover = [this](int index, const QPoint &pointer) {
            hover(index, pointer);
        };
    }
    QList<SlashPaletteView::Row> rows;
    for (const InsertCommand &command : std::as_const(m_matches))
        rows.append(paletteRow(command, note.activeCommandIDs));
    m_palette->setRows(rows, m_chosen, mode.kind == Mode::Kind::markdown);
    if (wasVisible) {
        place();
        return;
    }
    if (note.accent) {
        QPalette colours = m_palette->palette();
        colours.setColor(QPalette::Highlight, *note.accent);
        m_palette->setPalette(colours);
    }
    place();
    m_palette->show();
    m_palette->raise();
    qCInfo(lcEditor) << "slash palette opened"
                     << (mode.kind == Mode::Kind::markdown ? "for a markdown token"
                                                           : "for a query");
    installObservers();
    announceSelection();
}

void SlashCommandController::close()
{
    const bool wasOpen = isOpen();
    m_mode.reset();
    m_matches.clear();
    m_chosen = 0;
    m_keyboardPointer.reset();
    removeObservers();
    if (m_palette)
        m_palette->hide();
    if (wasOpen && m_textView)
        say(tr("Slash command palette closed"));
}

QRect SlashCommandController::firstCharacterRect() const
{
    if (!m_textView || !m_mode)
        return {};
    QTextCursor cursor(m_textView->document());
    cursor.setPosition(int(m_mode->range.location));
    const QRect atCaret = m_textView->cursorRect(cursor);
    return QRect(m_textView->viewport()->mapToGlobal(atCaret.topLeft()), atCaret.size());
}

void SlashCommandController::place()
{
    if (!m_textView || !m_palette || !m_mode || m_mode->range.location < 0 ||
        m_mode->range.location >= m_textView->textLength())
        return;
    const QRect anchor = firstCharacterRect();
    const QSize size(m_palette->width(), SlashPaletteView::heightFor(m_matches.size()));
    const QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = m_textView->screen();
    const QRect visible = screen ? screen->availableGeometry() : m_textView->window()->geometry();
    // Below the line when the tallest palette fits there, else above it.
    const int tallest = SlashPaletteView::heightFor(SlashPaletteView::shownRows);
    int y = anchor.bottom() + 1 + lineGap + tallest <= visible.bottom() + 1
                ? anchor.bottom() + 1 + lineGap
                : anchor.top() - lineGap - size.height();
    int x = std::max(visible.left() + screenInset,
                     std::min(visible.right() + 1 - size.width() - screenInset, anchor.left()));
    y = std::max(visible.top() + screenInset,
                 std::min(visible.bottom() + 1 - size.height() - screenInset, y));
    if (m_palette->pos() != QPoint(x, y) || !m_palette->isVisible())
        qCInfo(lcEditor).noquote() << QStringLiteral("slash palette at %1 %2 %3 %4")
                                          .arg(x)
                                          .arg(y)
                                          .arg(size.width())
                                          .arg(size.height());
    m_palette->move(x, y);
}

void SlashCommandController::repositionOrClose()
{
    if (!m_textView || !m_mode)
        return;
    if (m_mode->range.location < 0 || m_mode->range.location >= m_textView->textLength()) {
        close();
        return;
    }
    QTextCursor cursor(m_textView->document());
    cursor.setPosition(int(m_mode->range.location));
    const QRect local = m_textView->cursorRect(cursor);
    // Scrolled out of sight, by the view or the note's scroll area around it, the "/" takes
    // its palette along.
    const QRect shown = m_textView->viewport()->visibleRegion().boundingRect();
    if (!shown.adjusted(-1, -1, 1, 1).intersects(local)) {
        close();
        return;
    }
    place();
}

bool SlashCommandController::holdsKeyboard() const
{
    // The palette never means to take the keyboard; where a platform activates it all the
    // same, the note still counts as holding it.
    const QWidget *window = m_textView ? m_textView->window() : nullptr;
    const QWidget *active = QApplication::activeWindow();
    return window && window->focusWidget() == m_textView &&
           (active == window || (active && active == m_palette));
}

void SlashCommandController::closeUnlessFocused()
{
    // On the next turn: the keyboard may only be passing between the note's own widgets.
    QTimer::singleShot(0, this, [this] {
        if (!isOpen())
            return;
        if (!holdsKeyboard())
            close();
    });
}

void SlashCommandController::installObservers()
{
    if (m_observing || !m_textView)
        return;
    m_observing = true;
    const auto follow = [this] {
        repositionOrClose();
    };
    m_observers.append(
        connect(m_textView->verticalScrollBar(), &QScrollBar::valueChanged, this, follow));
    m_observers.append(
        connect(m_textView->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow));
    m_textView->window()->installEventFilter(this);
    m_textView->viewport()->installEventFilter(this);
    m_textView->installEventFilter(this);
}

void SlashCommandController::removeObservers()
{
    if (!std::exchange(m_observing, false))
        return;
    for (const QMetaObject::Connection &observer : std::as_const(m_observers))
        disconnect(observer);
    m_observers.clear();
    if (m_textView) {
        m_textView->window()->removeEventFilter(this);
        m_textView->viewport()->removeEventFilter(this);
        m_textView->removeEventFilter(this);
    }
}

bool SlashCommandController::eventFilter(QObject *watched, QEvent *event)
{
    if (!isOpen() || !m_textView)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // The window moving or resizing, or the view moving in the note's scroll area.
        repositionOrClose();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
        closeUnlessFocused();
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_textView->viewport())
            close();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SlashCommandController::run(int index)
{
    if (!isOpen() || !m_textView || index < 0 || index >= m_matches.size())
        return;
    const InsertCommand command = m_matches.at(index);
    const TextRange typed = m_mode->range;
    MirvoTextView &view = *m_textView;
    const QRect caretRect = view.cursorRect();
    const QRect caret(view.viewport()->mapToGlobal(caretRect.topLeft()), caretRect.size());
    close();
    if (typed.location < 0 || typed.end() > view.textLength() || !view.shouldChangeText(typed, 0))
        return;
    qCInfo(lcEditor).noquote() << "slash command" << command.id;
    NoteUndo &history = *view.mirvoUndoManager();
    // A command that finishes at once is one step with the typed text it replaces; one that
    // opens a chooser first leaves the removal an ordinary edit.
    const bool grouped = command.action.completesImmediately();
    const QScopedValueRollback mutating(m_isMutating, true);
    NoteUndoRegistration::closeStep(history);
    if (grouped)
        NoteUndoRegistration::beginGroup(history);
    // Undone, the step gives back the typed text with the caret after it, so typing goes on.
    restoreCaretAfterUndo(view);
    QTextCursor cursor(view.document());
    cursor.setPosition(int(typed.location));
    cursor.setPosition(int(typed.end()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    view.setTextCursor(cursor);
    // What the command makes goes to the line it was typed on.
    view.setFloatingInsertionLine(view.cursorRect().translated(view.viewport()->pos()).top());
    const auto lineDone = qScopeGuard([guard = QPointer(&view)] {
        if (guard)
            guard->setFloatingInsertionLine(std::nullopt);
    });
    if (performSlashCommand)
        performSlashCommand(command, caret);
    if (grouped) {
        NoteUndoRegistration::endGroup(history);
        NoteUndoRegistration::setActionName(history, tr("Insert %1").arg(command.localizedTitle()));
    }
    NoteUndoRegistration::closeStep(history);
}

void SlashCommandController::select(int index, bool scroll)
{
    if (index < 0 || index >= m_matches.size())
        return;
    m_chosen = index;
    if (m_palette)
        m_palette->setChosen(index, scroll);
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
    if (index != m_chosen)
        select(index, false);
}

bool SlashCommandController::handleKeyDown(const QKeyEvent &event)
{
    if (!isOpen() || !m_textView || m_textView->hasMarkedText() || m_matches.isEmpty() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int count = int(m_matches.size());
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        run(m_chosen);
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        select((m_chosen + (event.key() == Qt::Key_Down ? 1 : count - 1)) % count, true);
        m_keyboardPointer = QCursor::pos();
        announceSelection();
        return true;
    // The caret moves on; the palette does not follow it.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        close();
        return false;
    default:
        return false;
    }
}

void SlashCommandController::announceSelection()
{
    if (m_chosen < 0 || m_chosen >= m_matches.size())
        return;
    say(tr("%1, %2").arg(m_matches.at(m_chosen).localizedTitle(),
                         tr("%1 of %2").arg(m_chosen + 1).arg(m_matches.size())));
}

void SlashCommandController::say(const QString &text)
{
    if (announce) {
        announce(text);
        return;
    }
    // Only the program's own words: command titles and positions.
    if (QAccessible::isActive())
        qCInfo(lcEditor).noquote() << "announce:" << text;
}
