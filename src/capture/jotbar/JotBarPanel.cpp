#include "capture/jotbar/JotBarPanel.h"

#include "model/appearance/AppDarkMode.h"
#include "platform/desktop/DesktopCompositor.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>

JotBarPanel::JotBarPanel(std::function<bool(const QKeyEvent &)> keyMap, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_keyMap(std::move(keyMap))
{
    // Without a compositor the window keeps to the bar and the surfaces shown under it.
    TranslucentWindow::apply(*this).followOutlines();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Mirvo Jot Bar"));
    setObjectName(QStringLiteral("JotBarPanel"));
}

void JotBarPanel::setContent(QWidget *content)
{
    m_content = content;
    content->setParent(this);
    content->setGeometry(rect());
    // The input and the bar's buttons each see keys first; the map must see them before.
    content->installEventFilter(this);
    for (QWidget *child : content->findChildren<QWidget *>())
        child->installEventFilter(this);
    installEventFilter(this);
    if (QWindow *handle = windowHandle())
        DesktopCompositor::setBlurBehind(*handle, true);
}

bool JotBarPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A key a widget leaves unused travels up to its parents: the map sees it only where it
    // was sent.
    const QWidget *focus = focusWidget();
    const QObject *target = focus ? static_cast<const QObject *>(focus) : this;
    if (event->type() == QEvent::KeyPress && watched == target && m_keyMap &&
        m_keyMap(*static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void JotBarPanel::showEvent(QShowEvent *event)
{
    // The surfaces' tints come out on the scheme's ground where nothing shows through.
    TranslucentWindow::of(*this)->setGround(JotSchemeColors::windowBackground(appIsInDarkMode()));
    QWidget::showEvent(event);
}

void JotBarPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}
