/*
 * Holds one content widget and lays a strip of paper over its bottom. Changes of visibility, fade,
 * size or natural height all end in placeContent, which positions both children. The layer widget
 * itself is not hidden by setShown, only its children are, so a custom accessible interface asks
 * isShown to report the layer as invisible and childless.
 */
#include "library/fullpicture/FullPictureBodyLayer.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QAccessible>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <cmath>
#include <mutex>

// Paper over the content's last points, from clear to opaque.
class FullPictureBodyLayer::Fade final : public QWidget, public AccessiblyHidden
{
public:
    explicit Fade(QWidget *parent) : QWidget(parent)
    {
        // The strip lies over the content, so the pointer has to pass through it to reach what is
        // below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Hides QWidget::height() inside this class, which is why paintEvent names the base class to
    // get the widget's real height.
    double height = 0;
    QColor top;
    QColor bottom;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient paper(0, 0, 0, QWidget::height());
        QColor clear = top;
        clear.setAlpha(0);
        paper.setColorAt(0, clear);
        paper.setColorAt(1, bottom);
        painter.fillRect(rect(), paper);
    }
};

namespace {

// A layer that is not shown has no children for assistive tools and reads as invisible.
class BodyLayerAccessible final : public QAccessibleWidget
{
public:
    explicit BodyLayerAccessible(FullPictureBodyLayer *layer)
        : QAccessibleWidget(layer, QAccessible::Grouping), m_layer(layer)
    {}

    // This and child() test the same flag, so a tool that walks the children by index finds a
    // count and results that agree.
    int childCount() const override
    {
        return m_layer->isShown() ? QAccessibleWidget::childCount() : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        return m_layer->isShown() ? QAccessibleWidget::child(index) : nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || !m_layer->isShown();
        return state;
    }

private:
    FullPictureBodyLayer *m_layer;
};

QAccessibleInterface *makeBodyLayerAccessible(const QString &, QObject *object)
{
    if (auto *layer = qobject_cast<FullPictureBodyLayer *>(object))
        return new BodyLayerAccessible(layer);
    // Null leaves objects of other classes to the remaining factories.
    return nullptr;
}

} // namespace

FullPictureBodyLayer::FullPictureBodyLayer(QWidget *content, Sizing sizing, QWidget *parent)
    : QWidget(parent), m_content(content), m_fade(new Fade(this)), m_sizing(sizing)
{
    // One factory serves the layers of the whole process, so the first layer installs it for the
    // rest.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(makeBodyLayerAccessible); });
    // The layer becomes the content's parent and owner. A reparented child lands on top of its
    // siblings, so the fade has to be raised after this step.
    m_content->setParent(this);
    m_fade->raise();
    placeContent();
}

void FullPictureBodyLayer::setShown(bool shown)
{
    if (!assignIfChanged(m_shown, shown))
        return;
    // Not drawn rather than drawn transparent: an opacity effect inside the fan's posed proxy
    // is clipped upright and clashes with the scroll layer's own effect. The content keeps its
    // state and geometry while hidden.
    m_content->setVisible(shown);
    // Sets the fade's visibility from m_shown, which has to be updated by now.
    placeContent();
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    // For assistive tools the child count has just switched between 0 and the real one.
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void FullPictureBodyLayer::setBottomFade(double height, const QColor &paperAtTop,
                                         const QColor &paperAtBottom)
{
    m_fade->height = height;
    m_fade->top = paperAtTop;
    m_fade->bottom = paperAtBottom;
    placeContent();
    m_fade->update();
}

bool FullPictureBodyLayer::event(QEvent *event)
{
    // The content's natural height changed.
    if (event->type() == QEvent::LayoutRequest)
        placeContent();
    return QWidget::event(event);
}

void FullPictureBodyLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void FullPictureBodyLayer::placeContent()
{
    // Rounded up so that a part of a point still gets a full row: 17.6 gives a strip 18 high,
    // which in a layer 200 high starts at 182.
    const int fadeHeight = int(std::ceil(m_fade->height));
    m_fade->setGeometry(0, height() - fadeHeight, width(), fadeHeight);
    m_fade->setVisible(m_shown && fadeHeight > 0);
    if (m_sizing == Sizing::fill) {
        m_content->setGeometry(rect());
        return;
    }
    // Wrapped text gets its height from the width, so that is asked first. Qt reports -1 when a
    // widget has no height to suggest, hence the lower bound of 0. A content taller than the layer
    // is clipped by it.
    const int natural = m_content->hasHeightForWidth() ? m_content->heightForWidth(width())
                                                       : m_content->sizeHint().height();
    m_content->setGeometry(0, 0, width(), std::max(natural, 0));
}
