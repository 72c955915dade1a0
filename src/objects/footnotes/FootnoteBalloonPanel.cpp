#include "objects/footnotes/FootnoteBalloonPanel.h"

#include "objects/footnotes/FootnoteBalloonContainerView.h"
#include "objects/footnotes/FootnoteBodyEditor.h"
#include "platform/desktop/DesktopCompositor.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>

FootnoteBalloonPanel::FootnoteBalloonPanel(FootnoteBalloonContainerView *container,
                                           QWidget *noteWindow, std::function<void()> onCancel)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint), m_container(container),
      m_onCancel(std::move(onCancel))
{
    setAttribute(Qt::WA_TranslucentBackground);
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
    m_container->layoutContent();
    if (!DesktopCompositor::isActive())
        setMask(QRegion(FootnoteBalloonContainerView::balloonPath(
                            width(), height(), m_container->arrowSide, m_container->arrowYInView)
                            .toFillPolygon()
                            .toPolygon()));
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
