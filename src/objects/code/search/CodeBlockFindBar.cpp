/*
 * Keeps a match list and a current index in step with two texts that can change, the query and the
 * editor's document. Both changes go through findMatches(); typing then picks the first match from
 * the caret on, while an edit tries to hold the current index. Only stepping and an opener's
 * request set the editor's selection, so typing a query leaves the caret alone. The editor is held
 * by a guarded pointer, because it may be destroyed before the bar. selectSearchHit() searches an
 * editor without needing a bar.
 */
#include "objects/code/search/CodeBlockFindBar.h"

#include "objects/code/CodeTextBridgeCoordinator.h"

#include <QtGui/QAction>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace {

std::optional<qsizetype> preferredIndex(const QList<TextRange> &matches,
                                        std::optional<TextRange> near)
{
    QList<QPair<qsizetype, qsizetype>> pairs;
    pairs.reserve(matches.size());
    for (const TextRange &m : matches)
        pairs.append({m.location, m.length});
    return preferredMatchIndex(
        pairs, near ? std::optional(qMakePair(near->location, near->length)) : std::nullopt);
}

// Match offsets serve directly as cursor positions, because toPlainText() gives one character for
// each document position. The anchor goes to the start of the match and the caret to its end.
void select(QTextEdit &editor, const TextRange &range)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

// selectionStart() and selectionEnd() come in text order, so a match selected backwards counts as
// well.
bool selectionEquals(const QTextEdit &editor, const TextRange &range)
{
    const QTextCursor cursor = editor.textCursor();
    return cursor.selectionStart() == range.location && cursor.selectionEnd() == range.end();
}

QToolButton *stepButton(const QString &glyph, const QString &label, const QString &help,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(glyph);
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    button->setAccessibleName(label);
    button->setToolTip(help);
    return button;
}

} // namespace

CodeBlockFindBar::CodeBlockFindBar(QTextEdit &editor, bool textBlock, QWidget *parent)
    : QWidget(parent)
    , m_editor(&editor)
    , m_field(new QLineEdit(this))
    , m_counter(new QLabel(this))
    , m_previous(stepButton(QStringLiteral("\u02c4"), tr("Previous Match"),
                            tr("Previous match (Ctrl+Shift+G)"), this))
    , m_next(stepButton(QStringLiteral("\u02c5"), tr("Next Match"), tr("Next match (Ctrl+G)"),
                        this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(11, 0, 10, 0);
    layout->setSpacing(6);
    m_field->setFrame(false);
    m_field->setPlaceholderText(tr("Find"));
    m_field->setAccessibleName(textBlock ? tr("Find in Text") : tr("Find in Code"));
    m_field->setAccessibleDescription(tr("Searches within this block"));
    m_field->installEventFilter(this);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_counter);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    setFixedHeight(36);

    connect(m_field, &QLineEdit::textChanged, this, &CodeBlockFindBar::searchTextDidChange);
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (!m_matches.isEmpty())
            stepMatch(true);
    });
    connect(m_previous, &QAbstractButton::clicked, this, [this] { stepMatch(false); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { stepMatch(true); });
    // This signal also comes for pure formatting changes; the text comparison in findMatches()
    // then keeps the existing search object.
    connect(editor.document(), &QTextDocument::contentsChanged, this,
            &CodeBlockFindBar::draftDidChange);
    editor.installEventFilter(this);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), [this] { stepMatch(true); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), [this] { stepMatch(false); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { m_field->setFocus(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { useSelectionForFind(); });
    showCounter();
}

void CodeBlockFindBar::addShortcut(const QKeySequence &keys, const std::function<void()> &action)
{
    // A Qt::WidgetShortcut fires only while its own widget has the focus, so the field and the
    // editor each get an action of their own.
    for (QWidget *target : {static_cast<QWidget *>(m_field), static_cast<QWidget *>(m_editor)}) {
        auto *shortcut = new QAction(target);
        shortcut->setShortcut(keys);
        shortcut->setShortcutContext(Qt::WidgetShortcut);
        // The bar is the connection's context: an action left on the editor after the bar is gone
        // calls nothing.
        connect(shortcut, &QAction::triggered, this, action);
        target->addAction(shortcut);
    }
}

QString CodeBlockFindBar::counterText() const
{
    return m_counter->text();
}

QList<TextRange> CodeBlockFindBar::findMatches()
{
    if (!m_editor)
        return {};
    const QString text = m_editor->toPlainText();
    // The search object is built from the whole text, so it is replaced only when the text
    // differs; typing in the field reuses it.
    if (text != m_search.text())
        m_search = CodeTextSearch(text);
    return m_search.findAll(m_field->text());
}

void CodeBlockFindBar::searchTextDidChange()
{
    m_matches = findMatches();
    m_current = -1;
    if (!m_matches.isEmpty()) {
        const qsizetype caret = m_editor ? m_editor->textCursor().selectionStart() : 0;
        // Starts from the caret and wraps to the first match. With matches at 5, 20 and 40, a
        // caret at 12 makes the second one current and the counter reads 2/3; a caret at 50 gives
        // 1/3.
        const auto after = std::find_if(m_matches.cbegin(), m_matches.cend(),
                                        [caret](const TextRange &m) { return m.location >= caret; });
        m_current = after == m_matches.cend() ? 0 : std::distance(m_matches.cbegin(), after);
    }
    showCounter();
}

void CodeBlockFindBar::draftDidChange()
{
    // The old index is the fallback, and the selection is left alone because the user is typing in
    // the text.
    refreshMatches(m_matches.isEmpty() ? -1 : m_current, std::nullopt, false);
}

void CodeBlockFindBar::refreshMatches(qsizetype preferred, std::optional<TextRange> near,
                                      bool select)
{
    m_matches = findMatches();
    if (m_matches.isEmpty()) {
        m_current = -1;
    } else {
        // A result from preferredIndex() goes before the fallback index. Clamping covers a list
        // that shrank or was empty before: index 4 with 3 matches left becomes 2, and -1 becomes
        // 0.
        const qsizetype index = preferredIndex(m_matches, near).value_or(preferred);
        m_current = std::clamp<qsizetype>(index, 0, m_matches.size() - 1);
        if (select)
            selectCurrent();
    }
    showCounter();
}

void CodeBlockFindBar::stepMatch(bool forward)
{
    const qsizetype count = m_matches.size();
    if (count == 0)
        return;
    qsizetype index = m_current;
    // Moves on only when the current match is already selected; otherwise the step just selects
    // it, also after the user has moved the caret away. Adding count before the modulo keeps a
    // step back from going negative: from 0 of 5 it lands on 4.
    if (index < 0 || index >= count)
        index = forward ? 0 : count - 1;
    else if (m_editor && selectionEquals(*m_editor, m_matches.at(index)))
        index = forward ? (index + 1) % count : (index - 1 + count) % count;
    m_current = index;
    selectCurrent();
    showCounter();
}

void CodeBlockFindBar::useSelectionForFind()
{
    if (!m_editor)
        return;
    const QString selected = m_editor->textCursor().selectedText();
    // selectedText() marks a paragraph break with U+2029 rather than a newline, so the pattern
    // must list the Unicode separators too.
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{0b}\\x{0c}\\x{85}\\x{2028}\\x{2029}]"));
    if (selected.isEmpty() || selected.contains(lineBreak))
        return;
    // Changing the field runs searchTextDidChange(), which looks from the start of the selection,
    // so the selected occurrence becomes current if the search finds it there.
    m_field->setText(selected);
}

void CodeBlockFindBar::applySearchRequest(const QString &query, std::optional<TextRange> near)
{
    if (query.isEmpty())
        return;
    m_field->setText(query);
    m_field->setFocus();
    // Runs after setText() so that the requested range overrides the caret-based choice. It is
    // also needed when the field already held this query, since textChanged is then not emitted.
    refreshMatches(0, near, true);
}

void CodeBlockFindBar::selectCurrent()
{
    if (m_editor && m_current >= 0 && m_current < m_matches.size())
        select(*m_editor, m_matches.at(m_current));
}

void CodeBlockFindBar::showCounter()
{
    // The index counts from 0 and the display from 1. Without matches, a blank query shows the
    // shortcut hint and any other query shows 0.
    const bool any = !m_matches.isEmpty();
    if (any)
        m_counter->setText(QStringLiteral("%1/%2").arg(m_current + 1).arg(m_matches.size()));
    else
        m_counter->setText(m_field->text().trimmed().isEmpty() ? tr("Ctrl+F")
                                                               : QStringLiteral("0"));
    m_previous->setVisible(any);
    m_next->setVisible(any);
}

bool CodeBlockFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (watched == m_field) {
            m_field->clear();
            if (m_editor)
                m_editor->setFocus();
            // Consuming the key keeps this Escape from travelling on to the widgets around the
            // bar.
            return true;
        }
        if (watched == m_editor) {
            Q_EMIT cancelRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool selectSearchHit(QTextEdit &editor, const QString &query, std::optional<TextRange> near)
{
    const QList<TextRange> hits = CodeTextSearch(editor.toPlainText()).findAll(query);
    if (hits.isEmpty())
        return false;
    // The list is not empty here, so index 0 is a valid fallback when preferredIndex() gives none.
    select(editor, hits.at(preferredIndex(hits, near).value_or(0)));
    return true;
}
