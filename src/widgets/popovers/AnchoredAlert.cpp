#include "widgets/popovers/AnchoredAlert.h"

#include "widgets/popovers/AlertHost.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <memory>

namespace AnchoredAlert {

namespace {

constexpr int margin = 4;
// The buttons in the order they were asked for; the box itself keeps them by role.
constexpr auto orderedButtonsProperty = "mirvoOrderedButtons";

QMessageBox::Icon iconFor(AlertRequest::Style style)
{
    switch (style) {
    case AlertRequest::Style::Informational:
        return QMessageBox::Information;
    case AlertRequest::Style::Warning:
        return QMessageBox::Warning;
    case AlertRequest::Style::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Ends the alert with `dismissedResponse` when its host closes, hides or goes.
class HostWatcher final : public QObject
{
public:
    HostWatcher(QWidget *host, QMessageBox *box) : QObject(box), m_box(box)
    {
        host->installEventFilter(this);
        connect(host, &QObject::destroyed, this, &HostWatcher::dismiss);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
            dismiss();
        return QObject::eventFilter(watched, event);
    }

private:
    void dismiss()
    {
        if (m_box && m_box->isVisible())
            m_box->done(dismissedResponse);
    }

    QPointer<QMessageBox> m_box;
};

QWindow *outerWindow(const QWindow *window)
{
    return window->parent() ? window->parent() : window->transientParent();
}

// Whether the box, modal to its host, keeps input from the window: the window or one of the
// windows it hangs on is one the box hangs on (Qt's rule for window-modal dialogs).
bool keepsInputFrom(const QMessageBox &box, const QWindow &window)
{
    const QWindow *boxWindow = box.windowHandle();
    if (!boxWindow)
        return false;
    for (const QWindow *blocked = &window; blocked; blocked = outerWindow(blocked)) {
        if (blocked == boxWindow)
            return false;
        for (const QWindow *hung = outerWindow(boxWindow); hung; hung = outerWindow(hung)) {
            if (hung == blocked)
                return true;
        }
    }
    return false;
}

// A window the box blocks that takes the keyboard hands it to the box. On X11 a panel of the
// host that loses the keyboard to the box has Qt give it to the host instead (the host counts as
// the blocking window), and the user's answer would reach nothing.
void keepKeyboardInBox(QMessageBox *box)
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow *focused) {
        if (focused && box->isVisible() && keepsInputFrom(*box, *focused))
            box->activateWindow();
    });
}

void addAccessory(QMessageBox &box, QWidget *accessory)
{
    accessory->setParent(&box);
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // Under the texts and in their column (the last), above the buttons, which the box keeps
    // in its last row across every column.
    const int buttonsRow = grid->rowCount() - 1;
    const int textColumn = grid->columnCount() - 1;
    QLayoutItem *buttons = grid->itemAtPosition(buttonsRow, 0);
    if (buttons)
        grid->removeItem(buttons);
    grid->addWidget(accessory, buttonsRow, textColumn);
    if (buttons)
        grid->addItem(buttons, buttonsRow + 1, 0, 1, textColumn + 1);
}

// Where the keyboard goes back to when the alert closes: the window that had it and the widget
// in it that had it, else the host. Left to the window system, a window without a title bar
// (the Full Picture's) may get nothing back; left to Qt, the window may take the keyboard back
// in another of its widgets (a note's scroll view rather than its text), and the keys would
// reach nothing until a click.
struct KeyboardHome
{
    QPointer<QWidget> window;
    QPointer<QWidget> focus;
};

KeyboardHome keyboardHomeFor(QWidget *host)
{
    QWidget *active = QApplication::activeWindow();
    if (!active || active->windowType() == Qt::Popup || active->windowType() == Qt::ToolTip)
        return {host, host ? host->focusWidget() : nullptr};
    return {active, QApplication::focusWidget()};
}

void giveKeyboardBack(const KeyboardHome &home)
{
    if (!home.window || !home.window->isVisible())
        return;
    if (home.focus && home.focus->window() == home.window && home.focus->isVisible())
        home.focus->setFocus(Qt::ActiveWindowFocusReason);
    if (!home.window->isActiveWindow())
        home.window->activateWindow();
}

} // namespace

QPoint topLeftFor(QPoint point, QSize size, QRect visible)
{
    int x = point.x() - size.width() / 2;
    int y = point.y();
    x = std::max(x, visible.left() + margin);
    y = std::max(y, visible.top() + margin);
    x = std::min(x, visible.left() + visible.width() - size.width() - margin);
    y = std::min(y, visible.top() + visible.height() - size.height() - margin);
    return {x, y};
}

QWidget *hostAt(QPoint point, QWidget *owner)
{
    QWidget *window = owner ? owner->window() : QApplication::topLevelAt(point);
    // An open menu or a tool tip is gone in a moment; it would take the alert with it.
    if (window && !owner &&
        (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip))
        window = nullptr;
    QWidget *outermost = window;
    for (QWidget *climbing = window; climbing;
         climbing = climbing->parentWidget() ? climbing->parentWidget()->window() : nullptr) {
        if (AlertHost::is(climbing)) {
            outermost = climbing;
            break;
        }
        outermost = climbing;
    }
    return outermost && outermost->isVisible() ? outermost : nullptr;
}

QMessageBox *make(const AlertRequest &request, QWidget *accessory)
{
    auto *box = new QMessageBox(iconFor(request.style), QGuiApplication::applicationDisplayName(),
                                request.message);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(request.informativeText);
    if (accessory)
        addAccessory(*box, accessory);
    const QStringList titles =
        request.buttons.isEmpty() ? QStringList{QMessageBox::tr("OK")} : request.buttons;
    QList<QAbstractButton *> buttons;
    for (const QString &title : titles) {
        buttons << box->addButton(title, buttons.isEmpty() ? QMessageBox::AcceptRole
                                                           : QMessageBox::RejectRole);
    }
    box->setDefaultButton(static_cast<QPushButton *>(buttons.first()));
    box->setProperty(orderedButtonsProperty, QVariant::fromValue(buttons));
    return box;
}

void begin(QMessageBox *box, QPoint point, QWidget *owner,
           std::function<void(int response)> completion)
{
    QWidget *host = hostAt(point, owner);
    if (host) {
        box->setParent(host, box->windowFlags());
        new HostWatcher(host, box);
        keepKeyboardInBox(box);
    }
    box->setWindowModality(host ? Qt::WindowModal : Qt::ApplicationModal);

    // Answered once: by a button, or with `dismissedResponse` when the box goes without one
    // (its host hid or closed, or was deleted and took the box with it).
    auto answer = std::make_shared<std::function<void(int)>>(std::move(completion));
    const auto respond = [answer](int response) {
        if (auto pending = std::exchange(*answer, nullptr))
            pending(response);
    };
    const auto buttons = box->property(orderedButtonsProperty).value<QList<QAbstractButton *>>();
    // Given back before the answer, so that a window the answer opens takes the keyboard.
    const KeyboardHome keyboardHome = keyboardHomeFor(host);
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, respond, keyboardHome] {
        giveKeyboardBack(keyboardHome);
        const qsizetype index = buttons.indexOf(box->clickedButton());
        respond(index < 0 ? dismissedResponse : firstButtonResponse + int(index));
    });
    QObject::connect(box, &QObject::destroyed, [respond] { respond(dismissedResponse); });

    box->show();
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize size = box->frameGeometry().size();
    box->move(screen ? topLeftFor(point, size, screen->availableGeometry())
                     : QPoint(point.x() - size.width() / 2, point.y()));
}

int run(QMessageBox *box, QPoint point, QWidget *owner)
{
    QEventLoop loop;
    int response = dismissedResponse;
    begin(box, point, owner, [&](int answered) {
        response = answered;
        loop.quit();
    });
    loop.exec();
    return response;
}

} // namespace AnchoredAlert
