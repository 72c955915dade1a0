/*
 * Draws custom sort's look over one note and keeps the Done button in step with it. `setChrome`
 * stores the new chrome, settles or starts the easing of `m_selectedness`, then styles, places and
 * shows the button. Painting works from that stored state and the widget's size, so an animation
 * tick needs only a repaint. The band height and the size together decide the cover and the
 * button's frame, which is why the button is placed again after either changes.
 */
#include "widgets/stacksort/StackCustomSortChromeView.h"

#include "model/appearance/ColorMath.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/glyphs/SymbolGlyphs.h"
#include "widgets/stacksort/StackCustomSortDoneButton.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Above the centre of the area below the band, where the Done button stands.
constexpr double doneButtonLift = 54;
// Measured along the middle of the stroke: 14.5 plus one width of 1.5 makes 16 across, which fits
// the 17-point circle frame.
constexpr double ringDiameter = 14.5;
constexpr double ringWidth = 1.5;
constexpr double unselectedOpacity = 0.5;

QColor colorOf(const QString &hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

// Keeps the band between 0 and the note's height: a 30-point note with a band of 46.75 gets 30, so
// the cover has no height rather than a negative one.
double bandOf(const QSizeF &size, double titleBandHeight)
{
    return std::min(size.height(), std::max(titleBandHeight, 0.0));
}

} // namespace

StackCustomSortChromeView::StackCustomSortChromeView(QWidget *parent)
    : QWidget(parent), reduceMotion(&AccessibilitySettings::reduceMotion),
      m_selectionAnimation(new QVariantAnimation(this)),
      m_doneButton(new StackCustomSortDoneButton(this))
{
    // Asks the view's own hook at each call, so replacing `reduceMotion` on the view later reaches
    // the button too.
    m_doneButton->reduceMotion = [this] { return reduceMotion && reduceMotion(); };
    m_doneButton->hide();
    connect(m_doneButton, &QAbstractButton::clicked, this, [this] {
        if (onDone)
            onDone();
    });
    m_selectionAnimation->setDuration(int(std::lround(selectionSeconds * 1000)));
    m_selectionAnimation->setEasingCurve(easeOutCurve());
    connect(m_selectionAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) {
                m_selectedness = value.toDouble();
                update();
            });
    hide();
}

void StackCustomSortChromeView::setChrome(const StackCustomSortChrome &chrome)
{
    // Read before `m_chrome` is overwritten, as the old state decides whether the circle may ease.
    const bool wasShown = m_chrome.state != StackCustomSortNoteState::Inactive;
    m_chrome = chrome;
    const bool shown = chrome.state != StackCustomSortNoteState::Inactive;
    const double selected = chrome.state == StackCustomSortNoteState::Selected ? 1 : 0;
    m_selectionAnimation->stop();
    // A circle that only now appears shows its state at once.
    if (!wasShown || (reduceMotion && reduceMotion())) {
        m_selectedness = selected;
    } else if (selected != m_selectedness) {
        // Starts from the value on screen, so a change halfway through an ease turns back without
        // a jump.
        m_selectionAnimation->setStartValue(m_selectedness);
        m_selectionAnimation->setEndValue(selected);
        m_selectionAnimation->start();
    }
    m_doneButton->setLook(chrome.doneAccentHex, chrome.isDark);
    m_doneButton->setEnabled(chrome.isDoneEnabled);
    placeDoneButton();
    setVisible(shown);
    update();
}

QRectF StackCustomSortChromeView::doneButtonFrame(const QSizeF &size, double titleBandHeight)
{
    const double band = bandOf(size, titleBandHeight);
    const Size button = customSortTapTargetSize(size.width(), size.height(), band);
    // The room left once the button stands in the area. A 200-point note with a band of 46.75 and
    // a 38-point button has 153.25 - 38 = 115.25; half of that plus 54 is 111.625, so the top
    // lands at 50.375 and the button's centre is 54 above the area's. With less than 108 of room
    // the second bound wins and the top sits exactly at the band, even if the button is taller
    // than the area.
    const double free = std::max(size.height() - band, 0.0) - button.height;
    const double aboveAreaBottom = std::min(free / 2 + doneButtonLift, free);
    return QRectF((size.width() - button.width) / 2,
                  size.height() - aboveAreaBottom - button.height, button.width,
                  button.height);
}

QRectF StackCustomSortChromeView::circleFrame() const
{
    const double x = m_chrome.badgesOnLeft ? width() - circleSideInset - circleSide
                                           : circleSideInset;
    return QRectF(x, circleTop, circleSide, circleSide);
}

QRectF StackCustomSortChromeView::coverRect() const
{
    const double band = bandOf(size(), m_chrome.titleBandHeight);
    return QRectF(0, band, width(), height() - band);
}

void StackCustomSortChromeView::placeDoneButton()
{
    const QRectF frame = doneButtonFrame(size(), m_chrome.titleBandHeight);
    m_doneButton->setCapsuleFrame(frame);
    m_doneButton->setVisible(m_chrome.showsDone && !frame.isEmpty());
}

void StackCustomSortChromeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDoneButton();
}

void StackCustomSortChromeView::paintEvent(QPaintEvent *)
{
    if (m_chrome.state == StackCustomSortNoteState::Inactive)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted before the clip and the cover: where a low band lets the two overlap, the cover
    // hides the circle.
    paintCircle(painter);
    QPainterPath corners;
    corners.addRoundedRect(rect(), cornerRadius, cornerRadius);
    painter.setClipPath(corners);
    painter.fillRect(coverRect(), colorOf(m_chrome.donePaperHex));
}

void StackCustomSortChromeView::paintCircle(QPainter &painter) const
{
    const QRectF frame = circleFrame();
    const QPointF centre = frame.center();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorOf(m_chrome.paperHex));
    painter.drawEllipse(frame.adjusted(1, 1, -1, -1));

    const QColor text = colorOf(m_chrome.textHex);
    const double radius = ringDiameter / 2;
    if (m_selectedness < 1) {
        QColor ring = text;
        ring.setAlphaF(float(unselectedOpacity));
        // Ring and disc cross-fade: at a selectedness of 0.25 the ring shows at 0.75 of its half
        // strength and the disc at 0.25.
        painter.setOpacity(1 - m_selectedness);
        painter.setPen(QPen(ring, ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius);
    }
    if (m_selectedness > 0) {
        // The outer edge of the ring's stroke, 7.25 + 0.75 = 8, so the circle keeps its size when
        // it fills.
        const double filled = radius + ringWidth / 2;
        painter.setOpacity(m_selectedness);
        painter.setPen(Qt::NoPen);
        painter.setBrush(text);
        painter.drawEllipse(centre, filled, filled);
        const double mark = filled * 1.1;
        SymbolGlyphs::drawCheckmark(painter,
                                    QRectF(centre.x() - mark / 2, centre.y() - mark / 2, mark, mark),
                                    colorOf(m_chrome.paperHex), 1.6);
    }
    painter.restore();
}
