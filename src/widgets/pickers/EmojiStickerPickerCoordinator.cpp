/*
 * Owns the life of the open picker: present builds the panel and view, place positions them, and
 * close undoes it all. The members describe one session and are set and cleared together, so an
 * empty m_panel means no picker is open. Picks come from the view through handlePick to the
 * opener's handler, and then restoreHostFocus runs from the event loop. An event filter on both
 * host and panel follows moves and notices either one closing.
 */
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"

#include "model/values/text/EmojiText.h"
#include "platform/desktop/PlacementScreenFrames.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/pickers/EmojiStickerPickerPanel.h"
#include "widgets/pickers/EmojiStickerPickerPlacement.h"
#include "widgets/pickers/EmojiStickerPickerView.h"

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

EmojiStickerPickerCoordinator &EmojiStickerPickerCoordinator::shared()
{
    // Created on first use and never deleted, so it is not torn down during static destruction at
    // exit.
    static auto *coordinator = new EmojiStickerPickerCoordinator;
    return *coordinator;
}

QWidget *EmojiStickerPickerCoordinator::hostWindow() const
{
    return m_hostWindow;
}

EmojiStickerPickerPanel *EmojiStickerPickerCoordinator::panel() const
{
    return m_panel;
}

void EmojiStickerPickerCoordinator::present(QWidget *hostWindow, const QString &currentText,
                                            bool picksSticker, PickHandler onPick,
                                            UserDefaults &defaults)
{
    close();
    if (!hostWindow) {
        QApplication::beep();
        return;
    }
    m_hostWindow = hostWindow;
    // Remembered before the panel is activated, so that a pick can give this widget the keyboard
    // back.
    m_hostResponder = hostWindow->focusWidget();
    m_onPick = std::move(onPick);
    m_hostPosition = hostWindow->pos();
    hostWindow->installEventFilter(this);
    m_hostDestroyed = connect(hostWindow, &QObject::destroyed, this, [this] { close(); });

    auto *panel = new EmojiStickerPickerPanel(hostWindow);
    // The view belongs to the panel and goes with it; `defaults` is passed on by reference and
    // must outlive both.
    auto *view = new EmojiStickerPickerView(
        currentText, picksSticker,
        [coordinator = QPointer(this)](const QString &emoji) {
            if (coordinator)
                coordinator->handlePick(emoji);
        },
        defaults, panel);
    view->move(0, 0);
    panel->setFixedSize(EmojiStickerPickerView::viewSize);
    connect(view, &EmojiStickerPickerView::closeRequested, this, [this] { close(); });
    // The host's level: above ordinary windows only when the host is.
    const Qt::WindowFlags levels = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;
    // The panel's own level bits are cleared before the host's are copied in. This comes before
    // show, because setWindowFlags hides a visible widget.
    panel->setWindowFlags((panel->windowFlags() & ~levels) | (hostWindow->windowFlags() & levels));
    panel->installEventFilter(this);
    // place moves m_panel, so it must be set first.
    m_panel = panel;
    place(hostWindow);
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void EmojiStickerPickerCoordinator::place(QWidget *hostWindow)
{
    const Rect hostFrame = ScreenSpace::fromQt(QRectF(hostWindow->frameGeometry()));
    const QList<Rect> areas = PlacementScreenFrames::forWindow(hostFrame);
    std::optional<Rect> mainVisibleFrame;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        mainVisibleFrame = ScreenSpace::visibleFrameOf(*primary);
    const QSize size = EmojiStickerPickerView::viewSize;
    const Rect frame = EmojiStickerPickerPlacement::frame(
        hostFrame, {double(size.width()), double(size.height())}, areas, mainVisibleFrame);
    m_panel->move(ScreenSpace::toQt(frame).topLeft().toPoint());
}

void EmojiStickerPickerCoordinator::close(QWidget *closingPanel)
{
    // Members are copied and cleared before the panel is closed, so the session is already over
    // when its Close event is sent.
    QWidget *host = m_hostWindow;
    EmojiStickerPickerPanel *panel = m_panel;
    if (host)
        host->removeEventFilter(this);
    disconnect(m_hostDestroyed);
    m_panel = nullptr;
    m_onPick = nullptr;
    m_hostWindow = nullptr;
    m_hostResponder = nullptr;
    if (!panel)
        return;
    panel->removeEventFilter(this);
    if (panel != closingPanel)
        panel->close(); // deletes itself on close
}

void EmojiStickerPickerCoordinator::handlePick(const QString &text)
{
    // A pick arriving after close finds no handler and is dropped.
    if (!m_onPick)
        return;
    const std::optional<QString> emoji = EmojiText::firstEmoji(text);
    if (!emoji) {
        QApplication::beep();
        return;
    }
    // The handler may open another picker; the focus goes back only to this one's host.
    const QPointer<EmojiStickerPickerPanel> pickedIn = m_panel;
    m_onPick(*emoji);
    // A changed m_panel means the handler closed this picker or opened another, whose focus must
    // be left alone.
    if (!pickedIn || pickedIn != m_panel)
        return;
    if (QWidget *focused = pickedIn->focusWidget())
        focused->clearFocus();
    QMetaObject::invokeMethod(
        this, [this, pickedIn] { restoreHostFocus(pickedIn); }, Qt::QueuedConnection);
}

void EmojiStickerPickerCoordinator::restoreHostFocus(QPointer<EmojiStickerPickerPanel> pickedIn)
{
    // Checked again because the call was queued: the picker may have closed or been replaced
    // meanwhile.
    if (!pickedIn || pickedIn != m_panel || !m_hostWindow)
        return;
    m_hostWindow->raise();
    m_hostWindow->activateWindow();
    // The remembered widget may be gone or may have moved to another window.
    if (m_hostResponder && m_hostResponder->window() == m_hostWindow)
        m_hostResponder->setFocus(Qt::OtherFocusReason);
}

bool EmojiStickerPickerCoordinator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Close) {
        // The panel is already closing, so it is named here to keep close from closing it a second
        // time.
        close(m_panel);
    } else if (watched == m_hostWindow) {
        switch (event->type()) {
        case QEvent::Close:
        case QEvent::Hide: close(); break;
        case QEvent::Move:
            // The panel moves with its host, as a child window does.
            if (m_panel)
                m_panel->move(m_panel->pos() + m_hostWindow->pos() - m_hostPosition);
            // Becomes the base for the next move: a host going from (100, 100) to (130, 90) shifts
            // the panel by (30, -10).
            m_hostPosition = m_hostWindow->pos();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
