/*
 * Attaches a small logger object to a tab page. It listens for the page's show events and for the
 * window's settled tab changes, and each time writes the rectangle of every control, in window
 * coordinates, to the row place log.
 */
#include "settings/tabs/TabRowPlaces.h"

#include "platform/time/Scheduler.h"
#include "settings/window/PreferencesWindow.h"
#include "widgets/RowPlaceLog.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>

namespace {

class TabRowPlacesLogger final : public QObject
{
public:
    // The page is the parent, so the logger goes when the page does. The controls are kept as
    // plain pointers and must live as long.
    TabRowPlacesLogger(PreferencesWindow &window, QWidget &page, QList<QWidget *> controls)
        : QObject(&page), m_window(window), m_page(page), m_controls(std::move(controls))
    {
        page.installEventFilter(this);
        connect(&window, &PreferencesWindow::tabChangeSettled, this, [this] { logNow(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The layout is done a turn after the page shows.
        if (event->type() == QEvent::Show)
            m_window.services().preferencesScheduler().post(this, [this] { logNow(); });
        // Watches only; the page still gets the event.
        return false;
    }

private:
    void logNow()
    {
        // The settled signal belongs to the window, not to this page, so a hidden page has to drop
        // out here.
        if (!m_page.isVisible())
            return;
        for (QWidget *control : std::as_const(m_controls)) {
            const QRect place(control->mapTo(&m_window, QPoint(0, 0)), control->size());
            RowPlaceLog::log(QStringLiteral("preferences"), m_window.winId(),
                             control->accessibleName(), place);
        }
    }

    PreferencesWindow &m_window;
    QWidget &m_page;
    QList<QWidget *> m_controls;
};

} // namespace

void TabRowPlaces::logWhenShown(PreferencesWindow &window, QWidget &page, QList<QWidget *> controls)
{
    new TabRowPlacesLogger(window, page, std::move(controls));
}
