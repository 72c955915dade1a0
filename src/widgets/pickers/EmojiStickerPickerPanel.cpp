#include "widgets/pickers/EmojiStickerPickerPanel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

EmojiStickerPickerPanel::EmojiStickerPickerPanel(QWidget *host)
    : QWidget(host, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Emoji"));
}

void EmojiStickerPickerPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        return event->accept();
    QWidget::mousePressEvent(event);
}
