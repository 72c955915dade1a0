/*
 * Sets up the picker's window, which deletes itself on close, so holders need a guarded pointer.
 */
#include "widgets/pickers/EmojiStickerPickerPanel.h"

#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

EmojiStickerPickerPanel::EmojiStickerPickerPanel(QWidget *host)
    : QWidget(host, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    // Without a compositor the window keeps to the picker's rounded card.
    TranslucentWindow::apply(*this).followOutlines();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Emoji"));
}

void EmojiStickerPickerPanel::mousePressEvent(QMouseEvent *event)
{
    // startSystemMove needs a native window and may be refused; the press then gets the default
    // handling.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        return event->accept();
    QWidget::mousePressEvent(event);
}
