#include "library/window/LibraryWindow.h"

#include "library/cards/LibraryCardsView.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryTopBar.h"
#include "library/window/LibraryWindowVisibilityObserver.h"
#include "model/values/Logging.h"
#include "platform/time/Debouncer.h"
#include "platform/time/Scheduler.h"
#include "windows/services/LibraryServices.h"

#include <QtGui/QResizeEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QLayout>

void LibraryWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCardChrome();
    placeConflictBanner();
    // Mapping delivers the size set while hidden: no resize by the user.
    if (!event->oldSize().isValid() || event->oldSize() == event->size())
        return;
    if (!m_gate.didReveal()) {
        schedulePass();
        return;
    }
    // The user drags the frame: the toolbar keeps its layout until the resizes stop.
    if (!m_liveResizing) {
        m_liveResizing = true;
        m_topBar->setLiveResizing(true);
        m_cards->setLiveResizing(true);
    }
    m_liveResizeEnd->poke();
    topBarPass();
}

void LibraryWindow::liveResizeEnded()
{
    m_liveResizing = false;
    m_topBar->setLiveResizing(false);
    m_cards->setLiveResizing(false);
    keepSize();
    m_view->updateToolbarLayout(width());
    topBarPass();
    // Once more when the toolbar has taken the new layout.
    m_services.libraryScheduler().post(this, [this] { topBarPass(); });
}

void LibraryWindow::schedulePass()
{
    // Of several requests in one turn, one pass runs, with what stands then.
    if (m_pendingPass.isPending())
        return;
    m_pendingPass = m_services.libraryScheduler().post(this, [this] { topBarPass(); });
}

void LibraryWindow::topBarPass()
{
    if (!m_liveResizing)
        m_view->updateToolbarLayout(width());
    const LibraryToolbarDensity density = m_view->state().toolbarLayout.density;
    if (!m_gate.didReveal()) {
        // The top bar sizes the toolbar first, then the controls are placed inside it.
        layOutHiddenTree();
        m_topBar->layOutTopBar(density);
        layOutHiddenTree();
    }
    if (!m_passedOnce) {
        m_passedOnce = true;
        // The gate logs what was still missing.
        m_fallbackReveal = m_services.libraryScheduler().schedule(
            LibraryRevealGate::forceRevealDelay(), this, [this] {
                if (m_gate.forceReveal())
                    reveal();
            });
        // The window is moved onto its screen on the turn after it is made: shown no earlier
        // than the pass after this one, it does not appear on one display and then jump.
        schedulePass();
        return;
    }
    const std::optional<double> band = m_topBar->layOutTopBar(density);
    if (!band)
        return;
    // Without a compositor the window cannot wait unseen: the gate decides when to map it,
    // and the content counts as ready once it was rendered.
    const LibraryRevealGate::Pass pass{double(width()), true, m_view->isContentOnScreen(),
                                       m_view->state().toolbarLayout};
    if (m_gate.passAllowsReveal(pass))
        reveal();
}

void LibraryWindow::reveal()
{
    m_fallbackReveal.cancel();
    // Watched from before it is mapped: "shown" is logged once the window system exposed it
    // and it painted.
    if (!windowHandle())
        create();
    windowHandle()->installEventFilter(this);
    // Watched from now on: what is seen of it decides between its content and the placeholder.
    m_visibility->update(
        [view = m_view.get()](bool visible) { view->windowVisibilityChanged(visible); });
    show();
    raise();
    activateWindow();
    if (QWidget *page = shownPage())
        page->setFocus(Qt::ActiveWindowFocusReason);
}

bool LibraryWindow::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *handle = windowHandle();
    if (handle && watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        // The exposure is painted as it is handled, after this filter.
        m_services.libraryScheduler().post(this,
                                           [] { qCInfo(lcWindows) << "library window shown"; });
    }
    return QWidget::eventFilter(watched, event);
}

void LibraryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    logRowPlacesLater();
}

void LibraryWindow::layOutHiddenTree()
{
    // A hidden window gets no resize events: its layouts are run by hand, parents first, so
    // the toolbar can be measured before the window is mapped.
    const auto run = [](QWidget &widget) {
        if (QLayout *layout = widget.layout()) {
            layout->invalidate();
            layout->activate();
        }
    };
    run(*this);
    for (QWidget *child : findChildren<QWidget *>())
        if (!child->isWindow())
            run(*child);
}
