/*
 * Runs the inline rename of one stack on top of the pane's state, which owns the draft and says
 * which stack is being edited. begin() loads the draft, typing writes it back, and Return, Escape
 * or a lasting loss of focus passes the outcome to the state. end() just takes the field away.
 */
#include "library/stacks/LibraryStackRenameField.h"

#include "library/stacks/LibraryStacksPaneState.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>

LibraryStackRenameField::LibraryStackRenameField(LibraryStacksPaneState &state,
                                                 const QUuid &stackID, QWidget *parent)
    : QLineEdit(parent), m_state(state), m_stackID(stackID)
{
    setObjectName(QStringLiteral("stackRenameField"));
    setPlaceholderText(tr("Stack name"));
    setAlignment(Qt::AlignCenter);
    hide();
    // textEdited fires for typing but not for setText(), so loading the draft in begin() does not
    // write it back.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (isRenaming())
            m_state.setDraft(text);
    });
}

bool LibraryStackRenameField::isRenaming() const
{
    return !m_ending && m_state.editing() == m_stackID;
}

void LibraryStackRenameField::begin()
{
    setText(m_state.draft());
    selectAll();
    show();
    setFocus(Qt::OtherFocusReason);
}

void LibraryStackRenameField::end()
{
    // isHidden() asks about the field itself, so it still ends when a parent happens to be out of
    // view.
    if (isHidden())
        return;
    // Read before hide(), which takes the focus away.
    const bool hadFocus = hasFocus();
    // The focus loss of hiding is teardown, not a commit.
    m_ending = true;
    hide();
    m_ending = false;
    if (hadFocus)
        Q_EMIT m_state.gridFocusRequested();
}

void LibraryStackRenameField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isRenaming())
            m_state.commitRename(m_stackID);
        event->accept();
        return;
    case Qt::Key_Escape:
        if (isRenaming())
            m_state.abandonRename();
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void LibraryStackRenameField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A menu or another window taking the keyboard for a while leaves the rename running.
    const bool keyboardLeft =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (keyboardLeft && isRenaming())
        m_state.commitRename(m_stackID);
}
