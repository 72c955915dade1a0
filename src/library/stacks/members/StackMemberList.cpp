/*
 * Keeps one row widget for each distinct member note and turns key, focus and hover events into
 * calls on the pane's state. setEntry brings the rows into line with a record and rereads their
 * notes. Selection, hover and drop marks live in the state instead, so a change there comes back
 * as memberStateChanged and only repaints the rows.
 */
#include "library/stacks/members/StackMemberList.h"

#include "library/list/LibraryScrollGuard.h"
#include "library/stacks/LibraryStacksPaneState.h"
#include "library/stacks/members/StackMemberRow.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QVBoxLayout>

StackMemberList::StackMemberList(LibraryStacksPaneState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("stackMemberList"));
    setFocusPolicy(Qt::StrongFocus);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays the last item, since rows are inserted at indices before it; it takes the
    // spare height and keeps a short list at the top.
    m_layout->addStretch();
    connect(&state, &LibraryStacksPaneState::memberStateChanged, this,
            &StackMemberList::repaintRows);
    // A click on a row gives the list the keyboard.
    connect(&state, &LibraryStacksPaneState::memberStateChanged, this, [this] {
        if (m_state.isMemberListFocused() && !hasFocus() && isVisible())
            setFocus(Qt::MouseFocusReason);
    });
    connect(&LibraryScrollGuard::shared(), &LibraryScrollGuard::changed, this,
            [this](bool isScrolling) { m_state.memberScrollingChanged(isScrolling); });
}

void StackMemberList::setEntry(const std::optional<StackPersistenceFile::Entry> &entry)
{
    // A repeated id keeps its first place, so A, B, A becomes A, B. The hash and the layout can
    // hold only one row per note.
    QList<QUuid> order;
    for (const QUuid &noteID : entry ? entry->orderedNoteIDs : QList<QUuid>()) {
        if (!order.contains(noteID))
            order.append(noteID);
    }
    if (order != m_order) {
        for (auto it = m_rows.begin(); it != m_rows.end();) {
            if (order.contains(it.key())) {
                ++it;
                continue;
            }
            // Later: the row may be handling the drop that removed it.
            m_layout->removeWidget(*it);
            (*it)->hide();
            (*it)->deleteLater();
            // erase returns the next iterator, so only the branch that keeps a row advances by
            // itself.
            it = m_rows.erase(it);
        }
        for (qsizetype index = 0; index < order.size(); ++index) {
            // The reference is to the hash's own slot, which starts null for a new id, so
            // assigning the new row through it also stores it.
            StackMemberRow *&row = m_rows[order.at(index)];
            if (!row)
                row = new StackMemberRow(m_state, order.at(index), this);
            // Going front to back, the places before index are already final. From A, B, C to C,
            // A, B, the first step puts C at 0, and the later steps leave A and B where they are.
            m_layout->removeWidget(row);
            m_layout->insertWidget(int(index), row);
            row->show();
        }
        m_order = order;
    }
    for (StackMemberRow *row : std::as_const(m_rows))
        row->refresh();
}

QList<StackMemberRow *> StackMemberList::rows() const
{
    QList<StackMemberRow *> rows;
    // The hash has no order of its own, so display order comes from m_order.
    for (const QUuid &noteID : m_order)
        rows.append(m_rows.value(noteID));
    return rows;
}

void StackMemberList::repaintRows()
{
    for (StackMemberRow *row : std::as_const(m_rows))
        row->update();
}

void StackMemberList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        m_state.moveMemberSelection(StackCardGrid::Move::up);
        return;
    case Qt::Key_Down:
        m_state.moveMemberSelection(StackCardGrid::Move::down);
        return;
    case Qt::Key_Left:
    // Swallowed here: returning without the base class keeps the event from travelling on to the
    // parent.
    case Qt::Key_Right:
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_state.openSelectedMember())
            return;
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void StackMemberList::focusInEvent(QFocusEvent *event)
{
    m_state.setMemberListFocused(true);
    QWidget::focusInEvent(event);
}

void StackMemberList::focusOutEvent(QFocusEvent *event)
{
    m_state.setMemberListFocused(false);
    QWidget::focusOutEvent(event);
}

void StackMemberList::leaveEvent(QEvent *event)
{
    m_state.memberListHoverEnded();
    QWidget::leaveEvent(event);
}

void StackMemberList::showEvent(QShowEvent *event)
{
    LibraryScrollGuard::install();
    QWidget::showEvent(event);
}
