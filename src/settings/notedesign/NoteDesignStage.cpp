#include "settings/notedesign/NoteDesignStage.h"

#include "platform/desktop/DesktopAppearance.h"
#include "settings/notedesign/PreviewStageGlow.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// The highlight fading out by the middle and the hairline border, over the glow.
class NoteDesignStageRim final : public QWidget
{
public:
    explicit NoteDesignStageRim(NoteDesignStage &stage) : QWidget(&stage), m_stage(stage)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const bool dark = m_stage.isPreviewDark();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = PreviewStageGlow::cornerRadius;
        const QRectF inner = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient highlight(inner.topLeft(), QPointF(inner.left(), inner.center().y()));
        const QColor lit = QColor::fromRgbF(1, 1, 1, dark ? 0.10f : 0);
        highlight.setColorAt(0, lit);
        highlight.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        painter.setPen(QPen(QBrush(highlight), 0.5));
        painter.drawRoundedRect(inner, radius, radius);
        painter.setPen(QPen(dark ? QColor::fromRgbF(1, 1, 1, 0.07f) : QColor::fromRgbF(0, 0, 0, 0.10f),
                            0.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), radius, radius);
    }

private:
    NoteDesignStage &m_stage;
};

} // namespace

NoteDesignStage::NoteDesignStage(PreviewGlowPosition &glowPosition, LivePreviewSliderState &live,
                                 QWidget *parent)
    : QWidget(parent), m_glow(new PreviewStageGlow(glowPosition, live, this)),
      m_rim(new NoteDesignStageRim(*this))
{
}

void NoteDesignStage::setPreviewDark(bool dark)
{
    if (dark == m_previewDark)
        return;
    m_previewDark = dark;
    update();
    m_rim->update();
}

QColor NoteDesignStage::panelColor() const
{
    if (m_previewDark)
        return QColor::fromRgbF(0.03f, 0.03f, 0.03f);
    return QColor::fromRgbF(1, 1, 1, DesktopAppearance::isDark() ? 0.92f : 0.5f);
}

void NoteDesignStage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_glow->setGeometry(rect());
    m_rim->setGeometry(rect());
}

void NoteDesignStage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), panelRadius, panelRadius);
    painter.fillPath(panel, panelColor());
}
