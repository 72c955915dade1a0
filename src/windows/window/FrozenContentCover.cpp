#include "windows/window/FrozenContentCover.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

FrozenContentCover::FrozenContentCover(QWidget &window, QWidget &content)
    : QWidget(&window), m_picture(content.grab()), m_content(&content),
      m_minimumSize(content.minimumSize()), m_maximumSize(content.maximumSize())
{
    setObjectName(QStringLiteral("frozen-content-cover"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Opaque, so the content under it is not painted again each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    content.setFixedSize(content.size());
    setGeometry(window.rect());
    window.installEventFilter(this);
    raise();
    show();
}

FrozenContentCover::~FrozenContentCover()
{
    auto *window = parentWidget();
    if (!window)
        return;
    window->removeEventFilter(this);
    if (!m_content)
        return;
    m_content->setMinimumSize(m_minimumSize);
    m_content->setMaximumSize(m_maximumSize);
    if (QLayout *layout = window->layout())
        layout->activate();
}

bool FrozenContentCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void FrozenContentCover::paintEvent(QPaintEvent *)
{
    // Drawn without smoothing: the picture shows only while the window moves, and a smooth
    // stretch costs several times as much each frame.
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}
