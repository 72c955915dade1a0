/*
 * Keeps an open panel placed, sized and closed in step with its note window. Events come in
 * through the event filter: moves of the note window place the panel again, presses end editing or
 * close it, and keys go to Escape handling or to the content's router. Height reports take another
 * path, through a posted call that either sets the new frame or starts a timed glide. Both paths
 * place the panel through the same function and share the resize target, so a move can take over
 * from a glide. Once the watch is stopped, the filter and pending resize calls do nothing.
 */
#include "windows/reminderpanel/ReminderPanelWatch.h"

#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/reminderpanel/ReminderPanelPlacement.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/ReminderPanelServices.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

constexpr double resizeSeconds = 0.2;

std::optional<ReminderPanelKeyCommand> commandOf(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Left:
        return ReminderPanelKeyCommand::left;
    case Qt::Key_Right:
        return ReminderPanelKeyCommand::right;
    case Qt::Key_Down:
        return ReminderPanelKeyCommand::down;
    case Qt::Key_Up:
        return ReminderPanelKeyCommand::up;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ReminderPanelKeyCommand::activate;
    default:
        return std::nullopt;
    }
}

bool editsText(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget);
}

// A receiver that is not a widget gives null, so callers compare with the panel or the note window
// only after making sure that pointer is not null itself.
const QWidget *windowOf(const QObject &receiver)
{
    if (receiver.isWidgetType())
        return static_cast<const QWidget &>(receiver).window();
    return nullptr;
}

// Through parent windows too: a menu the panel opened is its own window.
bool isOpenedBy(const QWidget *window, const QWidget *opener)
{
    for (const QWidget *at = window; at; at = at->parentWidget())
        if (at == opener)
            return true;
    return false;
}

} // namespace

ReminderPanelWatch::ReminderPanelWatch(ReminderPanels &panels, NoteWindowRegistry &windows,
                                       const QUuid &noteID, QWidget &panel, QWidget &noteWindow,
                                       std::shared_ptr<ReminderPanelKeyRouter> router,
                                       bool prefersLeft, GlobalPressMonitor *pressMonitor)
    : PanelWatch(panels, pressMonitor), m_panels(&panels), m_windows(windows), m_noteID(noteID),
      m_panel(&panel), m_noteWindow(&noteWindow), m_router(std::move(router)),
      m_prefersLeft(prefersLeft)
{}

ReminderPanelWatch::~ReminderPanelWatch()
{
    // While whole, so the router is let go of here too.
    detach();
}

// The router is shared with the request given to the panel's content, so letting go of this
// pointer alone would leave the handler alive. Emptying it releases whatever it captured and makes
// handleKey pass keys on.
void ReminderPanelWatch::detached()
{
    if (m_router)
        m_router->handle = {};
}

void ReminderPanelWatch::pressedElsewhere()
{
    if (isShown())
        m_panels->closeReminderPanel(m_noteID, false);
}

bool ReminderPanelWatch::isShown() const
{
    return !isStopped() && m_panels && m_panel && m_panel->isVisible();
}

// More than a query: the side chosen is stored in m_prefersLeft and weighs on the next call. The
// width is the one the panel has now, so a new panel has to be given its width before this is
// asked.
Rect ReminderPanelWatch::placedFrame(double height)
{
    const NoteFlightWindow *noteWindow = NoteFlightWindow::of(m_noteWindow);
    const Rect note = noteWindow ? noteWindow->frame() : Rect();
    const Rect visible = m_panels ? m_windows.visibleFrameOf(note) : note;
    const double width =
        m_panel ? std::max(double(m_panel->width()), 1.0) : ReminderPanelPlacement::width;
    return ReminderPanelPlacement::frame(
        note, visible, width, std::min(ReminderPanelPlacement::maximumHeight(visible), height),
        m_prefersLeft);
}

void ReminderPanelWatch::reportContentHeight(double height)
{
    m_reportedHeight = height;
    // The exchange sets the flag and returns its old value, so only the first report of a turn
    // posts. The posted call reads m_reportedHeight when it runs, which makes the last report the
    // one that counts.
    if (std::exchange(m_resizeScheduled, true) || !m_panels)
        return;
    // Any number of reports in one turn make one resize.
    m_panels->scheduler().post(this, [this] {
        m_resizeScheduled = false;
        resizeToContent();
    });
}

void ReminderPanelWatch::resizeToContent()
{
    if (isStopped() || !m_panel || !m_noteWindow || !m_reportedHeight)
        return;
    // Rounded up so that a fraction of a point does not cut the content: 123.2 becomes 124, and a
    // report of 0 becomes 10. The visible frame may still cap it in placedFrame.
    const Rect placed = placedFrame(std::ceil(std::max(10.0, *m_reportedHeight)));
    const QRect frame = ScreenSpace::toQt(placed).toAlignedRect();
    // Compared with where a running glide is heading, not with where the panel stands, so that a
    // repeated report of the same height does not start the glide over.
    const QRect from = m_resizeTarget.value_or(m_panel->geometry());
    if (frame == from)
        return;
    // The first size is taken at once; later ones glide, unless under half a point.
    const bool glides = std::exchange(m_hasSizedOnce, true) &&
                        !AccessibilitySettings::reduceMotion() &&
                        (std::abs(frame.height() - from.height()) >= 1 ||
                         std::abs(frame.y() - from.y()) >= 1 || std::abs(frame.x() - from.x()) >= 1);
    m_resizeTarget = frame;
    m_resizeTick.cancel();
    if (!glides) {
        m_panel->setGeometry(frame);
        return;
    }
    // Starts from the geometry on screen, which may be halfway through an earlier glide, so a new
    // target bends the movement without a jump.
    m_resizeFrom = m_panel->geometry();
    m_resizeStartedAt = m_panels->scheduler().clock().monotonicNow();
    stepResize();
}

// Works out the frame from the time passed, not from a count of steps, so late ticks skip ahead
// and the glide still takes 0.2 s. Going from a height of 300 to 360, an eased value of 0.5 gives
// 330. Each step schedules the next until progress reaches 1.
void ReminderPanelWatch::stepResize()
{
    if (isStopped() || !m_panel || !m_resizeTarget || !m_panels)
        return;
    const double elapsed = std::chrono::duration<double>(
                               m_panels->scheduler().clock().monotonicNow() - m_resizeStartedAt)
                               .count();
    const double progress = std::min(1.0, elapsed / resizeSeconds);
    static const QEasingCurve curve = easeInEaseOutCurve();
    const double eased = curve.valueForProgress(progress);
    const auto mix = [eased](int from, int to) { return int(std::lround(from + (to - from) * eased)); };
    const QRect &to = *m_resizeTarget;
    m_panel->setGeometry(QRect(mix(m_resizeFrom.x(), to.x()), mix(m_resizeFrom.y(), to.y()),
                               mix(m_resizeFrom.width(), to.width()),
                               mix(m_resizeFrom.height(), to.height())));
    if (progress < 1)
        m_resizeTick = m_panels->scheduler().schedule(Clock::seconds(1.0 / 60), this,
                                                      [this] { stepResize(); });
}

void ReminderPanelWatch::follow()
{
    if (!isShown() || !m_noteWindow)
        return;
    // Takes the last reported height instead of the present one, so a move in the middle of a
    // glide goes straight to the full size. Before any report the panel keeps the height it has.
    const double height =
        m_reportedHeight ? std::max(*m_reportedHeight, 1.0) : double(m_panel->height());
    const QRect frame = ScreenSpace::toQt(placedFrame(height)).toAlignedRect();
    // Following the note ends a glide where it stands.
    m_resizeTick.cancel();
    // Kept up to date here as well, or the next resizeToContent would compare its frame with an
    // outdated target.
    m_resizeTarget = frame;
    if (frame != m_panel->geometry())
        m_panel->setGeometry(frame);
}

// Only keys can be held back. Moves and presses return false, so a press that closes the panel
// still reaches the widget it landed on.
bool ReminderPanelWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (isStopped())
        return false;
    switch (event->type()) {
    case QEvent::Move:
        if (watched == m_noteWindow)
            follow();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType())
            handlePress(*watched);
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return handleKey(*watched, *static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool ReminderPanelWatch::handleKey(const QObject &receiver, QKeyEvent &key)
{
    if (!isShown())
        return false;
    const QWidget *window = windowOf(receiver);
    const bool inPanel = window == m_panel;
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier &&
        (inPanel || (m_noteWindow && window == m_noteWindow))) {
        // Claimed before any shortcut sees it; the press that follows closes.
        key.accept();
        if (key.type() == QEvent::KeyPress)
            m_panels->closeReminderPanel(m_noteID, true);
        return true;
    }
    if (!inPanel || key.type() != QEvent::KeyPress)
        return false;
    // Met once, at the widget with the keyboard: an unclaimed key climbs to its parents. A
    // field being edited keeps its keys.
    const QWidget *focus = QApplication::focusWidget();
    // With the keyboard on a button in the panel, an arrow is handled at the button and skipped at
    // each parent it climbs to. With no focus widget in the panel, the first receiver in the
    // panel's window handles it.
    if (focus && isOpenedBy(focus, m_panel) && (&receiver != focus || editsText(focus)))
        return false;
    const std::optional<ReminderPanelKeyCommand> command = commandOf(key);
    if (!command || !m_router || !m_router->handle)
        return false;
    // The handler's answer becomes the filter's: true ends the key here, false lets the widget
    // have it.
    return m_router->handle(*command);
}

// Sorts a press by window. One in the panel can only end editing, one in a window opened from the
// panel is left alone, and any other closes the panel. The walk goes up from the pressed window,
// so the note window does not count as opened by the panel.
void ReminderPanelWatch::handlePress(const QObject &receiver)
{
    if (!isShown())
        return;
    const QWidget *window = windowOf(receiver);
    if (window == m_panel) {
        endEditingOutside(static_cast<const QWidget &>(receiver));
        return;
    }
    if (isOpenedBy(window, m_panel))
        return;
    m_panels->closeReminderPanel(m_noteID, false);
}

void ReminderPanelWatch::endEditingOutside(const QWidget &pressed)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_panel || !editsText(focus))
        return;
    // A spin box's line edit is part of its field.
    const QWidget *field = focus;
    if (qobject_cast<const QAbstractSpinBox *>(focus->parentWidget()))
        field = focus->parentWidget();
    // The walk starts at the pressed widget, so a press on a child of the field, such as a text
    // edit's viewport or a spin box's line edit, keeps the keyboard there.
    if (!isOpenedBy(&pressed, field))
        focus->clearFocus();
}
