#include "capture/jotbar/JotBarPanel.h"

#include "model/appearance/AppDarkMode.h"
#include "platform/desktop/DesktopCompositor.h"
#include "widgets/jot/JotSchemeColors.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>

JotBarPanel::JotBarPanel(std::function<bool(const QKeyEvent &)> keyMap, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_keyMap(std::move(keyMap)), m_translucent(DesktopCompositor::isActive())
{
    setAttribute(Qt::WA_TranslucentBackground, m_translucent);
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
    if (m_translucent)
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

void JotBarPanel::paintEvent(QPaintEvent *)
{
    if (m_translucent)
        return;
    // Without a compositor nothing shows through: an opaque ground in the bar's scheme.
    QPainter(this).fillRect(rect(), JotSchemeColors::windowBackground(appIsInDarkMode()));
}

void JotBarPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}
