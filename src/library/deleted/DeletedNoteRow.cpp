/*
 * Paints one deleted note as a list row of fixed height and places its two buttons. Layout runs
 * from both ends: the symbol is fixed at the left, the buttons and the three text columns are
 * stacked from the right, and the title and preview get the space between. The base class keeps
 * the inputs and handles clicks, calling back here for the hit area, the button colour and the
 * button places. Painting reads the restore button's position, so the buttons have to be placed
 * first.
 */
#include "library/deleted/DeletedNoteRow.h"

#include "library/deleted/DeletedNoteActionButton.h"
#include "library/deleted/DeletedNoteTexts.h"
#include "library/list/LibraryListTextStyles.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double deletedRowPadding = 12;
constexpr double deletedRowSpacing = 12;
constexpr double deletedRowSymbolFrame = 24;
constexpr double deletedRowSymbolPoints = 15;
constexpr double deletedRowTitlePoints = 13;
constexpr double deletedRowDetailPoints = 11;
constexpr double deletedRowTitleSpacing = 3;
constexpr double deletedRowSpacerMinimum = 12;
constexpr double deletedRowDateMinWidth = 132;
constexpr double deletedRowSizeMinWidth = 72;
constexpr double deletedRowDaysMinWidth = 82;
constexpr double deletedRowCornerRadius = 6;
constexpr double deletedRowSelectedOpacity = 0.16;

} // namespace

DeletedNoteRow::DeletedNoteRow(QWidget *parent) : DeletedNoteItemView(parent)
{
    // The buttons are centred on rowHeight, so the widget must keep exactly this height.
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Called once the base is built, because setInputs reaches the overrides for button places and
    // colour.
    setInputs({});
}

QSize DeletedNoteRow::sizeHint() const
{
    return {720, rowHeight};
}

QString DeletedNoteRow::previewLine() const
{
    // Works on a copy, so the entry keeps its line feeds. An empty preview stays empty, which
    // paintEvent takes as the sign to leave out the second line.
    QString line = inputs().entry.preview;
    return line.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString DeletedNoteRow::deletionTimeText() const
{
    const QLocale locale;
    // Converted to local time first, because both the date and the time of day can differ between
    // zones.
    const QDateTime at = inputs().entry.deletedAt.toQDateTime().toLocalTime();
    return locale.toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(at.time(), QLocale::ShortFormat);
}

QColor DeletedNoteRow::backgroundColor() const
{
    // Transparent when not selected, so the pane's background shows through and paintEvent can
    // fill without a special case.
    if (!inputs().isSelected)
        return Qt::transparent;
    QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    accent.setAlphaF(float(deletedRowSelectedOpacity));
    return accent;
}

bool DeletedNoteRow::hitsShape(const QPointF &point) const
{
    // The whole rectangle takes clicks, including the corners outside the rounded selection fill.
    return QRectF(rect()).contains(point);
}

QColor DeletedNoteRow::buttonRestingColor() const
{
    // Comes from the light or dark mode and not from the entry. paintEvent uses the same colour
    // for the preview and the trailing texts.
    return LibraryListTextStyles::secondary.resolved(appIsInDarkMode());
}

void DeletedNoteRow::placeButtons()
{
    const int side = DeletedNoteActionButton::side;
    const int y = (rowHeight - side) / 2;
    // Placed from the right edge: 12 of padding, the delete button, a gap of 12, then the restore
    // button.
    const int deleteX = width() - int(deletedRowPadding) - side;
    deleteButton().move(deleteX, y);
    restoreButton().move(deleteX - int(deletedRowSpacing) - side, y);
}

void DeletedNoteRow::paintEvent(QPaintEvent *)
{
    const DeletedNoteEntry &entry = inputs().entry;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    RoundedFillStamp::fillSmooth(painter, bounds, deletedRowCornerRadius, backgroundColor());

    const double middle = bounds.center().y();
    const QRectF symbolBox(deletedRowPadding, 0, deletedRowSymbolFrame, bounds.height());
    CardSymbols::draw(painter, QStringView(entry.isLocked ? u"lock.fill" : u"note.text"),
                      QPointF(symbolBox.center().x(), middle), deletedRowSymbolPoints,
                      ColorMath::colorFromHex(entry.headerHex).toQColor());

    const QColor primary = LibraryListTextStyles::primary.resolved(appIsInDarkMode());
    const QColor secondary = buttonRestingColor();
    const QFont detailFont = Fonts::system(deletedRowDetailPoints);
    const QFont daysFont = Fonts::system(deletedRowDetailPoints, QFont::Medium);
    const QFontMetricsF detailMetrics(detailFont);
    const QFontMetricsF daysMetrics(daysFont);

    // Trailing texts keep their full width; the titles take what is left.
    const Date now = Scheduler::main().clock().now();
    const QString days = DeletedNoteTexts::daysLeftText(entry, now);
    const QString size = DeletedNoteTexts::storageSizeText(entry);
    const QString date = deletionTimeText();
    // The running right edge of the free space; each call of column below moves it left.
    double right = restoreButton().x() - deletedRowSpacing;
    // Takes a column off the right of the free space, at least the minimum wide, and grows it for
    // longer text. With `right` at 600, a days text 70 wide gets 82, so its box spans 518 to 600
    // and `right` becomes 506.
    const auto column = [&](double minimum, double textWidth) {
        const double width = std::max(minimum, std::ceil(textWidth));
        const QRectF box(right - width, 0, width, bounds.height());
        right = box.left() - deletedRowSpacing;
        return box;
    };
    // Right to left from the buttons.
    const QRectF daysBox = column(deletedRowDaysMinWidth, daysMetrics.horizontalAdvance(days));
    const QRectF sizeBox = column(deletedRowSizeMinWidth, detailMetrics.horizontalAdvance(size));
    const QRectF dateBox = column(deletedRowDateMinWidth, detailMetrics.horizontalAdvance(date));
    // `right` already holds the spacing after the flexible space.
    const double titlesRight = right - deletedRowSpacerMinimum - deletedRowSpacing;

    // Draws without eliding, which works because column made each box at least as wide as its
    // text.
    const auto trailing = [&](const QRectF &box, const QFont &font, const QString &text) {
        painter.setFont(font);
        painter.setPen(secondary);
        painter.drawText(box, int(Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine), text);
    };
    trailing(dateBox, detailFont, date);
    trailing(sizeBox, detailFont, size);
    trailing(daysBox, daysFont, days);

    // The titles start at 12 + 24 + 12 = 48, so the example leaves them 245 - 48 = 197.
    const double titlesLeft = symbolBox.right() + deletedRowSpacing;
    // In a row too narrow for its columns the difference turns negative; 0 keeps the elision and
    // the text boxes valid.
    const double titlesWidth = std::max(0.0, titlesRight - titlesLeft);
    const QFont titleFont = Fonts::system(deletedRowTitlePoints, QFont::Medium);
    const QFontMetricsF titleMetrics(titleFont);
    const QString preview = previewLine();
    // Without a preview the block is the title alone, so the title sits in the middle of the row;
    // with one, both lines and the gap of 3 are centred together.
    const double blockHeight =
        titleMetrics.height() +
        (preview.isEmpty() ? 0 : deletedRowTitleSpacing + detailMetrics.height());
    const double top = middle - blockHeight / 2;
    QString title = entry.displayTitle;
    // Replaced before eliding, so the text measured is the single line drawn.
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    painter.setFont(titleFont);
    painter.setPen(primary);
    painter.drawText(QRectF(titlesLeft, top, titlesWidth, titleMetrics.height()),
                     int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                     titleMetrics.elidedText(title, Qt::ElideRight, titlesWidth));
    if (!preview.isEmpty()) {
        // The font must match detailMetrics, which set both this box's height and the elision.
        painter.setFont(detailFont);
        painter.setPen(secondary);
        painter.drawText(QRectF(titlesLeft, top + titleMetrics.height() + deletedRowTitleSpacing,
                                titlesWidth, detailMetrics.height()),
                         int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                         detailMetrics.elidedText(preview, Qt::ElideRight, titlesWidth));
    }
}
