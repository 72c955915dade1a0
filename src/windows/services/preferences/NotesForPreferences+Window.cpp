/*
 * Opens the preferences window through the caller's callback and, a moment later, puts it in view.
 * openPreferences notes the screen under the pointer and the state of any existing window before
 * the callback runs, because placement and fading depend on how things stood then. A hidden window
 * that already exists is made transparent first and faded in by placePreferencesWindow; one not
 * built yet is caught by a focus watcher that does its own fade. A window already visible keeps
 * its place and is only raised.
 */
#include "windows/services/preferences/NotesForPreferences.h"

#include "model/placement/NotePlacement.h"
#include "model/preferences/PrefsTab.h"
#include "model/values/Logging.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowFadeIn.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// Compared with the widget's object name, so the window is recognised even while its title is just
// the name of a tab.
constexpr auto preferencesWindowIdentifier = "preferences-centered-title";

QString tabName(std::optional<PrefsTab> tab)
{
    // Indexed by the value of PrefsTab without a bounds check, so the names must stay in the
    // enum's order and a new tab needs its entry here.
    static const char *const names[] = {"defaultNote", "general",   "fullPicture", "appearance",
                                        "displays",    "shortcuts", "advanced",    "about"};
    return tab ? QString::fromLatin1(names[int(*tab)]) : QStringLiteral("none");
}

// Note windows carry the note's title, which may well say "preferences": never theirs.
QWidget *findPreferencesWindow()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    // Hidden windows are in this list too, so a result does not mean the window is on screen.
    for (QWidget *window : windows) {
        if (window->isWindow() && !qobject_cast<NoteWindow *>(window) &&
            NotesForPreferences::isPreferencesWindow(*window))
            return window;
    }
    return nullptr;
}

// The focus signal hands over a QWindow, while the preferences check needs the widget. Pass no
// null: it would match the first widget that has no native window yet.
QWidget *widgetOf(const QWindow *window)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

// The frame centred on the visible part of the screen, no larger than it.
void centreWindow(QWidget &window, const Rect &visibleFrame)
{
    // The outer frame, decoration included, is what must fit the screen and be centred.
    const QRect outer = window.frameGeometry();
    const Rect frame = ScreenSpace::fromQt(QRectF(outer));
    const double width = std::min(frame.width(), visibleFrame.width());
    const double height = std::min(frame.height(), visibleFrame.height());
    // On a visible frame 1000 wide starting at 0, a window 600 wide gets its left edge at 500 -
    // 300 = 200.
    const Rect centred(visibleFrame.midX() - width / 2, visibleFrame.midY() - height / 2, width,
                       height);
    // For example, an outer height of 830 with 800 of content on a visible height of 800: the
    // target is 800, the decoration takes 30, and the content is resized to 770.
    const QRect target = ScreenSpace::toQt(centred).toRect();
    // The decoration keeps its size; the content takes what is left. A window that fits keeps
    // its size: it sizes itself.
    if (width < frame.width() - 0.5 || height < frame.height() - 0.5)
        window.resize(target.width() - (outer.width() - window.width()),
                      target.height() - (outer.height() - window.height()));
    // QWidget::move places the outer frame, unlike resize, which sets the content's size, so the
    // target's corner needs no correction.
    window.move(target.topLeft());
}

} // namespace

// Either sign is enough. The title test matches any title containing the word, so callers rule out
// note windows first.
bool NotesForPreferences::isPreferencesWindow(const QWidget &window)
{
    return window.objectName() == QLatin1String(preferencesWindowIdentifier) ||
           window.windowTitle().contains(tr("Preferences"), Qt::CaseInsensitive);
}

void NotesForPreferences::openPreferences(const std::function<void()> &openWindow)
{
    m_windows.recordBreadcrumb(
        QStringLiteral("Preferences opened, tab %1").arg(tabName(pendingPreferencesTab())));
    const ScreenLayout layout = m_windows.screens();
    // Taken now, as the pointer may be elsewhere when the placement runs. With no screens there is
    // no target, and the window is not centred.
    const std::optional<ScreenInfo> target =
        layout.screens.isEmpty() ? std::nullopt : layout.screenUnderPointer();
    m_windows.activateApplication();

    // Must be read before openWindow, which may show the window and so hide whether it was visible
    // before.
    QWidget *found = findPreferencesWindow();
    const bool wasVisible = found && found->isVisible();
    // The General tab shows the cloud status, so it asks for a fresh one.
    const bool showsGeneral = pendingPreferencesTab()
                                  ? *pendingPreferencesTab() == PrefsTab::General
                                  : !found || found->windowTitle() == tr("General");
    // A pending tab decides; without one, a window not built yet counts as showing General, and an
    // existing one is judged by its title.
    if (showsGeneral && m_shell.connections.scheduleUserBoundarySync)
        m_shell.connections.scheduleUserBoundarySync();
    // Both steps must come before openWindow: the watcher would miss a window focused during the
    // call, and a hidden window would show at its old place before being moved.
    if (!found)
        revealPreferencesWhenFirstFocused();
    else if (!wasVisible)
        found->setWindowOpacity(0);

    openWindow();

    // The window may be destroyed during the delay. Null also means there was none before, which
    // leaves the fade to the focus watcher.
    const QPointer<QWidget> foundBefore(found);
    m_scheduler.schedule(Clock::seconds(preferencesPlacementDelaySeconds), this,
                         [this, wasVisible, target, foundBefore] {
                             placePreferencesWindow(wasVisible, target, foundBefore);
                         });
}

// A window the program builds later is caught as it first takes the focus, for a short while.
void NotesForPreferences::revealPreferencesWhenFirstFocused()
{
    // The connection is shared because the handler needs it to disconnect itself, yet it is only
    // known once connect has returned; the expiry below uses it too.
    auto observer = std::make_shared<QMetaObject::Connection>();
    *observer = connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, this, [this, observer](QWindow *focused) {
            QWidget *window = focused ? widgetOf(focused) : nullptr;
            // Other windows taking the focus leave the watcher waiting.
            if (!window || qobject_cast<NoteWindow *>(window) || !isPreferencesWindow(*window))
                return;
            // One catch is enough: a later focus change must not make the window transparent
            // again.
            disconnect(*observer);
            window->setWindowOpacity(0);
            const QPointer<QWidget> revealed(window);
            // The fade is posted rather than started inside the focus change, and the window may
            // be gone by the time it runs.
            m_scheduler.post(window, [revealed] {
                if (revealed)
                    ::fadeWindowIn(*revealed, preferencesFadeInMs);
            });
        });
    // If the window was caught earlier, this second disconnect does nothing.
    m_scheduler.schedule(Clock::seconds(preferencesObserverExpirySeconds), this,
                         [observer] { QObject::disconnect(*observer); });
}

void NotesForPreferences::placePreferencesWindow(bool wasVisible,
                                                 const std::optional<ScreenInfo> &target,
                                                 const QPointer<QWidget> &foundBefore)
{
    // Looked up afresh, as openWindow may have built it since. With none by now there is nothing
    // to place.
    QWidget *window = findPreferencesWindow();
    if (!window)
        return;
    if (!wasVisible) {
        const ScreenLayout layout = m_windows.screens();
        const std::optional<qsizetype> current = NotePlacement::screenIndexForFrame(
            layout.frames(), {}, ScreenSpace::fromQt(QRectF(window->frameGeometry())));
        // Centred only when it stands on another screen than the target or on none, so a window
        // already on the right screen keeps its position.
        if (target && !(current && layout.screens.at(*current) == *target))
            centreWindow(*window, target->visibleFrame);
        // The native window may not exist yet, and one shown on all desktops is already in view.
        if (QWindow *handle = window->windowHandle()) {
            VirtualDesktops &desktops = VirtualDesktops::system();
            if (!desktops.isOnAllDesktops(*handle))
                desktops.moveToActiveDesktop(*handle);
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    // Undoes the zero opacity openPreferences gave a hidden window; without it the window would
    // stay invisible.
    if (foundBefore && !wasVisible)
        ::fadeWindowIn(*foundBefore, preferencesFadeInMs);
}
