/*
 * Searches the note's document and shows the result in a strip laid over the bottom of the scroll
 * view. m_matches holds the hits in document order and m_current an index into it; refreshMatches
 * rebuilds both, and the highlights and the counter follow from them. Typing refreshes and then
 * selects a match, stepping only moves the index, and edits to the document refresh without moving
 * the selection. The text is held through a QPointer, so it is checked before use.
 */
#include "editor/NoteFindBar.h"

#include "editor/FindBarTheme.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

namespace {

// Pixels kept free between a revealed match and the top edge of the bar.
constexpr int findBarRevealMargin = 8;

QToolButton *findBarArrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setAccessibleName(name);
    button->setToolTip(name);
    // Without focus of its own, a clicked arrow leaves the keyboard in the search field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

NoteFindBar *NoteFindBar::of(const MirvoTextView &text)
{
    QScrollArea *area = text.enclosingScrollArea();
    // The bar is a direct child of the scroll area, so the search stops there and does not pick up
    // a bar nested deeper in the content.
    return area ? area->findChild<NoteFindBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool NoteFindBar::contains(const QWidget &widget)
{
    // The walk starts at the widget itself, so the bar counts as well as its field and buttons.
    for (const QWidget *part = &widget; part; part = part->parentWidget()) {
        if (qobject_cast<const NoteFindBar *>(part))
            return true;
    }
    return false;
}

NoteFindBar *NoteFindBar::open(MirvoTextView &text)
{
    NoteFindBar *bar = of(text);
    if (!bar) {
        QScrollArea *area = text.enclosingScrollArea();
        if (!area)
            return nullptr;
        // The scroll area becomes the parent and so owns the bar; later calls find it again
        // through of().
        bar = new NoteFindBar(text, *area);
    }
    if (!bar->isVisible()) {
        bar->placeInScrollView();
        bar->show();
        bar->raise();
        // dismiss clears the matches but keeps the field's text, so a reopened bar has to search
        // again for its old query.
        if (!bar->m_field->text().isEmpty()) {
            bar->refreshMatches(text.selectedRange().location);
            bar->selectCurrentMatch();
        }
    }
    bar->m_field->setFocus(Qt::ShortcutFocusReason);
    bar->m_field->selectAll();
    return bar;
}

NoteFindBar::NoteFindBar(MirvoTextView &text, QScrollArea &scrollView)
    : QWidget(&scrollView), m_text(&text), m_scrollView(scrollView), m_field(new QLineEdit(this)),
      m_count(new QLabel(this)),
      m_previous(findBarArrowButton(Qt::LeftArrow, tr("Previous"), this)),
      m_next(findBarArrowButton(Qt::RightArrow, tr("Next"), this)),
      m_done(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("note-find-bar"));
    m_field->setPlaceholderText(tr("Find"));
    m_field->setAccessibleName(tr("Find in Note"));
    m_field->setClearButtonEnabled(true);
    m_done->setFocusPolicy(Qt::NoFocus);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_done);
    applyColors();
    // A child that was not hidden explicitly would appear together with the scroll view when that
    // is first shown.
    hide();

    connect(m_field, &QLineEdit::textChanged, this, [this] {
        // The search starts from the selection, which is the current match while the user types:
        // extending "no" to "not" stays on the match at 12 if it still fits.
        refreshMatches(m_text ? m_text->selectedRange().location : 0);
        selectCurrentMatch();
    });
    connect(m_previous, &QToolButton::clicked, this, &NoteFindBar::findPrevious);
    connect(m_next, &QToolButton::clicked, this, &NoteFindBar::findNext);
    connect(m_done, &QPushButton::clicked, this, &NoteFindBar::dismiss);
    // Edits move the matches; the selection stays the user's.
    connect(text.document(), &QTextDocument::contentsChanged, this, [this] {
        if (!isVisible() || m_field->text().isEmpty())
            return;
        // The old location is read before refreshMatches clears the list. With the current match
        // at 40, three characters typed further up move it to 43, which is still the first one at
        // or after 40.
        refreshMatches(m_current ? m_matches.at(*m_current).location : 0);
    });
    // One filter serves two objects: the field for its keys and the scroll view for its resizes.
    m_field->installEventFilter(this);
    scrollView.installEventFilter(this);
    connect(&text, &MirvoTextView::findBarThemeChanged, this, &NoteFindBar::applyColors);
}

void NoteFindBar::applyColors()
{
    // The bar takes the note's text and paper, not the desktop's look.
    if (!m_text)
        return;
    const FindBarTheme theme = m_text->textColours().findBarTheme();
    QPalette colors = palette();
    colors.setColor(QPalette::Window, theme.barFill.toQColor());
    colors.setColor(QPalette::Base, theme.fieldFill.toQColor());
    colors.setColor(QPalette::Text, theme.fieldText.toQColor());
    colors.setColor(QPalette::Button, theme.buttonFill.toQColor());
    colors.setColor(QPalette::ButtonText, theme.accent.toQColor());
    colors.setColor(QPalette::WindowText, theme.labelText.toQColor());
    setPalette(colors);
    // A plain child widget does not paint its Window colour by itself, and the note would show
    // through the bar.
    setAutoFillBackground(true);
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { border: %1px solid %2; border-radius: %3px; padding: 0 6px; }")
            .arg(FindBarTheme::fieldBorderWidth)
            .arg(theme.fieldBorder.toQColor().name(QColor::HexArgb))
            .arg(FindBarTheme::fieldCornerRadius));
    m_matchHighlight = QColor(255, 214, 0, 110);
}

void NoteFindBar::placeInScrollView()
{
    // The bar takes the full width and its preferred height: at 32 high in a view of 600, its top
    // lies at 568.
    const int height = sizeHint().height();
    setGeometry(0, m_scrollView.height() - height, m_scrollView.width(), height);
}

void NoteFindBar::findNext()
{
    step(1);
}

void NoteFindBar::findPrevious()
{
    step(-1);
}

void NoteFindBar::step(int direction)
{
    if (m_matches.isEmpty())
        return;
    const qsizetype count = m_matches.size();
    // The count is added before the remainder because % keeps the sign in C++: from index 0 of 5,
    // one step back gives (0 - 1 + 5) % 5 = 4. With no current match, a forward step starts at the
    // first and a backward step at the last.
    m_current =
        m_current ? (*m_current + direction + count) % count : (direction > 0 ? 0 : count - 1);
    selectCurrentMatch();
    updateCount();
}

void NoteFindBar::dismiss()
{
    hide();
    // The index is dropped together with the list it points into, so no later call can use it on
    // an empty list.
    m_matches.clear();
    m_current.reset();
    if (!m_text)
        return;
    m_text->setExtraSelections({});
    m_text->setFocus(Qt::OtherFocusReason);
}

void NoteFindBar::refreshMatches(qsizetype from)
{
    m_matches.clear();
    m_current.reset();
    const QString query = m_field->text();
    if (m_text && !query.isEmpty()) {
        // Without FindCaseSensitively the document matches regardless of letter case.
        QTextDocument *document = m_text->document();
        QTextCursor found = document->find(query, 0);
        while (!found.isNull()) {
            m_matches.append(
                {found.selectionStart(), found.selectionEnd() - found.selectionStart()});
            // Hits arrive in document order, so the first one that qualifies is kept. With from at
            // 20 and matches at 5, 18 and 31 the index becomes 2; with from at 40 none qualifies
            // and the check after the loop wraps to 0.
            if (!m_current && found.selectionStart() >= from)
                m_current = m_matches.size() - 1;
            // The search goes on after the end of the previous hit, so matches do not overlap:
            // "aa" in "aaaa" is found at 0 and 2.
            found = document->find(query, found);
        }
        if (!m_current && !m_matches.isEmpty())
            m_current = 0;
    }
    // Reached for an empty query too, where the empty list removes the old highlights and the
    // counter is cleared.
    highlightMatches();
    updateCount();
}

void NoteFindBar::selectCurrentMatch()
{
    if (!m_text || !m_current)
        return;
    const TextRange match = m_matches.at(*m_current);
    m_text->setSelectedRange(match);
    QTextCursor cursor = m_text->textCursor();
    const QRect shown = m_text->cursorRect(cursor);
    // cursorRect answers in viewport coordinates, so its centre is mapped to the text widget
    // first. The margin is counted from that centre: a caret 20 high and a bar 32 high give 10 +
    // 32 + 8 = 50.
    const QPoint centre = m_text->viewport()->mapTo(m_text, shown.center());
    // The bar lies over the bottom of the view: a match must land above it.
    m_scrollView.ensureVisible(centre.x(), centre.y(), 0,
                               shown.height() / 2 + height() + findBarRevealMargin);
}

void NoteFindBar::highlightMatches()
{
    if (!m_text)
        return;
    QList<QTextEdit::ExtraSelection> highlights;
    // Above the limit the list stays empty, and setting it still takes away the highlights of an
    // earlier search.
    if (m_matches.size() <= maximumHighlightedMatches) {
        for (const TextRange &match : std::as_const(m_matches)) {
            QTextEdit::ExtraSelection highlight;
            highlight.cursor = QTextCursor(m_text->document());
            highlight.cursor.setPosition(int(match.location));
            // The first setPosition puts down the anchor and this one extends the selection to the
            // end of the match.
            highlight.cursor.setPosition(int(match.end()), QTextCursor::KeepAnchor);
            highlight.format.setBackground(m_matchHighlight);
            highlights.append(highlight);
        }
    }
    m_text->setExtraSelections(highlights);
}

// Relies on m_current being set whenever there are matches, which refreshMatches ensures and step
// keeps. The index counts from zero, so index 2 of 7 matches reads "3 of 7".
void NoteFindBar::updateCount()
{
    if (m_field->text().isEmpty())
        m_count->clear();
    else if (m_matches.isEmpty())
        m_count->setText(tr("Not found"));
    else
        m_count->setText(tr("%1 of %2").arg(*m_current + 1).arg(m_matches.size()));
    m_previous->setEnabled(!m_matches.isEmpty());
    m_next->setEnabled(!m_matches.isEmpty());
}

bool NoteFindBar::eventFilter(QObject *watched, QEvent *event)
{
    // No layout manages the bar inside the scroll view, so it has to be placed again on each
    // resize.
    if (watched == &m_scrollView && event->type() == QEvent::Resize) {
        placeInScrollView();
    } else if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            step(key->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
            // The key ends here, so the line edit does not handle Return as well.
            return true;
        }
        // The desktop's own find keys (F3, Ctrl+G and their Shift forms) step as well.
        if (key->matches(QKeySequence::FindNext) || key->matches(QKeySequence::FindPrevious)) {
            step(key->matches(QKeySequence::FindNext) ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NoteFindBar::keyPressEvent(QKeyEvent *event)
{
    // The line edit leaves Escape unused, and Qt passes an ignored key event on to the parent, so
    // this also works while the field has the focus.
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}
