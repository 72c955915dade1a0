/*
 * Lays out and paints a previous chevron, a page label and a next chevron in one rounded body.
 * setPage() is the way in: it stores the page, enables the chevrons by the paging rules, updates
 * the size and moves the children. Both sizeHint() and labelBox() build on labelWidth(), so in the
 * fixed layout the reserved width and the drawn positions agree. In the flexible layout the label
 * box takes whatever the given width leaves between the chevrons.
 */
#include "library/fullpicture/bar/FullPicturePageControls.h"

#include "library/fullpicture/bar/FanControlBody.h"
#include "library/fullpicture/bar/FanPlainGlyphButton.h"
#include "model/appearance/OverviewChromeColors.h"
#include "model/fan/FullPicturePaging.h"
#include "widgets/CardFonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

// makeChevron() reads m_metrics while the members are being built, so m_metrics must stay declared
// before the two buttons.
FullPicturePageControls::FullPicturePageControls(bool compact, QWidget *parent)
    : QWidget(parent), m_metrics(compact ? FanBarMetrics::PageControlMetrics::compact()
                                         : FanBarMetrics::PageControlMetrics::regular()),
      m_previous(makeChevron(QStringLiteral("chevron.left"), tr("Previous"),
                             tr("Moves to the previous item"), onPrev)),
      m_next(makeChevron(QStringLiteral("chevron.right"), tr("Next"), tr("Moves to the next item"),
                         onNext))
{
    if (m_metrics.flexibleSpacers)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setPage(0, 0);
}

FanPlainGlyphButton *FullPicturePageControls::makeChevron(const QString &glyph,
                                                          const QString &label, const QString &hint,
                                                          std::function<void()> &callback)
{
    auto *button = new FanPlainGlyphButton(glyph, m_metrics.chevronSymbolSize,
                                           {m_metrics.chevronFrame, m_metrics.chevronFrame}, this);
    // Holding a chevron repeats its click, and so the callback, until it is released or setPage()
    // disables it.
    button->setAutoRepeat(true);
    button->setAccessibleName(label);
    button->setAccessibleDescription(hint);
    // The callback is read at each click, so the owner may set it after construction.
    connect(button, &QAbstractButton::clicked, this, [&callback] {
        if (callback)
            callback();
    });
    return button;
}

void FullPicturePageControls::setPage(int current, int total)
{
    m_current = current;
    m_total = total;
    m_previous->setEnabled(FullPicturePaging::previousEnabled(current, total));
    m_next->setEnabled(FullPicturePaging::nextEnabled(current, total));
    // A flexible control leaves its size to the layout and reports a new hint; a fixed one resizes
    // itself to the label.
    if (m_metrics.flexibleSpacers)
        updateGeometry();
    else
        setFixedSize(sizeHint());
    placeChevrons();
    update();
}

QString FullPicturePageControls::labelText() const
{
    return FullPicturePaging::labelText(m_current, m_total);
}

QFont FullPicturePageControls::labelFont() const
{
    return CardFonts::digits(m_metrics.labelFontSize, QFont::Medium);
}

double FullPicturePageControls::labelWidth() const
{
    const double text = std::ceil(QFontMetricsF(labelFont()).horizontalAdvance(labelText()));
    // The minimum keeps the next chevron from shifting while short labels change: with a minimum
    // of 40, texts 31 and 38 wide both give 40, and 47.2 gives 48.
    return std::max(m_metrics.labelMinimumWidth, text);
}

double FullPicturePageControls::contentWidth() const
{
    return 2 * m_metrics.horizontalPadding + 2 * m_metrics.chevronFrame + 2 * m_metrics.rowSpacing +
           labelWidth();
}

double FullPicturePageControls::contentHeight() const
{
    return m_metrics.height.value_or(m_metrics.chevronFrame);
}

QSize FullPicturePageControls::sizeHint() const
{
    return {int(std::ceil(contentWidth())), int(std::ceil(contentHeight()))};
}

QSize FullPicturePageControls::minimumSizeHint() const
{
    return sizeHint();
}

QRectF FullPicturePageControls::labelBox() const
{
    const double left = m_metrics.horizontalPadding + m_metrics.chevronFrame + m_metrics.rowSpacing;
    // With padding 8, chevrons of 20 and spacing 4, left is 32. A flexible control 200 wide
    // mirrors it, giving 32 to 168, and the next chevron then sits at 172 and ends 8 short of the
    // edge.
    const double right = m_metrics.flexibleSpacers ? width() - left : left + labelWidth();
    // A control too narrow for both sides gets an empty box instead of a negative width.
    return {left, 0, std::max(0.0, right - left), double(height())};
}

void FullPicturePageControls::placeChevrons()
{
    const double frame = m_metrics.chevronFrame;
    const double top = (height() - frame) / 2;
    const QRectF label = labelBox();
    m_previous->move(int(std::lround(m_metrics.horizontalPadding)), int(std::lround(top)));
    m_next->move(int(std::lround(label.right() + m_metrics.rowSpacing)), int(std::lround(top)));
}

void FullPicturePageControls::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChevrons();
}

void FullPicturePageControls::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const FanControlBody body{m_metrics.cornerRadius, m_metrics.rimWidth};
    body.paint(painter, QRectF(rect()));
    painter.setFont(labelFont());
    painter.setPen(OverviewChromeColors::barControlForeground.resolved());
    painter.drawText(labelBox(), Qt::AlignCenter, labelText());
}
