#include "windows/panels/ContextMenuPanel.h"

#include "editor/bridge/NoteUndo.h"
#include "widgets/popovers/OnScreenPlacement.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

ContextMenuPanel::ContextMenuPanel(QWidget *noteWindow)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint)
    , beep([] { QApplication::beep(); })
    , m_note(noteWindow)
{
    setProperty(NoteWindowManager::contextMenuPanelProperty, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    qApp->installEventFilter(this);
}

ContextMenuPanel::~ContextMenuPanel()
{
    qApp->removeEventFilter(this);
    // A panel that goes with its note without being closed has closed all the same.
    reportClosed();
}

void ContextMenuPanel::showAt(const QPoint &globalPosition)
{
    adjustSize();
    move(OnScreenPlacement::keptOnScreenOf(globalPosition, globalPosition, size()));
    show();
    activateWindow();
}

void ContextMenuPanel::reportClosed()
{
    if (!std::exchange(m_reportedClosed, true))
        Q_EMIT closed();
}

void ContextMenuPanel::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        reportClosed();
}

bool ContextMenuPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A press into the note closes the panel and goes on to what it pressed.
    if (event->type() == QEvent::MouseButtonPress && m_note && isVisible() &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_note)
        close();
    return false;
}

bool ContextMenuPanel::event(QEvent *event)
{
    // Claimed before the shortcut system sees it, so the note's own Ctrl+Z stays out of it.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (event->type() == QEvent::KeyPress)
                close();
            event->accept();
            return true;
        }
        if (performUndoKey(*key)) {
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool ContextMenuPanel::performUndoKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::ShiftModifier;
    if (key.key() != Qt::Key_Z || modifiers != Qt::ControlModifier)
        return false;
    // A field keeps its own typing history.
    const QWidget *focused = focusWidget();
    if (qobject_cast<const QLineEdit *>(focused) || qobject_cast<const QAbstractScrollArea *>(focused))
        return false;
    NoteUndo *undo = undoManagerProvider ? undoManagerProvider() : nullptr;
    if (!undo)
        return false;
    if (key.type() == QEvent::ShortcutOverride)
        return true;
    const bool redo = key.modifiers().testFlag(Qt::ShiftModifier);
    if (redo ? undo->canRedo() : undo->canUndo())
        redo ? undo->redo() : undo->undo();
    else if (beep)
        beep();
    return true;
}
