/*
 * Shows a list of files in the shared preview panel and closes it again on Escape, Space or a left
 * click in another window. present hands the panel the existing files and starts an
 * application-wide event filter; close stops the filter, releases the panel and emits closed.
 * While the panel is visible and owned by this controller, another present only reloads it.
 */
#include "objects/preview/GridQuickLookController.h"

#include "model/values/AssignIfChanged.h"
#include "objects/preview/PreviewPanel.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

namespace {

constexpr Qt::KeyboardModifiers gridQuickLookHeldKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

// Created on first use and never deleted, so it is not torn down with the static objects at exit.
GridQuickLookController &GridQuickLookController::shared()
{
    static GridQuickLookController *controller = new GridQuickLookController;
    return *controller;
}

void GridQuickLookController::present(const QStringList &files, int startIndex)
{
    QStringList existing;
    for (const QString &file : files)
        if (QFileInfo(file).isFile())
            existing.append(file);
    if (existing.isEmpty())
        return;
    m_files = existing;
    // The start index refers to the unfiltered list and has to be carried over. With files a, b, c
    // where b is missing, index 2 becomes 1. If the start file itself is missing, indexOf gives -1
    // and the first file is shown.
    m_currentIndex = startIndex >= 0 && startIndex < files.size()
                         ? std::max(0, int(existing.indexOf(files[startIndex])))
                         : 0;

    PreviewPanel &panel = PreviewPanel::shared();
    if (isFeedingPanel()) {
        panel.reload(m_files, m_currentIndex);
        return;
    }
    // Read before the panel is shown, since the panel may become the active window itself.
    m_sourceWindow = QApplication::activeWindow();
    panel.present(m_files, m_currentIndex, this, [this] { close(); });
    watch(true);
}

void GridQuickLookController::close()
{
    // Read before the list is cleared, so closing with nothing shown emits no signal.
    const bool wasShowing = !m_files.isEmpty();
    watch(false);
    if (PreviewPanel *panel = PreviewPanel::existing(); panel && panel->owner() == this)
        panel->close();
    m_files.clear();
    m_currentIndex = 0;
    m_sourceWindow = nullptr;
    if (wasShowing)
        Q_EMIT closed();
}

bool GridQuickLookController::isShowing(const QString &file) const
{
    if (!isFeedingPanel())
        return false;
    // isFeedingPanel has just confirmed that the panel exists, so the pointer needs no test.
    const int index = PreviewPanel::existing()->currentIndex();
    return index >= 0 && index < m_files.size() && m_files[index] == file;
}

bool GridQuickLookController::isFeedingPanel() const
{
    const PreviewPanel *panel = PreviewPanel::existing();
    return panel && panel->isVisible() && panel->owner() == this;
}

// Clicks in the panel or in the window it was opened from leave it open. With no source window
// known, a click in any window but the panel closes it.
bool GridQuickLookController::closesOnClickIn(const QWidget *window) const
{
    const PreviewPanel *panel = PreviewPanel::existing();
    if (window && window == panel)
        return false;
    return !m_sourceWindow || window != m_sourceWindow;
}

void GridQuickLookController::watch(bool on)
{
    // Acts only on a change, so repeated calls do not install or remove the filter twice.
    if (!assignIfChanged(m_watching, on))
        return;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool GridQuickLookController::eventFilter(QObject *watched, QEvent *event)
{
    if (!isFeedingPanel())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        // A press is delivered to the widget under it first; its window decides.
        if (!widget || press->button() != Qt::LeftButton || !closesOnClickIn(widget->window()))
            return false;
        close();
        // The press is consumed: it closes the panel and does nothing in the window it landed on.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Combinations such as Shift+Space pass through to their receiver.
        if (key->modifiers() & gridQuickLookHeldKeys)
            return false;
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Space)
            return false;
        close();
        return true;
    }
    return false;
}
