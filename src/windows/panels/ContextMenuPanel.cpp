#include "windows/panels/ContextMenuPanel.h"

#include "editor/bridge/NoteUndo.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/WidgetAccessibility.h"
#include "windows/manager/NoteKeyFocus.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

ContextMenuPanel::ContextMenuPanel(QWidget *noteWindow)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint), beep([] { QApplication::beep(); })
{
    setProperty(NoteKeyFocus::contextMenuPanelProperty, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
}

ContextMenuPanel::~ContextMenuPanel()
{
    // A panel that goes with its note without being closed has closed all the same.
    m_beingDestroyed = true;
    reportClosed();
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

void ContextMenuPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    logRowsLater();
}

void ContextMenuPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A panel that follows its content's height has moved its rows.
    if (isVisible())
        logRowsLater();
}

void ContextMenuPanel::logRowsLater()
{
    if (std::exchange(m_rowLogPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_rowLogPending = false;
        logRows();
    });
}

QString ContextMenuPanel::rowTitle(const QWidget &row)
{
    // Self-drawn buttons (the hold rows, the icon buttons) go by their accessible names.
    if (const auto *button = qobject_cast<const QAbstractButton *>(&row))
        return button->text().isEmpty() ? button->accessibleName() : button->text();
    if (dynamic_cast<const AccessibleActionable *>(&row))
        return row.accessibleName();
    // The sliders (opacity, font size) go by their accessible names too.
    if (qobject_cast<const QAbstractSlider *>(&row))
        return row.accessibleName();
    return {};
}

void ContextMenuPanel::logRows() const
{
    for (const QWidget *row : findChildren<QWidget *>()) {
        const QString title = rowTitle(*row);
        if (title.isEmpty() || !row->isVisible() || RowPlaceLog::isInMotion(*row))
            continue;
        // Rows sit in layouts and scroll areas of their own: placed in the panel, clipped.
        const QRect shown = row->visibleRegion().boundingRect();
        if (!shown.isEmpty())
            RowPlaceLog::log(rowKind, winId(), title,
                             QRect(row->mapTo(this, shown.topLeft()), shown.size()));
    }
}

bool ContextMenuPanel::event(QEvent *event)
{
    // Claimed before the shortcut system sees it, so the note's own Ctrl+Z stays out of it.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (performUndoKey(*key)) {
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            return true;
        }
    }
    // Content that moves its rows without a resize (a page turned) asks for a layout.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        logRowsLater();
    return QWidget::event(event);
}

bool ContextMenuPanel::performUndoKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::ShiftModifier;
    if (key.key() != Qt::Key_Z || modifiers != Qt::ControlModifier)
        return false;
    // A field keeps its own typing history.
    const QWidget *focused = focusWidget();
    if (qobject_cast<const QLineEdit *>(focused) ||
        qobject_cast<const QAbstractScrollArea *>(focused))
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
