#include "library/window/LibraryWindow.h"

#include "library/list/LibraryKeys.h"
#include "library/view/LibraryView.h"
#include "model/library/LibrarySelection.h"
#include "windows/services/KeywordServices.h"
#include "windows/services/LibraryServices.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtGui/QUndoStack>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>

void LibraryWindow::installKeys()
{
    LibraryView *view = m_view.get();
    const auto contentKey = [this](const QKeySequence &keys, auto handler) {
        auto *shortcut = new QShortcut(keys, m_body);
        // Only while the panes hold the keyboard: the sidebar and the search keep theirs.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
        return shortcut;
    };
    const auto open = [view] {
        view->handleOpenKey();
    };
    for (const QKeyCombination key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        m_openKeys.append(contentKey(QKeySequence(key), open));
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        m_deleteKeys.append(contentKey(QKeySequence(key), [view] {
            view->handleDeleteKey(LibraryView::DeleteModifier::none);
        }));
        // Ctrl, the Command of other desktops, deletes without asking.
        m_deleteKeys.append(contentKey(QKeySequence(Qt::ControlModifier | key), [view] {
            view->handleDeleteKey(LibraryView::DeleteModifier::command);
        }));
    }
    m_escapeKey = contentKey(QKeySequence(Qt::Key_Escape), [view] { view->handleEscapeKey(); });

    // Ctrl+Z takes back the window's own steps while the window has the keys; a text field
    // keeps its own undo. Redo stays with the menu bar's. A keyword removed from every note
    // comes back first, since the window's own history never held that step.
    const QKeySequence undoKey(Qt::ControlModifier | Qt::Key_Z);
    m_undo = new QUndoStack(this);
    m_undoAction = m_undo->createUndoAction(this);
    m_undoAction->setShortcut(undoKey);
    m_undoAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_undoAction);
    if (KeywordServices *keywords = m_services.libraryKeywordServices()) {
        m_keywordUndo = new QAction(tr("Undo Remove Keyword"), this);
        m_keywordUndo->setShortcut(undoKey);
        m_keywordUndo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(m_keywordUndo);
        connect(m_keywordUndo, &QAction::triggered, this,
                [keywords] { keywords->undoKeywordRemoval(); });
        connect(&keywords->keywordChanges(), &KeywordServicesChanges::removalUndoChanged, this,
                &LibraryWindow::syncKeyShortcuts);
    }

    connect(qApp, &QApplication::focusChanged, this, &LibraryWindow::syncKeyShortcuts);
    connect(m_selection, &LibrarySelection::changed, this, &LibraryWindow::syncKeyShortcuts);
    connect(view, &LibraryView::changed, this, &LibraryWindow::syncKeyShortcuts);
    syncKeyShortcuts();
}

void LibraryWindow::syncKeyShortcuts()
{
    const bool editing = LibraryKeys::isTextEditor(QApplication::focusWidget());
    const bool selected = !m_selection->selection().isEmpty();
    for (QShortcut *key : std::as_const(m_openKeys))
        key->setEnabled(!editing && selected);
    for (QShortcut *key : std::as_const(m_deleteKeys))
        key->setEnabled(!editing);
    m_escapeKey->setEnabled(!editing && (selected || m_view->state().selectMode));
    // One of the two holds Ctrl+Z at a time: two would make the key ambiguous.
    const KeywordServices *keywords = m_services.libraryKeywordServices();
    const bool keywordFirst =
        m_keywordUndo && keywords && !editing && keywords->canUndoKeywordRemoval();
    if (m_keywordUndo)
        m_keywordUndo->setEnabled(keywordFirst);
    m_undoAction->setShortcut(keywordFirst ? QKeySequence()
                                           : QKeySequence(Qt::ControlModifier | Qt::Key_Z));
}
