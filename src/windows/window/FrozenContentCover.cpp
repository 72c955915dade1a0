#include "windows/window/FrozenContentCover.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

FrozenContentCover::FrozenContentCover(QWidget &window, QWidget &content)
    : QWidget(&window), m_picture(content.grab())
{
    setObjectName(QStringLiteral("frozen-content-cover"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (QLayout *layout = window.layout())
        layout->setEnabled(false);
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
    if (QLayout *layout = window->layout()) {
        layout->setEnabled(true);
        layout->activate();
    }
}

bool FrozenContentCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void FrozenContentCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}
