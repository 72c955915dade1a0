/*
 * Turns key presses into changes of the shared selection: handleKeyPress picks the action, and the
 * bool each step returns says whether the key was used, so that keyPressEvent can pass on the
 * rest.
 */
#include "library/list/LibraryListView.h"

#include "library/list/LibraryKeys.h"
#include "model/library/LibraryListSelection.h"
#include "model/library/LibrarySelection.h"

#include <QtGui/QKeyEvent>

void LibraryListView::keyPressEvent(QKeyEvent *event)
{
    // Repeats of a held key and keys the list has no use for go on to the window.
    if (event->isAutoRepeat() || !handleKeyPress(*event))
        event->ignore();
}

bool LibraryListView::isSelectAll(const QKeyEvent &event) const
{
    return LibraryKeys::isSelectAll(event);
}

bool LibraryListView::handleKeyPress(const QKeyEvent &event)
{
    if (isSelectAll(event)) {
        // No state comes back when there is nothing to select, and the key then counts as unused.
        const auto all = LibraryListSelection::all(displayedIDs());
        if (all)
            m_selection.setState(*all);
        return bool(all);
    }
    const bool extend = event.modifiers().testFlag(Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Up:
        return moveSelection(-1, extend);
    case Qt::Key_Down:
        return moveSelection(+1, extend);
    case Qt::Key_Escape:
        return handleExitCommand();
    default:
        return false;
    }
}

bool LibraryListView::moveSelection(int delta, bool extend)
{
    const auto move =
        LibraryListSelection::moved(m_selection.state(), displayedIDs(), delta, extend);
    if (!move)
        return false;
    m_selection.setState(move->state);
    // The target serves directly as a row index because displayedIDs() keeps the order of m_items.
    scrollIntoView(move->targetIndex);
    return true;
}

bool LibraryListView::handleExitCommand()
{
    // Escape leaves select mode first and counts as used there even without a callback; outside
    // it, it clears the selection, and with nothing selected it goes on to the window.
    if (m_selectMode) {
        if (m_actions.onExitSelectMode)
            m_actions.onExitSelectMode();
        return true;
    }
    if (m_selection.selection().isEmpty())
        return false;
    m_selection.setState({});
    return true;
}
