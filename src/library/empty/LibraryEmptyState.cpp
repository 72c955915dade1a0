/*
 * Shows one centred message for an empty section or search, rebuilt from the last inputs it was
 * given. The constructor creates the widgets once and setInputs then fills them, taking the
 * wording from LibraryEmptyStateTexts and the look from LibraryEmptyStateLook. The header is drawn
 * separately by renderHeader, because it must be redone both for new inputs and for a new palette.
 * A palette change therefore needs no call from the owner: it reuses the stored inputs.
 */
#include "library/empty/LibraryEmptyState.h"

#include "library/empty/LibraryEmptyStateLook.h"
#include "library/empty/LibraryEmptyStateTexts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace LibraryEmptyStateLook;

LibraryEmptyState::LibraryEmptyState(QWidget *parent) : QWidget(parent)
{
    // Takes the keys when shown, so typing does not fall through to the search field.
    setFocusPolicy(Qt::StrongFocus);
    QVBoxLayout *column = centredColumn(*this);
    m_header = new QLabel;
    m_header->setObjectName(QStringLiteral("emptyStateHeader"));
    m_header->setAlignment(Qt::AlignCenter);
    m_message = textLabel({}, 14, true, secondaryColor(palette()));
    m_message->setObjectName(QStringLiteral("emptyStateMessage"));
    m_hint = textLabel({}, 12, false, tertiaryColor(palette()));
    m_hint->setObjectName(QStringLiteral("emptyStateHint"));
    m_newNote = new QPushButton(SymbolRegistry::icon(u"plus", secondaryColor(palette()), 13),
                                tr("New Note"));
    m_newNote->setObjectName(QStringLiteral("emptyStateNewNote"));
    QFont buttonFont = m_newNote->font();
    buttonFont.setPointSizeF(13);
    buttonFont.setWeight(QFont::Medium);
    m_newNote->setFont(buttonFont);
    m_newNote->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 4px; }"));
    // Reads the action at click time, so this one connection follows whatever setInputs stored
    // last.
    connect(m_newNote, &QPushButton::clicked, this, [this] {
        if (m_inputs.newNoteAction)
            m_inputs.newNoteAction();
    });
    // The rows go between the column's two stretches: header 1, message 2, hint 3, spacing 4,
    // button 5. The spacing is a layout item too and takes an index.
    int row = 1;
    column->insertWidget(row++, m_header, 0, Qt::AlignHCenter);
    column->insertWidget(row++, m_message);
    column->insertWidget(row++, m_hint);
    column->insertSpacing(row++, 8);
    column->insertWidget(row, m_newNote, 0, Qt::AlignHCenter);
    // Needs the widgets above to exist; with no action in the default inputs, the button starts
    // hidden.
    setInputs({});
}

void LibraryEmptyState::setInputs(Inputs inputs)
{
    // Stored first, since renderHeader reads the inputs from the member.
    m_inputs = std::move(inputs);
    const LibraryEmptyStateTexts texts =
        LibraryEmptyStateTexts::forSection(m_inputs.section, m_inputs.isSearching);
    m_message->setText(texts.message);
    m_hint->setText(texts.hint.value_or(QString()));
    m_hint->setVisible(texts.hint.has_value());
    m_newNote->setVisible(bool(m_inputs.newNoteAction));
    renderHeader();
    // Screen readers get message and hint as one phrase, such as "No notes found. Try a different
    // search."
    setAccessibleName(texts.hint ? texts.message + u' ' + *texts.hint : texts.message);
}

void LibraryEmptyState::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    setTextColor(*m_message, secondaryColor(palette()));
    setTextColor(*m_hint, tertiaryColor(palette()));
    renderHeader();
}

void LibraryEmptyState::renderHeader()
{
    // A search outranks the section's emoji and, further down, its accent, so results look the
    // same whichever section is searched. Setting text on a QLabel replaces its pixmap and the
    // reverse, so switching between emoji and symbol leaves nothing behind.
    if (m_inputs.emoji && !m_inputs.isSearching) {
        m_shownSymbol.clear();
        m_symbolColor = {};
        QFont font = m_header->font();
        font.setPointSizeF(40);
        m_header->setFont(font);
        m_header->setText(*m_inputs.emoji);
        return;
    }
    m_shownSymbol =
        LibraryEmptyStateTexts::forSection(m_inputs.section, m_inputs.isSearching).symbolName;
    m_symbolColor =
        m_inputs.accent && !m_inputs.isSearching ? *m_inputs.accent : secondaryColor(palette());
    showSymbol(*m_header, m_shownSymbol, 36, m_symbolColor);
}
