/*
 * Lays out, paints and drives the tour's speech bubble from what the host reports at that moment.
 * Positions are not stored: `layout()` measures the texts again both for placing the children and
 * for painting, so the two agree as long as each change in the host is followed by `refresh()`. A
 * refresh swaps the animation, updates Back and the accessible texts and then places the children;
 * a resize places them again. Placing also decides whether the step dots fit, which painting reads
 * later. Clicks and keys end in calls to the host.
 */
#include "settings/onboarding/OnboardingCalloutView.h"

#include "model/onboarding/CalloutSizeRule.h"
#include "model/values/AssignIfChanged.h"
#include "settings/onboarding/AnimatedGIFView.h"
#include "settings/onboarding/CalloutBubbleShape.h"
#include "settings/onboarding/OnboardingCalloutHost.h"
#include "settings/onboarding/TourTextButton.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>
#include <cmath>

namespace {

using Edge = OnboardingCalloutArrow::Edge;

constexpr Size unknownMediaSize{524, 250};
constexpr double dividerHeight = 0.5;
constexpr double rowPadding = 11;
constexpr double dotSpacing = 5;
constexpr double currentDot = 6;
constexpr double otherDot = 4;
constexpr double minimumSpacer = 8;

// Measuring and painting both take their fonts from these helpers, so the lines counted for the
// layout are the lines drawn.
QFont titleFont()
{
    QFont font;
    font.setPixelSize(17);
    font.setWeight(QFont::Bold);
    return font;
}

QFont bodyFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

QColor white(double alpha)
{
    QColor colour(Qt::white);
    colour.setAlphaF(float(alpha));
    return colour;
}

// Adds up the lines the text breaks into at `width`, with the font's leading added to each, the
// last included. A word wider than `width` is broken inside and counts as several lines.
double wrappedHeight(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    const double leading = QFontMetricsF(font).leading();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        height += line.height() + leading;
    }
    layout.endLayout();
    return height;
}

} // namespace

// Positions in the widget's own coordinates. `body` is the bubble without its arrow, `media` is
// empty when the host gives no demo size, and `height` runs from the widget's top to below a
// bottom arrow.
struct OnboardingCalloutView::Layout
{
    QRectF body;
    QRectF title;
    QRectF text;
    std::optional<QRectF> media;
    double dividerY = 0;
    double rowTop = 0;
    double rowHeight = 0;
    double inset = 0;
    double height = 0;
};

OnboardingCalloutView::OnboardingCalloutView(OnboardingCalloutHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_back(new TourTextButton(tr("← Back"), false, this)),
      m_skip(new TourTextButton(tr("Skip"), false, this)),
      m_next(new TourTextButton(tr("Next →"), true, this))
{
    setObjectName(QStringLiteral("onboarding-callout"));
    // Lets the callout take keyboard focus, without which `keyPressEvent()` would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    m_back->setAccessibleName(tr("Back"));
    m_next->setAccessibleName(tr("Next"));
    m_next->setObjectName(QStringLiteral("onboarding-callout-next"));
    m_skip->setObjectName(QStringLiteral("onboarding-callout-skip"));
    m_back->setObjectName(QStringLiteral("onboarding-callout-back"));
    // Queued: a button's press may take the callout down.
    connect(m_back, &QAbstractButton::clicked, this, [this] { m_host.goBackInTour(); },
            Qt::QueuedConnection);
    connect(m_skip, &QAbstractButton::clicked, this, [this] { m_host.skipToTourEnd(); },
            Qt::QueuedConnection);
    connect(m_next, &QAbstractButton::clicked, this, [this] { m_host.advanceTour(); },
            Qt::QueuedConnection);
    refresh();
}

double OnboardingCalloutView::bodyTextHeight(const QString &body, double width)
{
    return wrappedHeight(body, bodyFont(), width);
}

// Walks down the bubble with `y` as a cursor, in the order title, text, media, divider, button
// row. Each gap added here also has to be counted in `naturalHeight()`.
OnboardingCalloutView::Layout OnboardingCalloutView::layout() const
{
    Layout out;
    const std::optional<Size> demo = m_host.calloutDemoSize();
    const std::optional<OnboardingCalloutArrow> arrow = m_host.calloutArrow();
    const bool media = demo.has_value();
    const Size mediaSize = demo.value_or(unknownMediaSize);
    // Without media the bubble is 326 wide, and insets of 18 on both sides leave 290 for the text.
    // With media the width follows from the animation's size.
    const double total =
        media ? CalloutSizeRule::mediaTextWidth(mediaSize) + CalloutSizeRule::mediaSideInsets
              : bodyWidth;
    out.inset = media ? 24 : 18;
    const double content = total - 2 * out.inset;
    // Only a leading or top arrow shifts the content, since it takes its room before the origin. A
    // bottom arrow just adds height.
    const double left = arrow && arrow->edge == Edge::Leading ? arrowSpan : 0;
    const double top = arrow && arrow->edge == Edge::Top ? arrowSpan : 0;

    const double bottomArrow = arrow && arrow->edge == Edge::Bottom ? arrowSpan : 0;
    // A panel taller than the callout's own height (the 168-point floor) centres the text
    // above the buttons.
    const double natural = naturalHeight(media, mediaSize, content) + top + bottomArrow;
    // Half the spare height goes above the title and half between the content and the divider,
    // which keeps the button row at the bottom. With no arrow or media, a height of 168 and a
    // natural height of 140 leave 28, so the title starts at 16 + 14 = 30. A widget that is too
    // short gets no negative spare: the content keeps its natural height and runs past the bottom.
    const double extra = std::max(0.0, height() - natural);
    double y = top + (media ? 24 : 16) + extra / 2;
    const double titleHeight = wrappedHeight(m_host.calloutTitle(), titleFont(), content);
    out.title = QRectF(left + out.inset, y, content, titleHeight);
    y += titleHeight + (media ? 16 : 7);
    const double textHeight = wrappedHeight(m_host.calloutBody(), bodyFont(), content);
    out.text = QRectF(left + out.inset, y, content, textHeight);
    y += textHeight;
    if (media) {
        // Together these are the 18 that `naturalHeight()` adds for media. If the two differ, the
        // spare height comes out wrong.
        y += 16 + 2;
        out.media = QRectF(left + out.inset + (content - mediaSize.width) / 2, y, mediaSize.width,
                           mediaSize.height);
        y += mediaSize.height;
    }
    y += (media ? 18 : 14) + extra / 2;
    out.dividerY = y;
    y += dividerHeight;
    out.rowTop = y;
    out.rowHeight = m_next->sizeHint().height() + 2 * rowPadding;
    y += out.rowHeight;
    out.body = QRectF(left, top, total, y - top);
    out.height = y + bottomArrow;
    return out;
}

// The height without arrow or spare room; `layout()` adds the arrow itself. Without media the
// fixed parts are 16 + 7 + 14 + 0.5 + 22 = 59.5, to which both texts and the height of Next are
// added.
double OnboardingCalloutView::naturalHeight(bool media, const Size &mediaSize,
                                            double content) const
{
    double height = (media ? 24 : 16) +
                    wrappedHeight(m_host.calloutTitle(), titleFont(), content) + (media ? 16 : 7) +
                    wrappedHeight(m_host.calloutBody(), bodyFont(), content) + (media ? 18 : 14) +
                    dividerHeight + m_next->sizeHint().height() + 2 * rowPadding;
    if (media)
        height += 18 + mediaSize.height;
    return height;
}

// Works out the same content width as `layout()`, so the texts wrap alike in both. The result is
// neither rounded nor raised to a minimum.
double OnboardingCalloutView::fittingHeight() const
{
    const std::optional<Size> demo = m_host.calloutDemoSize();
    const Size mediaSize = demo.value_or(unknownMediaSize);
    const double total =
        demo ? CalloutSizeRule::mediaTextWidth(mediaSize) + CalloutSizeRule::mediaSideInsets
             : bodyWidth;
    return naturalHeight(demo.has_value(), mediaSize, total - 2 * (demo ? 24 : 18));
}

void OnboardingCalloutView::refresh()
{
    const std::optional<QString> name = m_host.calloutDemoImageName();
    const bool wantsDemo = m_host.showsCalloutDemo() && name;
    // An animation whose name has not changed keeps its view, so a refresh within the same step
    // does not start it over.
    if (!wantsDemo || m_demoName != *name) {
        delete m_demo;
        m_demo = nullptr;
        m_demoName.clear();
    }
    if (wantsDemo && !m_demo) {
        m_demo = new AnimatedGIFView(*name, this);
        m_demoName = *name;
        // A child created after its parent is on screen stays hidden until it is shown explicitly.
        m_demo->show();
    }
    // Has to come before `placeChildren()`, which leaves room for Back only when it is shown.
    m_back->setVisible(m_host.canGoBack());
    setAccessibleName(m_host.calloutTitle());
    // The host counts steps from zero and the last one is left out of the total: with 14 steps the
    // first reads "Step 1 of 13".
    setAccessibleDescription(m_host.calloutBody() + QLatin1Char('\n') +
                             tr("Step %1 of %2")
                                 .arg(m_host.tourStepNumber() + 1)
                                 .arg(std::max(0, m_host.tourStepCount() - 1)));
    placeChildren();
    update();
    // The arrow may have moved to another edge.
    TranslucentWindow::outlineChanged(*this);
}

CalloutBubbleShape OnboardingCalloutView::bubbleShape() const
{
    CalloutBubbleShape shape;
    shape.arrow = m_host.calloutArrow();
    shape.cornerRadius = cornerRadius;
    shape.arrowSpan = arrowSpan;
    shape.arrowSpread = arrowSpread;
    return shape;
}

QPainterPath OnboardingCalloutView::paintedOutline() const
{
    return bubbleShape().path(QRectF(rect()));
}

void OnboardingCalloutView::placeChildren()
{
    const Layout l = layout();
    if (m_demo && l.media)
        m_demo->setGeometry(l.media->toAlignedRect());
    const double rowLeft = l.body.left() + l.inset;
    const double rowRight = l.body.right() - l.inset;
    const double buttonsTop = l.rowTop + rowPadding;
    double x = rowLeft;
    // Asks whether Back would show along with this view. `isVisible()` would be false while the
    // view itself is still hidden, as during the constructor's refresh.
    if (m_back->isVisibleTo(this)) {
        const QSize hint = m_back->sizeHint();
        m_back->setGeometry(int(x), int(buttonsTop), hint.width(), hint.height());
        x += hint.width() + 10;
    }
    const QSize nextHint = m_next->sizeHint();
    const QSize skipHint = m_skip->sizeHint();
    // Next and Skip are placed from the right edge inwards; the dots get whatever remains between
    // Back and Skip.
    const double nextLeft = rowRight - nextHint.width();
    const double skipLeft = nextLeft - 12 - skipHint.width();
    m_next->setGeometry(int(nextLeft), int(buttonsTop), nextHint.width(), nextHint.height());
    m_skip->setGeometry(int(skipLeft), int(buttonsTop), skipHint.width(), skipHint.height());
    const int dots = std::max(0, m_host.tourStepCount() - 1);
    // One large dot, the others small, and a gap between neighbours: 13 dots need 12 × 5 + 6 + 12
    // × 4 = 114.
    const double dotsWidth =
        dots > 0 ? (dots - 1) * dotSpacing + currentDot + (dots - 1) * otherDot : 0;
    m_showsDots = dots > 0 && x + dotsWidth + minimumSpacer <= skipLeft;
    const QRectF next = QRectF(m_next->geometry());
    // This runs on each refresh and resize, so the host hears of the frame only when it differs
    // from the last one reported. The frame is in this view's coordinates.
    if (assignIfChanged(m_reportedNext, next))
        m_host.reportNextButtonFrame(next);
}

void OnboardingCalloutView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void OnboardingCalloutView::paintEvent(QPaintEvent *)
{
    const Layout l = layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const CalloutBubbleShape shape = bubbleShape();
    const QPainterPath bubble = shape.path(QRectF(rect()));
    painter.fillPath(bubble, QColor::fromRgbF(0.092f, 0.116f, 0.128f));
    CalloutBubbleShape border = shape;
    // Half the 1.5 pen width, to keep the outer half of the stroke within the filled bubble.
    border.insetAmount = 0.75;
    painter.setPen(QPen(white(0.26), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(border.path(QRectF(rect())));

    QTextOption wrap;
    // Must match the wrap mode in `wrappedHeight()`, or the text could need more lines than its
    // rectangle was measured for.
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.setPen(white(0.9));
    painter.setFont(titleFont());
    painter.drawText(l.title, m_host.calloutTitle(), wrap);
    painter.setPen(white(0.8));
    painter.setFont(bodyFont());
    painter.drawText(l.text, m_host.calloutBody(), wrap);
    if (l.media) {
        QPainterPath box;
        box.addRoundedRect(*l.media, 12, 12);
        painter.fillPath(box, white(0.05));
        painter.setPen(QPen(white(0.12), 1));
        painter.drawPath(box);
    }
    painter.fillRect(QRectF(l.body.left(), l.dividerY, l.body.width(), dividerHeight),
                     white(0.08));

    if (!m_showsDots)
        return;
    const int dots = std::max(0, m_host.tourStepCount() - 1);
    const int current = m_host.tourStepNumber();
    // `QRect::right()` lies one pixel short of the real edge, hence the 1. The 10 is the gap
    // `placeChildren()` leaves after Back.
    double x = m_back->isVisible() ? m_back->geometry().right() + 1 + 10 : l.body.left() + l.inset;
    const double centreY = l.rowTop + l.rowHeight / 2;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < dots; ++i) {
        // The row advances by each dot's own size, which adds up to the width reserved in
        // `placeChildren()`. When the step number equals `dots`, none is highlighted.
        const double size = i == current ? currentDot : otherDot;
        painter.setBrush(white(i == current ? 0.85 : 0.22));
        painter.drawEllipse(QRectF(x, centreY - size / 2, size, size));
        x += size + dotSpacing;
    }
}

// A handled key returns straight after its host call. Left with no step to go back to, like any
// other key, goes on to the base class.
void OnboardingCalloutView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right: m_host.advanceTour(); return;
    case Qt::Key_Escape: m_host.skipFanQuickJot(); return;
    case Qt::Key_Left:
        if (m_host.canGoBack()) {
            m_host.goBackInTour();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

void OnboardingCalloutView::mousePressEvent(QMouseEvent *event)
{
    m_host.revealTourSubject();
    // The base class ignores the press, so it also travels on to the parent widget.
    QWidget::mousePressEvent(event);
}
