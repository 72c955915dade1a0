/*
 * Measures and paints the stack of feature cards and feeds pointer movement to their glyphs. The
 * constructor builds one glyph and one hover tracker per feature, then measures the stack at each
 * spacing tier and keeps the tier chosen. Measuring and painting share the same height helpers, so
 * a change to one must suit the other. Painting also records each card's rectangle, which later
 * pointer moves are tested against, and registers each switch as a clickable place.
 */
#include "settings/welcome/WelcomeFeaturePage.h"

#include "settings/onboarding/FeatureCardHover.h"
#include "settings/onboarding/OnboardingFeatureGlyph.h"
#include "settings/welcome/WelcomeMotion.h"
#include "settings/welcome/WelcomePaint.h"
#include "settings/welcome/WelcomePickerState.h"

#include <QtCore/QRectF>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <algorithm>

namespace {

constexpr double sidePadding = 18;
constexpr double tileSide = 42;
constexpr double rowSpacing = 16;
constexpr double headerSpacing = 12;
constexpr double switchWidth = 38;
constexpr double switchHeight = 22;
constexpr double switchTop = 4;
constexpr double switchKnobInset = 2;
constexpr double minimumSpacer = 8;
constexpr double exampleSidePadding = 12;
constexpr double exampleLineSpacing = 4;
constexpr double descriptionLineSpacing = 2;

double textColumnWidth()
{
    // What is left beside the tile: 560 - 36 - 42 - 16 = 466 points.
    return WelcomeFeaturePage::stackWidth - 2 * sidePadding - tileSide - rowSpacing;
}

double descriptionWidth()
{
    // Keeps the description clear of the switch at the right: 466 - 12 - 8 - 38 = 408 points.
    return textColumnWidth() - headerSpacing - minimumSpacer - switchWidth;
}

// The description wrapped at the column width, as line rectangles from the top.
QList<QTextLine> layoutDescription(QTextLayout &layout)
{
    layout.setFont(WelcomeLook::font(13, QFont::Normal));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    double y = 0;
    // Each line needs its width set before the next is created, because the width decides where
    // the following line's text begins. An invalid line means the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(descriptionWidth());
        line.setPosition(QPointF(0, y));
        y += line.height() + descriptionLineSpacing;
        lines.append(line);
    }
    layout.endLayout();
    // The lines refer to the layout's own data, so the caller must keep the layout alive while
    // using them.
    return lines;
}

double descriptionHeight(const QString &text)
{
    QTextLayout layout(text);
    const QList<QTextLine> lines = layoutDescription(layout);
    // Taken from the bottom of the last line, so the gap added after it is not counted.
    return lines.isEmpty() ? 0 : lines.last().y() + lines.last().height();
}

double exampleLineHeight()
{
    return QFontMetricsF(WelcomeLook::font(12, QFont::Normal, true)).height();
}

double titleHeight()
{
    return QFontMetricsF(WelcomeLook::font(17, QFont::DemiBold)).height();
}

double exampleBlockHeight(const WelcomeFeature &feature, const FeatureCardMetrics &metrics)
{
    const qsizetype lines = exampleLines(feature.example).size();
    // Gaps lie only between lines: three lines at the roomiest tier take three line heights, plus
    // 8 for two gaps and 16 for padding. Splitting always yields at least one line, so the gap
    // count cannot go negative.
    return lines * exampleLineHeight() + (lines - 1) * exampleLineSpacing +
           2 * metrics.examplePadding;
}

double headerHeight(const WelcomeFeature &feature, const FeatureCardMetrics &metrics)
{
    // The switch sits beside the text, so the header is at least 4 + 22 = 26 points high however
    // short the text is.
    return std::max(titleHeight() + metrics.titleGap + descriptionHeight(feature.description),
                    switchTop + switchHeight);
}

// `position` 0 off, 1 on, in between while the knob springs across.
void paintSwitch(QPainter &painter, const QRectF &track, double position)
{
    const double knob = switchHeight - 2 * switchKnobInset;
    const QColor fill = WelcomeLook::mix(WelcomeLook::white(0.18), QColor(52, 199, 89), position);
    WelcomeLook::roundedRect(painter, track, track.height() / 2, fill);
    const double leftX = track.left() + switchKnobInset;
    // The knob is 22 - 4 = 18 points wide, which leaves 38 - 4 - 18 = 16 points of travel. At
    // position 0.5 it stands 8 points from its off place.
    const double x = leftX + (track.width() - 2 * switchKnobInset - knob) * position;
    const QRectF knobRect(x, track.top() + switchKnobInset, knob, knob);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WelcomeLook::black(0.15));
    // The knob's shadow is the same circle one point lower, drawn first so that the white knob
    // covers all but its lower rim.
    painter.drawEllipse(knobRect.translated(0, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knobRect);
    painter.restore();
}

void paintExampleLine(QPainter &painter, const QPointF &origin, const QString &line,
                      bool isResultLine)
{
    const QFont font = WelcomeLook::font(12, QFont::Normal, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const std::optional<qsizetype> start = exampleHighlightStart(line, isResultLine);
    const QString plain = start ? line.left(*start) : line;
    // Drawing text at a point places its baseline there, so the ascent is added to make `origin`
    // the top of the line.
    const QPointF baseline = origin + QPointF(0, metrics.ascent());
    painter.setPen(WelcomeLook::white(0.55));
    painter.drawText(baseline, plain);
    if (start) {
        painter.setPen(WelcomeLook::pageAccent());
        // The accent part starts where the plain part ends, by its measured advance. A line that
        // begins with the arrow has an empty plain part and is coloured whole.
        painter.drawText(baseline + QPointF(metrics.horizontalAdvance(plain), 0), line.mid(*start));
    }
}

} // namespace

WelcomeFeaturePage::WelcomeFeaturePage(Scheduler &scheduler, std::function<bool()> reduceMotion,
                                       QObject *parent)
    : QObject(parent)
{
    for (size_t i = 0; i < m_glyphs.size(); ++i) {
        const WelcomeFeature &feature = welcomeFeatures()[i];
        m_glyphs[i] = new OnboardingFeatureGlyph(scheduler, feature.glyph, feature.glyphSize,
                                                 reduceMotion, this);
        // Glyph and hover changes are passed on as this page's own signal, so a listener needs
        // only the one connection.
        connect(m_glyphs[i], &OnboardingFeatureGlyph::changed, this, &WelcomeFeaturePage::changed);
        m_hovers[i] = new FeatureCardHover(scheduler, this);
        connect(m_hovers[i], &FeatureCardHover::changed, this, &WelcomeFeaturePage::changed);
    }
    const auto &tiers = FeatureCardMetrics::tiers();
    // Measured once with the fonts in force now; painting reuses this tier and does not choose
    // again.
    m_metrics = tiers[size_t(FeatureCardMetrics::chooseTier(
        {stackHeight(tiers[0]), stackHeight(tiers[1]), stackHeight(tiers[2])}))];
}

double WelcomeFeaturePage::cardHeight(const WelcomeFeature &feature,
                                      const FeatureCardMetrics &metrics)
{
    const double content = headerHeight(feature, metrics) + metrics.exampleGap +
                           exampleBlockHeight(feature, metrics);
    // The tile stands beside the text, so the taller of the two sets the height, and the padding
    // is added above and below it.
    return std::max(tileSide, content) + 2 * metrics.verticalPadding;
}

double WelcomeFeaturePage::stackHeight(const FeatureCardMetrics &metrics)
{
    // Four cards have three gaps between them; a different number of features would need a
    // different factor.
    double height = 3 * metrics.stackSpacing;
    for (const WelcomeFeature &feature : welcomeFeatures())
        height += cardHeight(feature, metrics);
    return height;
}

void WelcomeFeaturePage::setShown(bool shown)
{
    for (OnboardingFeatureGlyph *glyph : m_glyphs) {
        if (shown)
            glyph->appear();
        else
            glyph->disappear();
    }
}

void WelcomeFeaturePage::pointerMoved(const std::optional<QPointF> &pointer,
                                      const WelcomePickerState &state)
{
    for (size_t i = 0; i < m_hovers.size(); ++i) {
        // The rectangles come from the latest paint. Before the first one they are empty and
        // contain no point, and with no pointer every card is reported as left.
        const bool inside = pointer && m_cardRects[i].contains(*pointer);
        m_hovers[i]->report(inside);
        const bool on = state.choices().*welcomeFeatures()[i].choice;
        // A glyph reacts to hovering only while its feature is on. The tracker's own answer is
        // used rather than `inside`, so the tracker decides when a hover counts.
        m_glyphs[i]->setHovering(m_hovers[i]->hovering() && on);
    }
}

void WelcomeFeaturePage::paint(WelcomePaint &paint, const QRectF &area, WelcomePickerState &state)
{
    QPainter &painter = paint.painter;
    const FeatureCardMetrics &metrics = m_metrics;
    const double width = std::min(stackWidth, area.width());
    const double left = area.center().x() - width / 2;
    double y = area.top();
    for (size_t i = 0; i < welcomeFeatures().size(); ++i) {
        const WelcomeFeature &feature = welcomeFeatures()[i];
        const bool on = state.choices().*feature.choice;
        const double dim = on ? 1 : 0.5;
        const QRectF card(left, y, width, cardHeight(feature, metrics));
        // Kept for pointerMoved, which has no layout of its own.
        m_cardRects[i] = card;
        // Repeated here because a click can flip the switch while the pointer rests, and no
        // pointer move would then update the glyph.
        m_glyphs[i]->setHovering(m_hovers[i]->hovering() && on);
        WelcomeLook::roundedRect(painter, card, 16, WelcomeLook::white(0.03),
                                 WelcomeLook::white(0.08), 0.7);

        const QRectF tile(card.left() + sidePadding, card.top() + metrics.verticalPadding,
                          tileSide, tileSide);
        painter.save();
        // Half opacity marks a feature that is off. It is set separately around the tile, the text
        // and the example, so the card's frame and the switch keep their full strength.
        painter.setOpacity(dim);
        WelcomeLook::roundedRect(painter, tile, 10, WelcomeLook::white(0.04),
                                 WelcomeLook::white(0.08), 0.6);
        m_glyphs[i]->paint(painter, tile.center(), on ? WelcomeLook::pageAccent() : WelcomeLook::white(0.55));
        painter.restore();

        const double textLeft = tile.right() + rowSpacing;
        const double textWidth = textColumnWidth();
        painter.save();
        painter.setOpacity(dim);
        painter.setPen(Qt::white);
        painter.setFont(WelcomeLook::font(17, QFont::DemiBold));
        painter.drawText(QRectF(textLeft, tile.top(), descriptionWidth(), titleHeight()),
                         Qt::AlignLeft | Qt::AlignTop, feature.title);
        QTextLayout description(feature.description);
        // The returned lines are not needed here, since the layout itself remembers their
        // positions for drawing.
        layoutDescription(description);
        painter.setPen(WelcomeLook::white(0.55));
        description.draw(&painter, QPointF(textLeft, tile.top() + titleHeight() + metrics.titleGap));
        painter.restore();

        const QRectF track(textLeft + textWidth - switchWidth, tile.top() + switchTop, switchWidth,
                           switchHeight);
        // The knob is drawn from the animated position, while `on` is the state already chosen, so
        // the two differ while the knob is moving.
        paintSwitch(painter, track, state.motion().switchPosition(int(i)));
        // The action sets the opposite of the value painted, so the hit has to be registered anew
        // by a repaint before a second click can switch back. It holds the state by reference, so
        // the state must outlive the hit list.
        paint.addHit(track, [&state, choice = feature.choice, on] { state.setFeature(choice, !on); },
                     feature.title);

        // Uses the same header height as cardHeight, which keeps the block's bottom within the
        // card's padding.
        const QRectF block(textLeft, tile.top() + headerHeight(feature, metrics) + metrics.exampleGap,
                           textWidth, exampleBlockHeight(feature, metrics));
        painter.save();
        painter.setOpacity(dim);
        WelcomeLook::roundedRect(painter, block, 10, WelcomeLook::black(0.25),
                                 WelcomeLook::white(0.05), 0.5);
        const QStringList lines = exampleLines(feature.example);
        const bool hasResult = exampleHasResultLine(feature.example);
        double lineY = block.top() + metrics.examplePadding;
        for (qsizetype n = 0; n < lines.size(); ++n) {
            // Only the last line can be the result, and only in an example without arrows: of the
            // three Smart Calc lines, "$175" alone is coloured.
            paintExampleLine(painter, QPointF(block.left() + exampleSidePadding, lineY), lines[n],
                             hasResult && n == lines.size() - 1);
            lineY += exampleLineHeight() + exampleLineSpacing;
        }
        painter.restore();
        y = card.bottom() + metrics.stackSpacing;
    }
}
