/*
 * Lays a row's content out between the gutter and a trailing margin, then paints it with its
 * connector, straight to the painter or through an offscreen image while the wave lights the row.
 * Layout has to run first, since painting reads the frames it sets. The toggle is painted last and
 * outside that image, so the light never brightens it.
 */
#include "library/minis/checklist/ChecklistRowNode.h"

#include "library/minis/checklist/ChecklistWave.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double topLevelInset = 17;
constexpr double subtaskInset = 32;
constexpr double trailingInset = 8;
constexpr double verticalInset = 5;
constexpr double topLevelToggleX = 8;
constexpr double subtaskToggleX = 23;
constexpr double waveBrightness = 0.08;
constexpr double connectorOpacity = 0.22;

// Raises every drawn pixel's channels by `amount` of its coverage, as a brightness filter does.
void brighten(QImage &image, double amount)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, ++pixel) {
            const int alpha = qAlpha(*pixel);
            if (alpha == 0)
                continue;
            // In premultiplied pixels no channel may exceed alpha, so the lift shrinks with
            // coverage and is capped there. With amount 0.08 and alpha 128 the lift is 10, and a
            // red of 120 ends at 128, not 130.
            const int lift = qRound(amount * alpha);
            *pixel =
                qRgba(std::min(alpha, qRed(*pixel) + lift), std::min(alpha, qGreen(*pixel) + lift),
                      std::min(alpha, qBlue(*pixel) + lift), alpha);
        }
    }
}

} // namespace

ChecklistRowNode::ChecklistRowNode(ChecklistBuild build, Setup setup,
                                   std::unique_ptr<CardNode> content,
                                   std::unique_ptr<CardNode> toggle)
    : m_build(std::move(build)), m_setup(std::move(setup)), m_content(&addChild(std::move(content)))
{
    if (toggle)
        m_toggle = &addChild(std::move(toggle));
}

QSizeF ChecklistRowNode::layout(double offeredWidth)
{
    const double leading = m_setup.subtask ? subtaskInset : topLevelInset;
    // A subtask offered 30 would get 30 - 32 - 8 = -10, so the width is held at 0.
    const QSizeF content = m_content->layout(std::max(0.0, offeredWidth - leading - trailingInset));
    m_content->frame = QRectF(QPointF(leading, verticalInset), content);
    // Content wider than its share widens the row instead of being cut. Offered 200, a top-level
    // row gives its content 175; content 20 high makes the row 30 high.
    const QSizeF size(std::max(offeredWidth, leading + content.width() + trailingInset),
                      content.height() + 2 * verticalInset);
    if (m_toggle) {
        const QSizeF toggle = m_toggle->layout(size.width());
        const double x = m_setup.subtask ? subtaskToggleX : topLevelToggleX;
        // Centred on the finished row, whose height the toggle does not influence.
        m_toggle->frame = QRectF(QPointF(x, (size.height() - toggle.height()) / 2), toggle);
    }
    return size;
}

void ChecklistRowNode::paint(QPainter &painter) const
{
    // Read while painting, so the wave needs only a repaint and no new nodes.
    const double light = ChecklistWave::light(m_build->state(), m_setup.index);
    if (light > 0) {
        const QTransform transform = painter.deviceTransform();
        // The length of the transformed x axis, which stays right under rotation. At scale 2 a row
        // of 200 by 30 gets an image of 400 by 60, drawn back at its own size through the device
        // pixel ratio.
        const double scale = std::max(1.0, std::hypot(transform.m11(), transform.m12()));
        QImage layer(qCeil(frame.width() * scale), qCeil(frame.height() * scale),
                     QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(scale);
        layer.fill(Qt::transparent);
        {
            // The inner painter must end before the image's pixels are changed.
            QPainter layerPainter(&layer);
            paintContainer(layerPainter);
        }
        brighten(layer, waveBrightness * light);
        painter.drawImage(QPointF(), layer);
    } else {
        paintContainer(painter);
    }
    if (m_toggle) {
        painter.save();
        painter.translate(m_toggle->frame.topLeft());
        m_toggle->paint(painter);
        painter.restore();
    }
}

void ChecklistRowNode::paintContainer(QPainter &painter) const
{
    painter.save();
    painter.translate(m_content->frame.topLeft());
    m_content->paint(painter);
    painter.restore();
    // Tests whether a value is there, not what it is: false still draws a connector.
    if (!m_setup.connectorContinues)
        return;
    const ChecklistMiniRules::Connector connector =
        ChecklistMiniRules::connector(frame.height(), *m_setup.connectorContinues);
    painter.save();
    painter.setPen(QPen(m_build->colors.accent.withAlpha(connectorOpacity).toQColor(), 1,
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(connector.stem);
    painter.drawLine(connector.tick);
    painter.restore();
}

void ChecklistRowNode::pointerReleased(QPointF, bool inside)
{
    // Copied, so the function survives its own call even if that destroys this row.
    const std::function<void()> activate = m_build->mini.onActivate;
    if (inside && activate)
        activate();
}
