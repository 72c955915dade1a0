/*
 * Paints one deleted note as a card and tells the layout how tall it must be for a given width.
 * The fitted preview is the one variable part of the height: previewBlockHeight feeds both
 * heightForWidth and the divider position in paintEvent, so measured and painted layouts agree.
 * The base class holds the inputs and the two buttons and calls back for button places, resting
 * colour and hit tests. Colours and text are worked out from the entry on demand, so new inputs
 * need a repaint but no cache to clear. The same rounded shape clips the painting and decides
 * which clicks count.
 */
#include "library/deleted/DeletedNoteCard.h"

#include "library/deleted/DeletedNoteActionButton.h"
#include "library/deleted/DeletedNoteTexts.h"
#include "library/minis/MiniTextFit.h"
#include "model/appearance/ColorMath.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double deletedCardPadding = 14;
constexpr double deletedCardSpacing = 8;
constexpr double deletedCardCornerRadius = 8;
constexpr double deletedCardPreviewMinHeight = 88;
constexpr int deletedCardPreviewMaxLines = 5;
constexpr double deletedCardDividerHeight = 1;
constexpr double deletedCardSymbolPoints = 13;
constexpr double deletedCardTitlePoints = 15;
constexpr double deletedCardPreviewPoints = 13;
constexpr double deletedCardDaysPoints = 11;
constexpr double deletedCardSizePoints = 10;
constexpr double deletedCardFooterLineSpacing = 2;

QColor deletedCardHex(const QString &hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

QFont deletedCardPreviewFont()
{
    return Fonts::system(deletedCardPreviewPoints);
}

} // namespace

struct DeletedNoteCard::Colors
{
    QColor top;
    QColor bottom;
    QColor header;
    QColor border;
    QColor text;
};

DeletedNoteCard::DeletedNoteCard(QWidget *parent) : DeletedNoteItemView(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height follows from the width, so a layout must ask heightForWidth; the fixed vertical
    // policy keeps it from stretching the card beyond that.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Called here and not in the base constructor, because setInputs runs virtual methods that are
    // pure in the base and resolve to the card's overrides only once the base is built.
    setInputs({});
}

// Parses the entry's five hex strings on each call. Outline and button colours come through here
// too, so they follow the entry without being told.
DeletedNoteCard::Colors DeletedNoteCard::colors() const
{
    const DeletedNoteEntry &entry = inputs().entry;
    return {deletedCardHex(entry.topHex), deletedCardHex(entry.bottomHex),
            deletedCardHex(entry.headerHex), deletedCardHex(entry.borderHex),
            deletedCardHex(entry.textHex)};
}

bool DeletedNoteCard::showsPlaceholder() const
{
    return inputs().entry.preview.isEmpty();
}

// The lock decides the wording only when the preview is empty; a locked entry that has a preview
// shows that preview. Painting and measuring both take their text from here.
QString DeletedNoteCard::shownPreview() const
{
    const DeletedNoteEntry &entry = inputs().entry;
    if (!entry.preview.isEmpty())
        return entry.preview;
    return entry.isLocked ? tr("Locked note") : tr("Empty note");
}

MiniFittedText DeletedNoteCard::fittedPreview(int width) const
{
    // Kept at 1 or more so the fit never gets a zero or negative width: a card 20 wide would
    // otherwise give 20 - 28 = -8.
    const double textWidth = std::max(1.0, width - 2 * deletedCardPadding);
    return MiniTextFit::fit(shownPreview(), deletedCardPreviewFont(), textWidth,
                            deletedCardPreviewMaxLines, 1);
}

int DeletedNoteCard::previewBlockHeight(int width) const
{
    // Short previews still reserve 88, so the block is at least 88 + 2 * 14 = 116. Rounding up
    // keeps the last line whole: a text 90.4 high gives 118.4, so 119.
    const double text = std::max(deletedCardPreviewMinHeight, fittedPreview(width).height());
    return int(std::ceil(text + 2 * deletedCardPadding));
}

int DeletedNoteCard::heightForWidth(int width) const
{
    // The smallest card is 44 + 116 + 1 + 48 = 209 high. The parts stacked in paintEvent must add
    // up to this same sum, or the footer text and the buttons drift apart.
    return headerHeight + previewBlockHeight(width) + int(deletedCardDividerHeight) + footerHeight;
}

QSize DeletedNoteCard::sizeHint() const
{
    const int width = 260;
    return {width, heightForWidth(width)};
}

QColor DeletedNoteCard::outlineColor() const
{
    if (inputs().isSelected)
        return QGuiApplication::palette().color(QPalette::Highlight);
    return ColorMixing::withOpacity(colors().border, 0.72);
}

double DeletedNoteCard::outlineWidth() const
{
    return inputs().isSelected ? 3 : 1.5;
}

QPainterPath DeletedNoteCard::shape() const
{
    QPainterPath shape;
    // Built from the current rect at each call, so clipping and hit tests follow a resize at once.
    shape.addRoundedRect(QRectF(rect()), deletedCardCornerRadius, deletedCardCornerRadius);
    return shape;
}

bool DeletedNoteCard::hitsShape(const QPointF &point) const
{
    // Points in the cut-off corners are inside the widget's rectangle but count as outside the
    // card.
    return shape().contains(point);
}

QColor DeletedNoteCard::buttonRestingColor() const
{
    return ColorMixing::withOpacity(colors().text, 0.72);
}

void DeletedNoteCard::placeButtons()
{
    const int side = DeletedNoteActionButton::side;
    // Measured up from the bottom edge, while paintEvent measures the footer down from the header.
    // The two meet when the card has exactly the height heightForWidth gives for its width.
    const int footerTop = height() - footerHeight;
    const int y = footerTop + (footerHeight - side) / 2;
    // Placed from the right: the delete button ends 14 before the edge, and the restore button
    // ends 8 before the delete button.
    const int deleteX = width() - int(deletedCardPadding) - side;
    deleteButton().move(deleteX, y);
    restoreButton().move(deleteX - int(deletedCardSpacing) - side, y);
}

void DeletedNoteCard::paintEvent(QPaintEvent *)
{
    const DeletedNoteEntry &entry = inputs().entry;
    const Colors look = colors();
    const QRectF bounds(rect());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The saved state is brought back before the outline is stroked, so the rounded clip applies
    // to the fills and texts but not to the outline.
    painter.save();
    painter.setClipPath(shape());

    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, look.top);
    gradient.setColorAt(1, look.bottom);
    painter.fillRect(bounds, gradient);

    // Header: symbol and title on the header colour.
    const QRectF header(0, 0, bounds.width(), headerHeight);
    // Slightly see-through, so a trace of the gradient shows under the header colour.
    painter.fillRect(header, ColorMixing::withOpacity(look.header, 0.96));
    const QRectF headerContent = header.adjusted(deletedCardPadding, 0, -deletedCardPadding, 0);
    // The width depends on the point size and not on which symbol is drawn, so the title starts at
    // the same place for locked and unlocked notes.
    const double symbolSide = CardSymbols::naturalSize(deletedCardSymbolPoints).width();
    CardSymbols::draw(painter, QStringView(entry.isLocked ? u"lock.fill" : u"note.text"),
                      QPointF(headerContent.left() + symbolSide / 2, header.center().y()),
                      deletedCardSymbolPoints, ColorMixing::withOpacity(look.text, 0.72));
    const QFont titleFont = Fonts::system(deletedCardTitlePoints, QFont::DemiBold);
    const QRectF titleBox = headerContent.adjusted(symbolSide + deletedCardSpacing, 0, 0, 0);
    QString title = entry.displayTitle;
    // Done before eliding, so the width measured is that of the single line drawn.
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    painter.setFont(titleFont);
    painter.setPen(look.text);
    painter.drawText(titleBox, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                     QFontMetricsF(titleFont).elidedText(title, Qt::ElideRight,
                                                         std::max(0.0, titleBox.width())));

    // Preview, from the top leading corner.
    const MiniFittedText preview = fittedPreview(width());
    const QRectF previewBox(deletedCardPadding, headerHeight + deletedCardPadding,
                            bounds.width() - 2 * deletedCardPadding, preview.height());
    painter.setPen(ColorMixing::withOpacity(look.text, showsPlaceholder() ? 0.5 : 0.84));
    MiniTextFit::paint(painter, preview, previewBox, Qt::AlignLeft);

    const double dividerY = headerHeight + previewBlockHeight(width());
    painter.fillRect(QRectF(0, dividerY, bounds.width(), deletedCardDividerHeight),
                     ColorMixing::withOpacity(look.border, 0.35));

    // Footer: days left above the size, left of the buttons.
    const QColor footerText = ColorMixing::withOpacity(look.text, 0.72);
    const QFont daysFont = Fonts::system(deletedCardDaysPoints, QFont::Medium);
    const QFont sizeFont = Fonts::system(deletedCardSizePoints);
    const QFontMetricsF daysMetrics(daysFont);
    const QFontMetricsF sizeMetrics(sizeFont);
    // The two footer lines are centred as one block: with line heights of 14 and 12 the block is
    // 14 + 2 + 12 = 28 high and starts (48 - 28) / 2 = 10 below the footer's top.
    const double blockHeight =
        daysMetrics.height() + deletedCardFooterLineSpacing + sizeMetrics.height();
    const double footerTop = dividerY + deletedCardDividerHeight;
    const double blockTop = footerTop + (footerHeight - blockHeight) / 2;
    // The room for text ends 4 before the restore button, so placeButtons must have run for the
    // current width. On a very narrow card the width becomes 0 instead of negative.
    const double textRight = restoreButton().x() - 4.0;
    const double textWidth = std::max(0.0, textRight - deletedCardPadding);
    const auto line = [&](double top, const QFont &font, const QFontMetricsF &metrics,
                          const QString &text, const QColor &color) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(deletedCardPadding, top, textWidth, metrics.height()),
                         int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                         metrics.elidedText(text, Qt::ElideRight, textWidth));
    };
    const Date now = Scheduler::main().clock().now();
    line(blockTop, daysFont, daysMetrics, DeletedNoteTexts::daysLeftText(entry, now), footerText);
    line(blockTop + daysMetrics.height() + deletedCardFooterLineSpacing, sizeFont, sizeMetrics,
         DeletedNoteTexts::storageSizeText(entry), ColorMixing::withOpacity(footerText, 0.68));
    painter.restore();

    // The outline lies inside the card so the widget's edge does not cut half of it.
    const double lineWidth = outlineWidth();
    QPainterPath outline;
    // Moving the path in by half the line width puts the stroke's outer edge on the card's edge,
    // and the radius shrinks by the same amount to keep the corners concentric. Selected: width 3,
    // inset 1.5, radius 6.5. Unselected: width 1.5, inset 0.75, radius 7.25.
    const double inset = lineWidth / 2;
    outline.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset),
                           std::max(0.0, deletedCardCornerRadius - inset),
                           std::max(0.0, deletedCardCornerRadius - inset));
    QPen pen(outlineColor(), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(outline, pen);
}
