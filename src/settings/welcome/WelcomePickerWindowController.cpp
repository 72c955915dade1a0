/*
 * Carries the welcome wizard's top-level window from construction to its last fade. The
 * constructor wraps the confirm action so that handing over the choices also dismisses the window.
 * show() places the window at zero opacity and attemptPresentation() repeats until the window
 * system exposes it, then fades it in; dismiss() fades it out, hides it and emits dismissed().
 * Both raise a generation counter, so retries left from an earlier call lapse. The picker at the
 * end keeps one controller at a time and deletes it after dismissed().
 */
#include "settings/welcome/WelcomePickerWindowController.h"

#include "model/values/Logging.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "settings/welcome/WelcomePickerState.h"
#include "settings/welcome/WelcomePickerView.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "widgets/opacity/WindowOpacityTween.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// The window stays up while the fade-out plays.
void fadeWindow(Scheduler &scheduler, QWidget &window, double to, int ms, bool reduceMotion,
                std::function<void()> done)
{
    // With reduced motion done runs before this function returns, so callers must be ready for it
    // inside the call.
    if (reduceMotion) {
        window.setWindowOpacity(to);
        if (done)
            done();
        return;
    }
    tweenWindowOpacity(scheduler, window, to, ms / 1000.0,
                       to > 0 ? QEasingCurve::OutQuad : QEasingCurve::InOutQuad, std::move(done));
}

} // namespace

WelcomePickerWindowController::WelcomePickerWindowController(Scheduler &scheduler,
                                                             const WelcomeSetupChoices &initial,
                                                             WelcomePickerActions actions,
                                                             int startPage, bool skipIntro)
    : m_scheduler(scheduler)
{
    // The window goes once the choices are handed over.
    QPointer<WelcomePickerWindowController> self(this);
    const auto confirm = std::move(actions.confirm);
    actions.confirm = [self, confirm](const WelcomeSetupChoices &choices, bool skipTour) {
        if (!self)
            return;
        // The callback is outside code that may destroy this controller, hence the second look at
        // self before dismissing.
        if (confirm)
            confirm(choices, skipTour);
        if (self)
            self->dismiss();
    };
    m_state = std::make_unique<WelcomePickerState>(
        scheduler, initial, std::move(actions), startPage, skipIntro,
        [] { return AccessibilitySettings::reduceMotion(); });

    m_window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    TranslucentWindow::apply(*m_window);
    // The unique_ptr owns the window, so Qt must not delete it on close.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->setObjectName(QStringLiteral("WelcomeWindow"));
    const QString title = QCoreApplication::translate("Welcome", "Welcome to Mirvo");
    m_window->setWindowTitle(title);
    m_window->setAccessibleName(title);
    m_view = new WelcomePickerView(scheduler, *m_state, m_window.get());
    m_window->setFixedSize(m_view->size());
    isPresented = [this] {
        const QWindow *handle = m_window->windowHandle();
        return handle && handle->isExposed();
    };
}

// Members go in reverse order: the window takes its child view with it while the state that the
// view refers to still stands.
WelcomePickerWindowController::~WelcomePickerWindowController() = default;

QWidget *WelcomePickerWindowController::window() const
{
    return m_window.get();
}

double WelcomePickerWindowController::fittingScale(double width, double height)
{
    // A free area of 1280 × 800 gives min(1.78, 0.93, 1) = 0.93; one of 1920 × 1080 stops at 1.
    return std::min({width / WelcomePickerView::designWidth,
                     height / WelcomePickerView::designHeight, 1.0});
}

void WelcomePickerWindowController::fitToVisibleFrame(const QRect &visibleFrame)
{
    const double scale = fittingScale(visibleFrame.width(), visibleFrame.height());
    m_view->setScale(scale);
    m_window->setFixedSize(m_view->size());
}

void WelcomePickerWindowController::show()
{
    ++m_generation;
    m_hasOrderedOnScreen = false;
    m_window->setWindowOpacity(0);
    // No screen lies under the pointer in a gap between monitors; the primary one serves then.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect visible = screen->availableGeometry();
        fitToVisibleFrame(visible);
        // Centred only after the fit, which sets the width and height used here.
        m_window->move(visible.center().x() - m_window->width() / 2,
                       visible.center().y() - m_window->height() / 2);
    }
    attemptPresentation(m_generation, 0);
}

void WelcomePickerWindowController::attemptPresentation(quint64 generation, int attempt)
{
    if (generation != m_generation || m_hasOrderedOnScreen)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (isPresented()) {
        m_hasOrderedOnScreen = true;
        m_view->setFocus(Qt::ActiveWindowFocusReason);
        qCInfo(lcWindows) << "welcome window on screen";
        fadeWindow(m_scheduler, *m_window, 1, fadeInMs, m_state->reducesMotion(), {});
        return;
    }
    // Attempts run from 0 to 12, so after the first come 12 retries 0.12 s apart, about 1.4 s in
    // all.
    if (attempt >= lastAttempt) {
        qCWarning(lcWindows) << "Mirvo could not present the welcome wizard after" << attempt
                             << "retries";
        return;
    }
    m_scheduler.schedule(Clock::seconds(retrySeconds), this, [this, generation, attempt] {
        attemptPresentation(generation, attempt + 1);
    });
}

void WelcomePickerWindowController::dismiss()
{
    ++m_generation;
    m_hasOrderedOnScreen = false;
    QPointer<WelcomePickerWindowController> self(this);
    fadeWindow(m_scheduler, *m_window, 0, fadeOutMs, m_state->reducesMotion(), [self] {
        if (!self)
            return;
        // Hidden before the opacity goes back to 1, or the window would flash up after its fade.
        self->m_window->hide();
        self->m_window->setWindowOpacity(1);
        Q_EMIT self->dismissed();
    });
}

WelcomeWindowPicker::WelcomeWindowPicker(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

bool WelcomeWindowPicker::present(const WelcomeSetupChoices &initial, WelcomePickerActions actions)
{
    // deleteLater() lets a replaced controller finish a call that may still be running in it.
    if (m_controller)
        m_controller->deleteLater();
    m_controller = new WelcomePickerWindowController(m_scheduler, initial, std::move(actions), 0,
                                                     false);
    m_controller->setParent(this);
    // The QPointer member turns null once the deletion has run.
    connect(m_controller, &WelcomePickerWindowController::dismissed, m_controller,
            &QObject::deleteLater);
    m_controller->show();
    return true;
}
