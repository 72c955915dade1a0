/*
 * Builds the whole card once, in its constructor: a symbol, a heading, a paragraph and an example
 * row in one column, held in the middle by a stretch above and below. The two local widgets supply
 * what the shared labels do not: one paints a capsule around a fixed text, the other reports a
 * height that fits its wrapped lines. Nothing is stored or updated afterwards. The capsule asks
 * for its colours at each paint, so they follow the palette then in force.
 */
#include "capture/keywords/graph/KeywordGraphEmptyCard.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <algorithm>

namespace {

constexpr double exampleFontPoints = 14;

// "API" on the capsule a keyword pill is drawn with.
class ExamplePill final : public QWidget
{
public:
    explicit ExamplePill(QWidget *parent) : QWidget(parent)
    {
        setFont(Fonts::system(exampleFontPoints, QFont::Medium));
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Leaves 7 pixels at each side of the text and 2 above and below; toSize() rounds to whole
        // pixels.
        return QSizeF(metrics.horizontalAdvance(text()) + 14, metrics.height() + 4).toSize();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half of the 0.7 wide pen lies outside the path it strokes, so the box is drawn in by
        // 0.35 to keep the outline within the widget.
        const QRectF box = QRectF(rect()).adjusted(0.35, 0.35, -0.35, -0.35);
        QPainterPath capsule;
        // A radius of half the height turns both ends into half circles.
        capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
        const QColor accent = KeywordColors::accent();
        painter.fillPath(capsule, ColorMixing::withOpacity(accent, 0.16));
        painter.strokePath(capsule, QPen(ColorMixing::withOpacity(accent, 0.45), 0.7));
        painter.setPen(KeywordColors::primary(palette()));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    static QString text() { return QStringLiteral("API"); }
};

constexpr int explanationWidth = 400;

// A centred paragraph at most `explanationWidth` wide whose height is always that of its
// lines: a wrapped label in a centring layout is asked its height for the layout's whole
// width, and loses its last lines when it is then set narrower.
class Explanation final : public QLabel
{
public:
    Explanation(const QString &text, QWidget *parent) : QLabel(text, parent)
    {
        setWordWrap(true);
        setAlignment(Qt::AlignHCenter);
        setMaximumWidth(explanationWidth);
    }

    QSize sizeHint() const override
    {
        // The text on a single line, with the label's margin at both sides and one pixel to spare
        // so that rounding does not force a wrap. With no margin, a text of 250 pixels gives 251
        // and stays on one line, while one of 900 is cut to 400 and wraps.
        const int natural = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 1;
        const int width = std::min(natural, explanationWidth);
        return {width, heightForWidth(width)};
    }
    // A layout may squeeze the width to nothing, but the height never falls below that of the text
    // wrapped at full width.
    QSize minimumSizeHint() const override { return {0, heightForWidth(explanationWidth)}; }
    int heightForWidth(int width) const override
    {
        // The label is never wider than the limit, so a layout asking for 700 gets the height for
        // 400, the width the lines will really wrap at.
        return QLabel::heightForWidth(std::min(width, explanationWidth));
    }
};

QLabel *tertiaryMark(QWidget *parent)
{
    return keywordLabel(QStringLiteral("!"), Fonts::system(exampleFontPoints, QFont::Medium),
                        KeywordColors::tertiary, parent);
}

} // namespace

KeywordGraphEmptyCard::KeywordGraphEmptyCard(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    // The two stretches share the height left above this margin, so the card sits 24 pixels higher
    // than the true middle.
    outer->setContentsMargins(0, 0, 0, 48);
    outer->addStretch();
    auto *card = new QVBoxLayout;
    card->setSpacing(14);
    outer->addLayout(card);
    outer->addStretch();

    auto *symbol = new KeywordSymbol(
        QStringLiteral("point.3.connected.trianglepath.dotted"), 40,
        [](const QPalette &) { return ColorMixing::withOpacity(KeywordColors::accent(), 0.85); },
        this);
    card->addWidget(symbol, 0, Qt::AlignHCenter);
    card->addWidget(keywordLabel(tr("No keywords yet"), Fonts::system(19, QFont::DemiBold),
                                 KeywordColors::primary, this),
                    0, Qt::AlignHCenter);
    auto *explanation = new Explanation(
        tr("Type a term between exclamation marks in any note, like !API!, and it becomes a "
           "keyword. Notes that mention it connect here on their own."),
        this);
    styleKeywordLabel(*explanation, Fonts::system(13), KeywordColors::secondary);
    card->addWidget(explanation, 0, Qt::AlignHCenter);

    auto *example = new QHBoxLayout;
    example->setSpacing(4);
    example->setContentsMargins(0, 4, 0, 0);
    example->addWidget(tertiaryMark(this));
    example->addWidget(new ExamplePill(this));
    example->addWidget(tertiaryMark(this));
    example->addSpacing(6);
    example->addWidget(new KeywordSymbol(QStringLiteral("arrow.right"), exampleFontPoints,
                                         KeywordColors::tertiary, this));
    example->addSpacing(6);
    example->addWidget(new ExamplePill(this));
    card->addLayout(example);
    // Without an alignment the row would take the column's full width and its widgets would be
    // spread or widened to fill it.
    card->setAlignment(example, Qt::AlignHCenter);
}
