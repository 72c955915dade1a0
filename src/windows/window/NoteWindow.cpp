/*
 * Builds the note's frameless tool window and carries it through showing, hiding, focus, opacity,
 * painting and teardown. The free functions open single members to code that knows NoteWindow by
 * its narrow headers. orderFront, makeKeyAndOrderFront and orderFrontRegardless show through
 * showWindow, and showEvent then completes what needs a native window: event filter, blur and
 * desktops. orderOut settles where the keyboard goes, raising suppressNoteKeyPromotion in the
 * manager's NoteKeyFocus, which canBecomeKeyWindow reads. The constructor starts the focus watch
 * that followFocus ends.
 */
#include "windows/window/NoteWindow.h"

#include "editor/textview/TextCaret.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/StartupTrace.h"
#include "platform/desktop/DesktopCompositor.h"
#include "widgets/VisibleWindows.h"
#include "widgets/input/PendingEditorKeys.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "widgets/shapes/ContinuousRoundedRect.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/NoteWindowAdapters.h"
#include "windows/window/PaperStyle.h"
#include "windows/window/WindowLevelFlags.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowCollapse.h"
#include "windows/window/reach/NoteWindowDrags.h"
#include "windows/window/reach/NoteWindowFocus.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowFrameFlights.h"
#include "windows/window/reach/NoteWindowLends.h"
#include "windows/window/reach/NoteWindowNote.h"
#include "windows/window/reach/NoteWindowPaints.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowSurfacing.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowTitleBand.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

namespace {

// At or below this opacity a window is left out when orderOut looks for the next one to take the
// keyboard.
constexpr double minimumVisibleAlpha = 0.01;

// The paper's outline as a window shape. Notes mostly come in a few sizes, and a window sets
// its shape at every resize and show: each size is traced once.
QRegion paperMask(const QSize &size)
{
    // All note windows share the cache. It holds 32 sizes; the 33rd empties it and starts over, so
    // a long resize through many sizes cannot make it grow.
    constexpr qsizetype keptMasks = 32;
    static QHash<QSize, QRegion> masks;
    if (const auto found = masks.constFind(size); found != masks.cend())
        return *found;
    if (masks.size() >= keptMasks)
        masks.clear();
    const QPainterPath shape =
        continuousRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), PaperStyle::cornerRadius);
    // The curve is flattened to a polygon with whole-pixel corners, which is what a QRegion is
    // built from.
    return *masks.insert(size, QRegion(shape.toFillPolygon().toPolygon()));
}

} // namespace

NoteWindow::NoteWindow(const Rect &contentRect)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_host(std::make_unique<NoteWindowHostAdapter>(*this)),
      m_flight(std::make_unique<NoteWindowFlightAdapter>(*this)),
      m_earlyKeys(std::make_unique<PendingEditorKeys>())
{
    // A plain show leaves the keyboard where it is; showWindow lifts this for a single show when
    // the keyboard was asked for.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing leaves the object alive, so its lifetime stays with its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Without a compositor the corners outside the paper are cut away instead of cleared.
    TranslucentWindow::apply(*this).followShape([this] {
        return TranslucentWindow::Shape{paperMask(size()), {}};
    });
    setFocusPolicy(Qt::ClickFocus);
    setFrame(contentRect);
    VisibleWindows::follow();
    // The signal comes from the application, which outlives the window; naming the window as
    // context drops the connection with it.
    m_editorFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                                 [this](QWidget *, QWidget *focused) { followFocus(focused); });
}

// The loop at the end looks for a first child anew after each delete, because deleting one child
// may take others with it and a list made beforehand could go stale.
NoteWindow::~NoteWindow()
{
    // What the window had under way ends with it, without reporting frames for a window that
    // is gone.
    m_animationTick.cancel();
    m_animation.reset();
    abandonDragPause();
    // The views inside put back what they changed on the window (its blur, its opacity): they
    // go while it is still a note window, not after, from the base class.
    while (QWidget *child = findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

// The adapter is made in the constructor and belongs to the window, so the reference must not be
// kept beyond the window's life.
NoteWindowHost &NoteWindow::host() const
{
    return *m_host;
}

NoteFlightWindow &NoteWindow::flight() const
{
    return *m_flight;
}

// The conversion to the base class needs the complete type, so it is done here; callers get by
// with a forward declaration.
QWidget *asWidget(NoteWindow *window)
{
    return window;
}

const QWidget *asWidget(const NoteWindow *window)
{
    return window;
}

// Null, or a widget of another kind, gives null.
NoteWindow *asNoteWindow(QWidget *widget)
{
    return qobject_cast<NoteWindow *>(widget);
}

const NoteWindow *asNoteWindow(const QWidget *widget)
{
    return qobject_cast<const NoteWindow *>(widget);
}

std::optional<QUuid> noteWindowNoteID(const NoteWindow &window)
{
    return window.noteID;
}

NoteWindowManager *noteWindowManager(const NoteWindow &window)
{
    return window.windowManager;
}

// More than a lookup: textView can build an editor that has been waiting.
QWidget *noteWindowTextView(const NoteWindow *window)
{
    return window ? window->textView() : nullptr;
}

Rect noteWindowFrame(const NoteWindow &window)
{
    return window.frame();
}

// Tells what setFrame would settle on, before rounding to pixels, without moving the window.
Rect sanitizedNoteWindowFrame(const NoteWindow &window, const Rect &proposed)
{
    return window.sanitizeFrame(proposed);
}

// Takes the sanitizing route, so the resulting frame can differ from the one asked for.
void setNoteWindowFrame(NoteWindow &window, const Rect &frame)
{
    window.setFrame(frame);
}

bool isNoteWindowVisible(const NoteWindow &window)
{
    return window.isVisible();
}

bool noteWindowIgnoresMouseEvents(const NoteWindow &window)
{
    return window.ignoresMouseEvents();
}

void setNoteWindowIgnoresMouseEvents(NoteWindow &window, bool ignores)
{
    window.setIgnoresMouseEvents(ignores);
}

bool isNoteWindowOnActiveSpace(const NoteWindow &window)
{
    return window.isOnActiveSpace();
}

bool isNoteWindowOnActiveOrEverySpace(const NoteWindow &window)
{
    return window.isOnActiveOrEverySpace();
}

// The rank is the enum's number, so reordering the values of Level changes what callers compare.
int noteWindowLevelRank(const NoteWindow &window)
{
    return int(window.level());
}

quint64 noteWindowCollectionBehavior(const NoteWindow &window)
{
    return window.collectionBehavior();
}

quint64 noteWindowSystemID(const NoteWindow &window)
{
    // winId creates the native window if there is none yet, so asking for the ID is not free of
    // effects.
    return quint64(window.winId());
}

bool noteWindowSuppressesOrderFront(const NoteWindow &window)
{
    return window.suppressOrderFront;
}

// While set, orderFront does nothing and makeKeyAndOrderFront at most activates the window;
// orderFrontRegardless pays no heed to it.
void setNoteWindowSuppressesOrderFront(NoteWindow &window, bool suppresses)
{
    window.suppressOrderFront = suppresses;
}

void orderOutNoteWindow(NoteWindow &window)
{
    window.orderOut();
}

void orderNoteWindowFront(NoteWindow &window)
{
    window.orderFront();
}

void orderNoteWindowFrontRegardless(NoteWindow &window)
{
    window.orderFrontRegardless();
}

void orderNoteWindowBack(NoteWindow &window)
{
    window.orderBack();
}

bool isNoteWindowKey(const NoteWindow &window)
{
    return window.isKeyWindow();
}

void makeNoteWindowKey(NoteWindow &window)
{
    window.makeKeyWindow();
}

void makeNoteWindowKeyAndOrderFront(NoteWindow &window)
{
    window.makeKeyAndOrderFront();
}

double noteWindowAlpha(const NoteWindow &window)
{
    return window.alphaValue();
}

void setNoteWindowAlpha(NoteWindow &window, double alpha)
{
    window.setAlphaValue(alpha);
}

bool isNoteWindowPrimaryButtonHeld(const NoteWindow &window)
{
    return window.isPrimaryButtonHeld();
}

bool noteWindowHasIssuedDragPause(const NoteWindow &window)
{
    return window.hasIssuedDragPause;
}

void endNoteWindowDragPause(NoteWindow &window)
{
    window.endDragPause();
}

bool isNoteWindowHotspotResizing(const NoteWindow &window)
{
    return window.isHotspotResizing;
}

bool isNoteWindowLiveResizePaused(const NoteWindow &window)
{
    return window.isLiveResizePaused();
}

void followNoteWindowSystemMove(NoteWindow &window)
{
    window.followSystemMove();
}

int noteWindowPaintCount(const NoteWindow &window)
{
    return window.paintCount();
}

// The signal goes out when the paint count reaches 1. Whoever connects later hears nothing, so ask
// noteWindowPaintCount first if the window may have painted already.
QMetaObject::Connection followNoteWindowFirstPaint(const NoteWindow &window, const QObject *context,
                                                   std::function<void()> painted)
{
    return QObject::connect(&window, &NoteWindow::firstPainted, context, std::move(painted));
}

int noteWindowProgrammaticFrameFlightDepth(const NoteWindow &window)
{
    return window.programmaticFrameFlightDepth;
}

bool isNoteWindowReminderSurfacing(const NoteWindow &window)
{
    return window.reminderSurfacingActive;
}

void setNoteWindowReminderSurfacing(NoteWindow &window, bool surfacing)
{
    window.reminderSurfacingActive = surfacing;
}

std::optional<double> noteWindowTitleBandHeight(const NoteWindow &window)
{
    return window.currentTitleBandHeight;
}

// Stores the height alone; NoteWindow::setTitleBandHeight also reconciles the collapsed height.
void setNoteWindowTitleBandHeight(NoteWindow &window, std::optional<double> height)
{
    window.currentTitleBandHeight = height;
}

bool isInNoteWindowTitleBand(const NoteWindow &window, const QPointF &position)
{
    return window.isInTitleBand(position);
}

void showNoteWindowTitleMenuAt(NoteWindow &window, const QPoint &globalPosition)
{
    window.showTitleMenuAt(globalPosition);
}

void handleNoteWindowTitleBandRightClick(NoteWindow &window, const QPointF &globalPosition)
{
    // The local position keeps its fractions for the band test, while the global one is rounded to
    // place a menu.
    window.handleTitleBandRightClick(window.mapFromGlobal(globalPosition),
                                     globalPosition.toPoint());
}

bool isNoteWindowCollapsed(const NoteWindow &window)
{
    return window.noteIsCollapsed;
}

// Sets the flag without touching the frame. From then on sanitizeFrame works by the band rules,
// and Return no longer gives the text the keyboard.
void setNoteWindowCollapsed(NoteWindow &window, bool collapsed)
{
    window.noteIsCollapsed = collapsed;
}

bool toggleNoteWindowCollapsed(NoteWindow &window, bool fromClick)
{
    return window.toggleCollapsed(fromClick);
}

bool isNoteWindowCollapseAnimationInFlight(const NoteWindow &window)
{
    return window.collapseAnimationInFlight;
}

// While set, sanitizeFrame treats the note as band only, and a hotspot collapse is refused.
void setNoteWindowCollapseAnimationInFlight(NoteWindow &window, bool inFlight)
{
    window.collapseAnimationInFlight = inFlight;
}

Rect expandNoteWindowForStacking(NoteWindow &window)
{
    return window.expandForStacking();
}

bool noteWindowChromeClicksSuppressed(const NoteWindow &window)
{
    return window.chromeClicksSuppressed();
}

bool makeNoteWindowFirstResponder(NoteWindow &window, QWidget *responder)
{
    return window.makeFirstResponder(responder);
}

bool noteWindowKeepsEditorBlurred(const NoteWindow &window)
{
    return window.keepsEditorBlurredOnActivation;
}

// While set, awaitsEditor answers false, so typing does not start to queue for the editor.
void setNoteWindowKeepsEditorBlurred(NoteWindow &window, bool keeps)
{
    window.keepsEditorBlurredOnActivation = keeps;
}

// The window borrows the object and uses it in place of the system's, so it must live as long as
// the window may ask for it.
void lendVirtualDesktops(NoteWindow &window, VirtualDesktops &desktops)
{
    window.virtualDesktops = &desktops;
}

void lendPointerButtons(NoteWindow &window, PointerButtons &buttons)
{
    window.pointerButtons = &buttons;
}

QWidget *NoteWindow::textView() const
{
    // The note's editor may still wait for the window to be seen: asking builds it.
    if (auto *surface = findChild<NoteEditorSurface *>()) {
        // A surface without a text gives null; the search below serves windows that have no
        // surface at all.
        MirvoTextView *text = surface->textView();
        return text ? &asTextEdit(*text) : nullptr;
    }
    return findNoteTextView(*this);
}

double NoteWindow::alphaValue() const
{
    return windowOpacity();
}

void NoteWindow::setAlphaValue(double alpha)
{
    // An alpha of 1.4 becomes 1.0 and one of -0.2 becomes 0.0.
    const double clamped = std::clamp(alpha, 0.0, 1.0);
    if (clamped == windowOpacity())
        return;
    setWindowOpacity(clamped);
    // The signal carries the opacity as Qt holds it, not the value asked for.
    Q_EMIT alphaValueChanged(windowOpacity());
}

void NoteWindow::setBackdropBlurRequested(bool requested)
{
    // The request is remembered even without a native window; showEvent applies it once there is
    // one.
    if (!assignIfChanged(m_backdropBlurRequested, requested))
        return;
    if (QWindow *native = windowHandle())
        DesktopCompositor::setBlurBehind(*native, requested);
}

void NoteWindow::setIgnoresMouseEvents(bool ignores)
{
    WindowLevelFlags::setNativeFlag(*this, Qt::WindowTransparentForInput, ignores);
}

bool NoteWindow::isKeyWindow() const
{
    return isActiveWindow();
}

bool NoteWindow::canBecomeKeyWindow() const
{
    // Without a manager there is no stack and no hold on promotion to respect. With one, a note
    // buried in a stack is refused, and so is any note while orderOut holds promotion back.
    if (!windowManager)
        return true;
    if (noteID && windowManager->isBuriedInStack(*noteID))
        return false;
    return !windowManager->room<NoteKeyFocus>().suppressNoteKeyPromotion;
}

void NoteWindow::makeKeyWindow()
{
    activateWindow();
}

bool NoteWindow::makeFirstResponder(QWidget *responder)
{
    // A widget of another window is refused before any focus has moved.
    if (responder && responder->window() != this)
        return false;
    // Focus given to a widget inside ends the wish to stay blurred. Null or the window itself puts
    // the focus on the window and leaves that wish as it was.
    if (responder && responder != this) {
        responder->setFocus(Qt::OtherFocusReason);
        keepsEditorBlurredOnActivation = false;
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool NoteWindow::blurEditor()
{
    if (focusWidget() == this)
        return true;
    setFocus(Qt::OtherFocusReason);
    // The outcome is read back rather than assumed: the editor is marked to stay blurred just when
    // the window really holds the focus.
    const bool blurred = focusWidget() == this;
    if (blurred)
        keepsEditorBlurredOnActivation = true;
    // Done even if the blur failed, so that the insertion indicators match the focus as it now is.
    if (MirvoTextView *text = asNoteTextView(textView()))
        TextCaret::of(*text).adjustInsertionIndicators();
    return blurred;
}

void NoteWindow::blurEditorForChipClick()
{
    blurEditor();
}

void NoteWindow::takeKeyboardWhenShown()
{
    // A visible window has no coming show to wait for, so the call then also clears an earlier
    // request.
    m_takesKeyboardWhenShown = !isVisible();
}

void NoteWindow::showWindow()
{
    // The exchange spends the request: the show after this one leaves the keyboard alone unless
    // asked again.
    if (!std::exchange(m_takesKeyboardWhenShown, false)) {
        show();
        return;
    }
    // Mapped without the hint not to activate it, the window manager gives it the keyboard as it
    // appears: no key typed between its appearing and an activation asked for later is lost.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, true);
}

void NoteWindow::orderFront()
{
    // Returns before clearUserHidden, so a suppressed note keeps its place among the hidden ones.
    if (suppressOrderFront)
        return;
    showWindow();
    raise();
    clearUserHidden();
}

void NoteWindow::makeKeyAndOrderFront()
{
    if (!suppressOrderFront) {
        showWindow();
        raise();
        activateWindow();
        clearUserHidden();
        return;
    }
    // Suppressed: the window may become key, but never comes forward. A stack member laid out
    // behind its front member stays unfocused as well.
    if (noteID && windowManager && windowManager->isBuriedInStack(*noteID))
        return;
    makeKeyWindow();
}

void NoteWindow::orderFrontRegardless()
{
    showWindow();
    raise();
    clearUserHidden();
}

void NoteWindow::orderOut()
{
    // A window without the keyboard has none to pass on, and without a manager there is no
    // promotion to hold back.
    if (!isKeyWindow() || !windowManager) {
        hide();
        return;
    }
    // Keep the window system from promoting another note while this one leaves.
    windowManager->room<NoteKeyFocus>().suppressNoteKeyPromotion = true;
    // Gathered before the hide, while the stacking order is still the one the user sees, front to
    // back.
    QList<QWidget *> candidates;
    for (QWidget *window : VisibleWindows::frontToBack()) {
        if (window == this || window->windowOpacity() <= minimumVisibleAlpha)
            continue;
        // Note windows are tool windows themselves, so they are let in by type while other panels
        // are skipped.
        const bool isPanel = window->windowType() == Qt::Tool;
        if (!isPanel || qobject_cast<NoteWindow *>(window))
            candidates.append(window);
    }
    hide();

    QWidget *key = QApplication::activeWindow();
    const qsizetype keyIndex = key ? candidates.indexOf(key) : -1;
    if (key && key != this && !qobject_cast<NoteWindow *>(key) && keyIndex > 0) {
        // The window the system made key keeps the place it had in the stacking order.
        key->stackUnder(candidates.at(keyIndex - 1));
        // Lowered before a note is made key, because canBecomeKeyWindow answers false while it is
        // set.
        windowManager->room<NoteKeyFocus>().suppressNoteKeyPromotion = false;
        // The frontmost note that is visible and not buried in a stack gets the keyboard, and the
        // search stops there.
        for (QWidget *candidate : std::as_const(candidates)) {
            auto *note = qobject_cast<NoteWindow *>(candidate);
            if (note && note->isVisible() &&
                !(note->noteID && windowManager->isBuriedInStack(*note->noteID))) {
                note->makeKeyWindow();
                break;
            }
        }
    }
    QPointer<NoteWindowManager> manager = windowManager;
    // On the next turn the flag falls whichever way the code above went, so promotion is not
    // blocked for good. The manager is the timer's context as well as a guarded pointer: if it is
    // gone by then, nothing runs.
    QTimer::singleShot(0, manager, [manager] {
        if (manager)
            manager->room<NoteKeyFocus>().suppressNoteKeyPromotion = false;
    });
}

void NoteWindow::clearUserHidden()
{
    // A note that comes forward no longer counts as hidden by the user; removing an ID that is not
    // in the set does nothing.
    if (noteID && windowManager)
        windowManager->userHiddenNoteIDs.remove(*noteID);
}

void NoteWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show passes here, and the unique connection keeps screenDidChange from being called
    // several times for one change.
    connect(windowHandle(), &QWindow::screenChanged, this, &NoteWindow::screenDidChange,
            Qt::UniqueConnection);
    // The native window may not exist in the constructor, so the filter goes on at the first show;
    // the flag spares later shows the repeat.
    if (!m_preDispatchInstalled && windowHandle()) {
        windowHandle()->installEventFilter(this);
        m_preDispatchInstalled = true;
    }
    if (m_backdropBlurRequested)
        DesktopCompositor::setBlurBehind(*windowHandle(), true);
    // Repeated at each show, with the lent desktops if there are any.
    WindowLevelFlags::reassertDesktops(*this, desktops());
}

void NoteWindow::setVisible(bool visible)
{
    // Read before the base class changes it, to tell a real show from a repeated one. The later
    // isVisible test also leaves out a show that did not take effect.
    const bool wasVisible = isVisible();
    QWidget::setVisible(visible);
    // Qt marks what a show reveals on a later turn, and the window system's first expose can
    // come before it and paint the window, which the marks then paint again. Marked now, that
    // expose paints the window once, whole.
    if (visible && !wasVisible && isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void NoteWindow::paintEvent(QPaintEvent *event)
{
    // Counted before the painting, so the first paint is logged as 1 and meets the test below.
    ++m_paintCount;
    if (lcStartup().isInfoEnabled())
        qCInfo(lcStartup).noquote()
            << QStringLiteral("note window painted: %1 (paint %2, %3x%4)")
                   .arg(noteID ? noteID->toString(QUuid::WithoutBraces) : QString())
                   .arg(m_paintCount)
                   .arg(event->region().boundingRect().width())
                   .arg(event->region().boundingRect().height());
    QWidget::paintEvent(event);
    // Sent after the base class has painted, and not again for later paints.
    if (m_paintCount == 1)
        Q_EMIT firstPainted();
}

void NoteWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !noteID || !windowManager)
        return;
    // The same event type reports gaining and losing activation, so the window's present state
    // tells which it was.
    if (isActiveWindow())
        windowManager->room<NoteKeyFocus>().noteWindowDidBecomeKey(*noteID);
    else
        windowManager->room<NoteKeyFocus>().noteWindowDidResignKey(*noteID);
}
