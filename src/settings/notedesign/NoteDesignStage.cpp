/*
 * Paints the panel behind the sample note and layers a glow and a rim over it as child widgets.
 * Panel and rim both take their colours from m_darkness, a number from 0 to 1 that
 * setPreviewDark() moves by animation or sets at once. Whatever changes that number must therefore
 * repaint both widgets.
 */
#include "settings/notedesign/NoteDesignStage.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DesktopAppearance.h"
#include "settings/notedesign/PreviewStageGlow.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace {

constexpr int stageBlendMs = 400;

// The highlight fading out by the middle and the hairline border, over the glow.
class NoteDesignStageRim final : public QWidget
{
public:
    explicit NoteDesignStageRim(NoteDesignStage &stage) : QWidget(&stage), m_stage(stage)
    {
        // The rim covers the whole stage, so without this it would take mouse events meant for
        // what lies below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const double darkness = m_stage.darkness();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = PreviewStageGlow::cornerRadius;
        const QRectF inner = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient highlight(inner.topLeft(), QPointF(inner.left(), inner.center().y()));
        // The lit edge grows with the darkness: it is invisible at 0 and 10 % white at 1.
        const QColor lit = QColor::fromRgbF(1, 1, 1, float(0.10 * darkness));
        highlight.setColorAt(0, lit);
        highlight.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        painter.setPen(QPen(QBrush(highlight), 0.5));
        painter.drawRoundedRect(inner, radius, radius);
        painter.setPen(QPen(ColorMixing::mixed(QColor::fromRgbF(0, 0, 0, 0.10f),
                                               QColor::fromRgbF(1, 1, 1, 0.07f), darkness),
                            0.5));
        // Half the pen's width of inset keeps the 0.5-point border inside the widget, where it is
        // not clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), radius, radius);
    }

private:
    NoteDesignStage &m_stage;
};

} // namespace

// The glow is created before the rim, and later siblings stack higher, so the rim is drawn over
// the glow.
NoteDesignStage::NoteDesignStage(PreviewGlowPosition &glowPosition, LivePreviewSliderState &live,
                                 QWidget *parent)
    : QWidget(parent), m_glow(new PreviewStageGlow(glowPosition, live, this)),
      m_rim(new NoteDesignStageRim(*this)), m_blend(new QVariantAnimation(this))
{
    m_blend->setDuration(stageBlendMs);
    m_blend->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_darkness = value.toDouble();
        update();
        m_rim->update();
    });
}

void NoteDesignStage::setPreviewDark(bool dark)
{
    // A repeated call must not restart a blend that is already on its way to the same end.
    if (!assignIfChanged(m_previewDark, dark))
        return;
    m_blend->stop();
    // A hidden stage also jumps straight to the end, so it does not open in the middle of a blend.
    if (AccessibilitySettings::reduceMotion() || !isVisible()) {
        m_darkness = dark ? 1 : 0;
        update();
        m_rim->update();
        return;
    }
    // Starts from the darkness on screen: a change back to light at 0.3 runs from 0.3 to 0 without
    // a jump.
    m_blend->setStartValue(m_darkness);
    m_blend->setEndValue(dark ? 1.0 : 0.0);
    m_blend->start();
}

QColor NoteDesignStage::panelColor() const
{
    const QColor light = QColor::fromRgbF(1, 1, 1, DesktopAppearance::isDark() ? 0.92f : 0.5f);
    return ColorMixing::mixed(light, QColor::fromRgbF(0.03f, 0.03f, 0.03f), m_darkness);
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
    RoundedFillStamp::fillSmooth(painter, QRectF(rect()), panelRadius, panelColor());
}
