/*
 * Paints the view model's destination rows and turns a height in the widget into a row index.
 * Rows, highlight and row limit are read from the model at each use; the only state kept here is
 * the first row shown. Painting and hit testing both get that row from firstShownRow(), so the row
 * under the pointer matches the one drawn there. The base class feeds pointer moves and presses
 * through rowAt() and back to the model.
 */
#include "capture/jotbar/JotDestinationDropdownView.h"

#include "capture/jotbar/JotBarViewModel.h"
#include "capture/jotbar/JotListAccessibility.h"
#include "model/appearance/AppDarkMode.h"
#include "model/jots/JotBarPanelLayout.h"
#include "model/values/Rgb.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double rowHeight = JotBarPanelLayout::destinationRowHeight;
constexpr double topPadding = 8.925;
constexpr double cornerRadius = 14;

} // namespace

// The callbacks capture the `model` parameter rather than m_model, because the base class is
// constructed before this class's members.
JotDestinationDropdownView::JotDestinationDropdownView(JotBarViewModel &model, QWidget *parent)
    : JotDropdownList(cornerRadius, tr("Destination note"),
                      {[&model] { return model.highlightedDestinationIndex(); },
                       [&model](int row) { model.highlightDestinationRow(row); },
                       [&model](int row) {
                           // The rows are read again at the press to find the id; the new-note row
                           // has none, and that is passed on as it is.
                           model.chooseDestination(model.destinationRows().at(row).id);
                       }},
                      parent),
      m_model(model)
{}

QColor JotDestinationDropdownView::rowColor(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    const std::optional<Rgb> rgb = Rgb::fromHex(digits);
    // Text that does not parse as a colour gives mid grey, so a row still gets a visible mark.
    return rgb ? rgb->toQColor() : QColor::fromRgbF(0.5, 0.5, 0.5);
}

QString JotDestinationDropdownView::rowAccessibleLabel(int index)
{
    const auto rows = m_model.destinationRows();
    // An index outside the list reads as empty text, which also covers a highlight when there are
    // no rows.
    if (index < 0 || index >= rows.size())
        return {};
    const auto &row = rows.at(index);
    // The parts are joined in a fixed order, for example "Groceries, Selected" followed by the
    // secondary text if there is any.
    QStringList parts{row.title};
    if (m_model.isCurrentDestination(row))
        parts << tr("Selected");
    if (!row.id)
        parts << tr("New note");
    if (!row.meta.isEmpty())
        parts << row.meta;
    return parts.join(u", ");
}

void JotDestinationDropdownView::describeHighlightedRow()
{
    JotListAccessibility::describeHighlightedRow(
        *this, rowAccessibleLabel(m_model.highlightedDestinationIndex()),
        tr("Select destination"));
}

int JotDestinationDropdownView::firstShownRow(int highlighted, int rowCount)
{
    // At least one row counts as shown, so the arithmetic below holds for an empty list or a limit
    // of zero.
    const int shown = std::max(1, std::min(rowCount, m_model.dropdownMaxRows()));
    // With 10 rows, 6 shown and the first at 0, highlighting row 7 moves the first to 2, so rows 2
    // to 7 show. Going back to row 3 scrolls nothing; row 1 makes the first 1.
    if (highlighted < m_first)
        m_first = highlighted;
    else if (highlighted >= m_first + shown)
        m_first = highlighted - shown + 1;
    // Pulls the list back when it has become shorter: with 5 rows left and 6 allowed, the first
    // returns to 0.
    m_first = std::clamp(m_first, 0, std::max(0, rowCount - shown));
    return m_first;
}

int JotDestinationDropdownView::rowAt(double y)
{
    const auto rows = m_model.destinationRows();
    const int first = firstShownRow(m_model.highlightedDestinationIndex(), int(rows.size()));
    // The floor matters above the first row: a height of 5 gives a small negative number, which
    // floor takes to -1 and a plain cast would take to 0. The index then falls before `first`, and
    // the padding hits no row.
    const int index = first + int(std::floor((y - topPadding) / rowHeight));
    return index >= first && index < rows.size() ? index : -1;
}

void JotDestinationDropdownView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter);

    const auto rows = m_model.destinationRows();
    const int highlighted = m_model.highlightedDestinationIndex();
    const int first = firstShownRow(highlighted, int(rows.size()));
    const int shown = std::min(int(rows.size()) - first, m_model.dropdownMaxRows());
    QFont meta = font();
    meta.setPixelSize(12);
    for (int i = 0; i < shown; ++i) {
        const int index = first + i;
        const auto &row = rows.at(index);
        const QRectF area(8, topPadding + i * rowHeight, width() - 16, rowHeight);
        const QColor color = rowColor(row.colorHex);
        if (index == highlighted) {
            // The highlight is the row's own colour made translucent, stronger in dark mode.
            QColor fill = color;
            fill.setAlphaF(appIsInDarkMode() ? 0.30f : 0.22f);
            painter.fillRect(area, fill);
        }
        // Clears the pen left by the surface's edge or the previous row's text, which would
        // otherwise outline the mark.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(area.left() + 18, area.center().y()), 6, 6);
        painter.setPen(palette().color(QPalette::Text));
        // Set again for each row, since the previous one ended on the smaller font, and before the
        // title is measured with the painter's metrics.
        painter.setFont(font());
        const QRectF text = area.adjusted(36, 0, -12, 0);
        const QString title = m_model.isCurrentDestination(row) ? row.title + u"  ✓" : row.title;
        // The title is cut at 65% of the text width, leaving the rest to the secondary text on the
        // right: of 336 pixels it gets 218.
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(title, Qt::ElideRight,
                                                          int(text.width() * 0.65)));
        painter.setFont(meta);
        painter.setPen(index == highlighted ? palette().color(QPalette::ButtonText)
                                            : palette().color(QPalette::PlaceholderText));
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignRight, row.meta);
    }
}
