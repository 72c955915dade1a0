#include "windows/reminderpanel/ReminderPanelWatch.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/reminderpanel/ReminderPanelPlacement.h"
#include "windows/services/ReminderPanelServices.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <utility>

namespace {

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

ReminderPanelWatch::ReminderPanelWatch(NoteWindowManager &manager, const QUuid &noteID,
                                       QWidget &panel, NoteWindow &noteWindow,
                                       std::shared_ptr<ReminderPanelKeyRouter> router,
                                       bool prefersLeft, GlobalPressMonitor *pressMonitor)
    : QObject(&manager), m_manager(&manager), m_noteID(noteID), m_panel(&panel),
      m_noteWindow(&noteWindow), m_router(std::move(router)), m_pressMonitor(pressMonitor),
      m_prefersLeft(prefersLeft)
{
    qApp->installEventFilter(this);
    if (m_pressMonitor && m_pressMonitor->isAvailable()) {
        m_pressMonitor->start();
        connect(m_pressMonitor, &GlobalPressMonitor::pressedElsewhere, this, [this] {
            if (isShown())
                m_manager->closeReminderPanel(m_noteID, false);
        });
    }
}

ReminderPanelWatch::~ReminderPanelWatch()
{
    detach();
}

void ReminderPanelWatch::stop()
{
    if (detach())
        deleteLater();
}

bool ReminderPanelWatch::detach()
{
    if (std::exchange(m_stopped, true))
        return false;
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_router)
        m_router->handle = {};
    if (m_pressMonitor) {
        disconnect(m_pressMonitor, nullptr, this, nullptr);
        if (m_pressMonitor->isAvailable())
            m_pressMonitor->stop();
    }
    return true;
}

bool ReminderPanelWatch::isShown() const
{
    return !m_stopped && m_manager && m_panel && m_panel->isVisible();
}

Rect ReminderPanelWatch::placedFrame(double height)
{
    const Rect note = m_noteWindow ? m_noteWindow->frame() : Rect();
    const Rect visible = m_manager ? m_manager->visibleFrameOf(note) : note;
    const double width =
        m_panel ? std::max(double(m_panel->width()), 1.0) : ReminderPanelPlacement::width;
    return ReminderPanelPlacement::frame(
        note, visible, width, std::min(ReminderPanelPlacement::maximumHeight(visible), height),
        m_prefersLeft);
}

void ReminderPanelWatch::reportContentHeight(double height)
{
    m_reportedHeight = height;
    if (std::exchange(m_resizeScheduled, true) || !m_manager)
        return;
    // Any number of reports in one turn make one resize.
    m_manager->scheduler().post(this, [this] {
        m_resizeScheduled = false;
        resizeToContent();
    });
}

void ReminderPanelWatch::resizeToContent()
{
    if (m_stopped || !m_panel || !m_noteWindow || !m_reportedHeight)
        return;
    const Rect placed = placedFrame(std::ceil(std::max(10.0, *m_reportedHeight)));
    const QRect frame = ScreenSpace::toQt(placed).toAlignedRect();
    if (frame != m_panel->geometry())
        m_panel->setGeometry(frame);
}

void ReminderPanelWatch::follow()
{
    if (!isShown() || !m_noteWindow)
        return;
    const double height =
        m_reportedHeight ? std::max(*m_reportedHeight, 1.0) : double(m_panel->height());
    const QRect frame = ScreenSpace::toQt(placedFrame(height)).toAlignedRect();
    if (frame != m_panel->geometry())
        m_panel->setGeometry(frame);
}

bool ReminderPanelWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (m_stopped)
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
            m_manager->closeReminderPanel(m_noteID, true);
        return true;
    }
    if (!inPanel || key.type() != QEvent::KeyPress)
        return false;
    // Met once, at the widget with the keyboard: an unclaimed key climbs to its parents. A
    // field being edited keeps its keys.
    const QWidget *focus = QApplication::focusWidget();
    if (focus && isOpenedBy(focus, m_panel) && (&receiver != focus || editsText(focus)))
        return false;
    const std::optional<ReminderPanelKeyCommand> command = commandOf(key);
    if (!command || !m_router || !m_router->handle)
        return false;
    return m_router->handle(*command);
}

void ReminderPanelWatch::handlePress(const QObject &receiver)
{
    if (!isShown())
        return;
    const QWidget *window = windowOf(receiver);
    if (window == m_panel || isOpenedBy(window, m_panel))
        return;
    m_manager->closeReminderPanel(m_noteID, false);
}
