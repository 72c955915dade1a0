/*
 * Hosts the balloon container in a separate tool window and keeps the window's shape, the
 * container's geometry and the keyboard in step with it. Each resize refreshes the shape; a change
 * of arrow alone needs an explicit refresh. Escape is handed to the callback instead of closing
 * the window here.
 */
#include "objects/footnotes/FootnoteBalloonPanel.h"

#include "objects/footnotes/FootnoteBalloonContainerView.h"
#include "objects/footnotes/FootnoteBodyEditor.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainterPath>

FootnoteBalloonPanel::FootnoteBalloonPanel(FootnoteBalloonContainerView *container,
                                           QWidget *noteWindow, std::function<void()> onCancel)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint), m_container(container),
      m_onCancel(std::move(onCancel))
{
    // Without a compositor the window keeps to the balloon and its arrow.
    TranslucentWindow::apply(*this).followShape([this] {
        // The size and arrow are read when the shape is asked for, so the arrow fields must be set
        // before a reshape.
        return TranslucentWindow::Shape{
            TranslucentWindow::regionOf(FootnoteBalloonContainerView::balloonPath(
                width(), height(), m_container->arrowSide, m_container->arrowYInView)),
            {}};
    });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FootnoteBalloon"));
    setWindowTitle(tr("Footnote"));
    m_container->setParent(this);
    // A note kept above others keeps its balloon above them too.
    if (noteWindow && noteWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
}

void FootnoteBalloonPanel::refreshShape()
{
    m_container->setGeometry(rect());
    // Setting an unchanged size sends the container no resize event, so the content is laid out
    // explicitly; otherwise a switch of arrow side would leave it over the arrow strip.
    m_container->layoutContent();
    TranslucentWindow::of(*this)->reshape();
    m_container->update();
}

void FootnoteBalloonPanel::resizeEvent(QResizeEvent *)
{
    refreshShape();
}

void FootnoteBalloonPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_onCancel)
            m_onCancel();
        return;
    }
    // Keys held with Control skip the forwarding and get the default handling, so a shortcut does
    // not move the focus into the text.
    auto *editor = findChild<FootnotePlaceholderTextView *>();
    if (editor && !editor->hasFocus() && !(event->modifiers() & Qt::ControlModifier)) {
        // The first key typed into the balloon starts editing, with that very key.
        editor->setFocus(Qt::OtherFocusReason);
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                       event->isAutoRepeat(), ushort(event->count()));
        QCoreApplication::sendEvent(editor, &copy);
        return;
    }
    QWidget::keyPressEvent(event);
}
