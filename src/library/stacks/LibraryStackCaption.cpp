/*
 * Adds the rename field and the count line to a stack card and keeps them in step with the pane's
 * state. A catalogue change refreshes the count, and an editing change swaps the title for the
 * field or back. An event filter on the card turns a left release on the title's text into a
 * rename or a selection before the card can treat it as a click.
 */
#include "library/stacks/LibraryStackCaption.h"

#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStackRenameField.h"
#include "library/stacks/LibraryStacksPaneState.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

LibraryStackCaption::LibraryStackCaption(LibraryStacksPaneState &state, LibraryStackCard &card)
    : QObject(&card), m_state(state), m_card(card)
{
    // Found by object name, so the name must match the one the card sets. Without such a label the
    // field goes last, and title clicks are not handled.
    m_title = card.findChild<QLabel *>(QStringLiteral("stackCardTitle"));
    m_renameField = new LibraryStackRenameField(state, card.entry().id);
    m_renameField->setFont(Fonts::system(13, QFont::DemiBold));
    QVBoxLayout *rows = card.rows();
    rows->insertWidget(m_title ? rows->indexOf(m_title) + 1 : rows->count(), m_renameField);
    m_countLine = new QLabel;
    m_countLine->setObjectName(QStringLiteral("stackCardCountLine"));
    m_countLine->setFont(Fonts::system(10));
    m_countLine->setForegroundRole(QPalette::PlaceholderText);
    m_countLine->setAlignment(Qt::AlignCenter);
    // The mouse passes through the label to the card, which is the object this filter watches.
    m_countLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    rows->addWidget(m_countLine);
    card.installEventFilter(this);

    // After the grid's own handler, which hands the card its new record.
    connect(&state, &LibraryStacksPaneState::catalogueChanged, this, &LibraryStackCaption::render);
    connect(&state, &LibraryStacksPaneState::editingChanged, this,
            &LibraryStackCaption::renderEditing);
    render();
    renderEditing();
}

void LibraryStackCaption::render()
{
    m_countLine->setText(m_state.countLine(m_card.entry()));
}

void LibraryStackCaption::renderEditing()
{
    // Runs for each caption on every editing change, so a stack that is no longer renamed gets its
    // title back through end().
    const bool editing = m_state.editing() == m_card.entry().id;
    if (m_title)
        m_title->setVisible(!editing);
    if (editing)
        m_renameField->begin();
    else
        m_renameField->end();
}

bool LibraryStackCaption::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the title (not on the field) renames; the card handles every other click.
    if (watched == &m_card && event->type() == QEvent::MouseButtonRelease && m_title &&
        m_title->isVisible()) {
        auto *release = static_cast<QMouseEvent *>(event);
        const QPoint at = release->position().toPoint();
        // The title's text, centred in its row: the row's empty ends are the card's.
        const QRect row = m_title->geometry();
        const int textWidth =
            std::min(m_title->fontMetrics().horizontalAdvance(m_title->text()), row.width());
        // Both the release and this rectangle are in card coordinates. For a row at x 10, 180
        // wide, with 60 of text, the centre is 99 and the text spans 69 to 128.
        const QRect text(row.center().x() - textWidth / 2, row.top(), textWidth, row.height());
        if (release->button() == Qt::LeftButton && text.contains(at)) {
            if (release->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
                m_state.selectStack(m_card.entry().id);
            else
                m_state.beginRename(m_card.entry());
            // Stops the release here, so the card emits no clicked signal for it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
