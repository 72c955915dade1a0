/*
 * Wraps the popover's content in a window that sizes itself to that content and paints its own
 * background and edge. Escape goes to the callback given at construction, other keys to QWidget.
 */
#include "capture/keywords/KeywordPopoverPanel.h"

#include "capture/keywords/KeywordColors.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

KeywordPopoverPanel::KeywordPopoverPanel(QWidget *content, QWidget *noteWindow,
                                         std::function<void()> onEscape)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint), m_onEscape(std::move(onEscape))
{
    setObjectName(QStringLiteral("KeywordPopover"));
    setWindowTitle(tr("Keyword"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    // One pixel stays free on each side for the edge paintEvent() draws, and the fixed-size
    // constraint makes the window follow the content's size hint.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
    // A note kept above others keeps its popover above them too.
    if (noteWindow && noteWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
}

void KeywordPopoverPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_onEscape) {
        m_onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KeywordPopoverPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(KeywordColors::tertiary(palette()));
    // Moving in by half a pixel puts the one-wide pen on the outermost pixels.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
