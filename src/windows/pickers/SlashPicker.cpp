/*
 * Runs the life of one picker panel: the constructor makes it, present shows it once, and dismiss
 * closes it for good. While it is shown, an event filter on the application, the press monitor,
 * the application state and the panel's own closing all lead to dismiss. Several of these can fire
 * for one action, so m_dismissed lets only the first through. Deletion is deferred because dismiss
 * often runs inside a handler of the picker or its panel.
 */
#include "windows/pickers/SlashPicker.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPressMonitor.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

namespace {

bool isBareEscape(const QKeyEvent &key)
{
    // The keypad modifier isn't listed, so it doesn't stop an Escape from counting as bare.
    constexpr Qt::KeyboardModifiers stopping =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key.key() == Qt::Key_Escape && !(key.modifiers() & stopping);
}

} // namespace

SlashPicker::SlashPicker(QWidget &noteWindow, QWidget *editor, GlobalPressMonitor *presses,
                         Keyboard keyboard)
    : m_parent(&noteWindow), m_editor(editor), m_panel(new ContextMenuPanel(&noteWindow)),
      m_presses(presses ? presses : &GlobalPressMonitor::system()), m_keyboard(keyboard)
{
    // Without a compositor the panel keeps to the surface its content paints.
    TranslucentWindow::apply(*m_panel).followOutlines();
    m_panel->rowKind = QStringLiteral("picker");
    // These are set before the first show, so that showing the panel doesn't take activation from
    // the note window.
    if (keyboard == Keyboard::Leaves) {
        m_panel->setAttribute(Qt::WA_ShowWithoutActivating);
        m_panel->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        m_panel->setFocusPolicy(Qt::NoFocus);
    }
}

SlashPicker::~SlashPicker()
{
    // qApp is null once the application object has gone, so it is checked before the filter is
    // removed.
    if (m_watching && qApp)
        qApp->removeEventFilter(this);
    // After dismiss, or once the note window has destroyed the panel, this pointer is null and the
    // delete does nothing.
    delete m_panel;
}

ContextMenuPanel *SlashPicker::panel() const
{
    return m_panel;
}

QWidget *SlashPicker::parentWindow() const
{
    return m_parent;
}

void SlashPicker::present(QWidget *content, const Rect &frame)
{
    // One use only: a second call, or one after dismissal, does nothing, and `content` is then not
    // taken over.
    if (m_shown || m_dismissed || !m_panel || !m_parent)
        return;
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // Rounds outwards to whole pixels so no content is cut: a left edge at 100 with a width of
    // 272.05 gives a width of 273.
    m_panel->setGeometry(ScreenSpace::toQt(frame).toAlignedRect());
    m_shown = true;

    // Installed before show, so the panel's first WindowActivate already passes through
    // eventFilter.
    qApp->installEventFilter(this);
    m_watching = true;
    if (m_presses && m_presses->isAvailable()) {
        // Balanced by the stop in dismiss, which depends on m_shown and the same availability
        // test.
        m_presses->start();
        connect(m_presses, &GlobalPressMonitor::pressedElsewhere, this,
                &SlashPicker::pressedElsewhere);
    }
    if (closesOnDeactivation())
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive)
                        dismiss(false);
                });
    // The note going takes the panel with it; the picker goes too.
    connect(m_panel, &ContextMenuPanel::closed, this, [this] { dismiss(false); });

    m_panel->show();
    m_panel->raise();
    // Focus has to end up inside the panel, since the default handleKey acts only when the focused
    // widget's window is the panel.
    if (m_keyboard == Keyboard::Takes) {
        m_panel->activateWindow();
        content->setFocus(Qt::PopupFocusReason);
    }
}

void SlashPicker::dismiss(bool refocus)
{
    // Set before anything else, so closing or deactivation set off by the steps below returns here
    // at once.
    if (std::exchange(m_dismissed, true))
        return;
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
    if (m_presses) {
        disconnect(m_presses, nullptr, this, nullptr);
        if (m_shown && m_presses->isAvailable())
            m_presses->stop();
    }
    disconnect(qApp, nullptr, this, nullptr);
    if (ContextMenuPanel *panel = m_panel.data()) {
        // Cleared and disconnected before hiding, so nothing that runs during the hide finds the
        // panel through this picker.
        m_panel = nullptr;
        disconnect(panel, nullptr, this, nullptr);
        panel->hide();
        // It may be the one delivering the event that closes it.
        if (!panel->isBeingDestroyed())
            panel->deleteLater();
    }
    if (refocus && m_parent && m_parent->isVisible()) {
        m_parent->raise();
        m_parent->activateWindow();
        if (m_editor)
            m_editor->setFocus(Qt::OtherFocusReason);
    }
    // Deferred, since the caller may be a signal handler or event filter still running on this
    // object.
    deleteLater();
}

// A picker that leaves the keyboard, with a working monitor, stays open when the program loses
// activation; a press elsewhere closes it instead.
bool SlashPicker::closesOnDeactivation() const
{
    // Without a way to see presses in other programs, leaving the program stands for one.
    return m_keyboard == Keyboard::Takes || !m_presses || !m_presses->isAvailable();
}

// Sees events for the whole application, so each case narrows down by the watched object. Mouse,
// close and activation events always go on; only a key that handleKey claims is swallowed.
bool SlashPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (m_dismissed)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Met at the widget it goes to, not at the window that routes it; it always goes on.
        if (watched->isWidgetType())
            handleMouseDown(*static_cast<QWidget *>(watched));
        return false;
    case QEvent::Close:
        if (watched == m_parent)
            dismiss(false);
        return false;
    case QEvent::WindowActivate:
        // A platform that activates every shown window: the note takes the keyboard back.
        if (m_keyboard == Keyboard::Leaves && watched == m_panel && m_parent)
            m_parent->activateWindow();
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Keys also pass through the window object before they reach a widget; the type check
        // skips that first delivery.
        return watched->isWidgetType() && handleKey(*static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool SlashPicker::handleKey(QKeyEvent &key)
{
    QWidget *focused = QApplication::focusWidget();
    if (!m_panel || !isBareEscape(key) || !focused || focused->window() != m_panel)
        return false;
    key.accept();
    // The override only claims the key from shortcuts. Closing waits for the press; otherwise
    // focus would be back in the note in time for the press to land there.
    if (key.type() == QEvent::KeyPress)
        dismiss(true);
    return true;
}

void SlashPicker::handleMouseDown(QWidget &receiver)
{
    // window() resolves any child of the panel to the panel itself, so presses on its rows don't
    // close it.
    if (m_panel && receiver.window() != m_panel)
        dismiss(false);
}

void SlashPicker::pressedElsewhere()
{
    dismiss(false);
}
