/*
 * Draws a list of rows in a small tool window that does not take the keyboard, moving by whole
 * rows when there are more than shownRows. m_firstShown ties the parts together: rowRect places
 * rows from it, and painting, hit testing and accessibility go through rowRect. setRows replaces
 * the content, resizes the window and keeps the chosen row in view. Presses and hovers are
 * reported through onRow and onHover; the choice itself changes when setChosen or setRows is
 * called.
 */
#include "widgets/slash/SlashPaletteView.h"

#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr int padding = 4;
// Row content: inset, symbol frame, gap, title, room before the right edge.
constexpr int rowInset = 9;
constexpr int iconFrame = 18;
constexpr int rowGap = 9;
constexpr int trailingRoom = 6;
constexpr int markWidth = 14;
constexpr double rowRadius = 7;
constexpr double iconPoints = 13;
constexpr double checkPoints = 9;
constexpr double returnPoints = 10;
constexpr double chosenWashOpacity = 0.18;
constexpr int scrollBarWidth = 8;

// One drawn row, read by its place: the rows change as the query does.
class SlashPaletteRowAccessible final : public DrawnPartAccessible<SlashPaletteView>
{
public:
    using DrawnPartAccessible::DrawnPartAccessible;

    // An accessible object can outlast its row when the list gets shorter, so the answers below
    // check the index first.
    bool isValid() const override { return widget() && index() < widget()->rows().size(); }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? widget()->accessibleRowName(index())
                                                      : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && widget()->chosen() == index();
        // A row scrolled out of view has an empty rowRect and counts as invisible, though
        // childCount still includes it.
        state.invisible =
            !isValid() || !widget()->isVisible() || widget()->rowRect(index()).isEmpty();
        return state;
    }

    QRect rect() const override
    {
        return isValid() ? widget()->rowRect(index()).translated(widget()->mapToGlobal(QPoint()))
                         : QRect();
    }
};

class SlashPaletteAccessible final
    : public DrawnPartsOf<SlashPaletteView, SlashPaletteRowAccessible>
{
public:
    explicit SlashPaletteAccessible(SlashPaletteView *palette)
        : DrawnPartsOf(palette, QAccessible::List)
    {}

    int childCount() const override { return int(drawnWidget()->rows().size()); }
};

} // namespace

SlashPaletteView::SlashPaletteView(QWidget *noteWindow)
    : QWidget(noteWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    installAccessibleFactory<SlashPaletteView, SlashPaletteAccessible>();
    setObjectName(QStringLiteral("slash-palette"));
    setAccessibleName(tr("Slash commands"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Move events must arrive with no button held for onHover to follow the pointer.
    setMouseTracking(true);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        // Moves the user makes on the bar come in here; scrollTo and setRows block this signal
        // because they set m_firstShown themselves.
        m_firstShown = value;
        update();
    });
}

int SlashPaletteView::heightFor(qsizetype rows)
{
    // An empty list still takes the height of one row, rowHeight + 8.
    return rowHeight * int(std::clamp<qsizetype>(rows, 1, shownRows)) + 2 * padding;
}

int SlashPaletteView::widthFor(const QList<Row> &rows, bool markdownMode) const
{
    if (rows.isEmpty())
        return minimumWidth;
    // Measured in the chosen row's heavier font, so moving the choice does not call for a wider
    // window.
    const QFontMetricsF titles(titleFont(true));
    const QFontMetricsF hints(hintFont());
    double widest = 0;
    for (const Row &row : rows) {
        const double hint = markdownMode ? markWidth : std::ceil(hints.horizontalAdvance(row.hint));
        // An active row in markdown mode with a title 80 wide needs 80 + 45 + 6 + 14 + 14 + 12 =
        // 171.
        widest = std::max(widest, std::ceil(titles.horizontalAdvance(row.title)) + 45 + 6 +
                                      (row.active ? markWidth : 0) + hint + 12);
    }
    return std::clamp(int(std::ceil(widest)), minimumWidth, maximumWidth);
}

void SlashPaletteView::setRows(const QList<Row> &rows, int chosen, bool markdownMode)
{
    m_rows = rows;
    m_markdownMode = markdownMode;
    // The rows that do not fit, which is also the largest valid m_firstShown: three too many let
    // it run from 0 to 3.
    const int hidden = std::max(0, int(rows.size()) - shownRows);
    {
        // Shrinking the range can change the bar's value, and valueChanged would then write
        // m_firstShown in the middle of this update. The clamp below brings both to the same
        // value.
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setRange(0, hidden);
        m_scrollBar->setPageStep(shownRows);
    }
    m_scrollBar->setVisible(hidden > 0);
    m_firstShown = std::clamp(m_firstShown, 0, hidden);
    setFixedSize(widthFor(rows, markdownMode), heightFor(rows.size()));
    // m_rows and m_firstShown must be up to date here: setChosen clamps against the first and the
    // checks below compare with the second. If the choice lies one row below the view, the list
    // moves by one.
    setChosen(chosen, false);
    // Chosen anew by typing: kept in view without moving the list more than needed.
    if (m_chosen < m_firstShown)
        scrollTo(m_chosen);
    else if (m_chosen >= m_firstShown + shownRows)
        scrollTo(m_chosen - shownRows + 1);
    update();
}

void SlashPaletteView::setChosen(int chosen, bool scroll)
{
    // With no rows the choice becomes 0, so code that uses m_chosen as an index must check the
    // size.
    m_chosen = std::clamp(chosen, 0, std::max(0, int(m_rows.size()) - 1));
    // Aims to put the chosen row near the middle; towards either end of the list scrollTo clamps.
    if (scroll)
        scrollTo(m_chosen - shownRows / 2);
    update();
}

void SlashPaletteView::scrollTo(int firstShown)
{
    m_firstShown = std::clamp(firstShown, 0, std::max(0, int(m_rows.size()) - shownRows));
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setValue(m_firstShown);
    update();
}

QString SlashPaletteView::accessibleRowName(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index);
    return row.active ? tr("%1, %2").arg(row.title, tr("On")) : row.title;
}

QRect SlashPaletteView::rowRect(int index) const
{
    // Rows out of view get an empty rectangle, which rowAt and the accessible rows rely on to
    // reject them.
    if (index < m_firstShown || index >= std::min(int(m_rows.size()), m_firstShown + shownRows))
        return {};
    const int right = m_scrollBar->isVisible() ? m_scrollBar->x() : width() - padding;
    return {padding, padding + (index - m_firstShown) * rowHeight, right - padding, rowHeight};
}

void SlashPaletteView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // In a window 200 wide the bar starts at 200 - 2 - 8 = 190 and ends 2 short of the edge.
    m_scrollBar->setGeometry(width() - padding / 2 - scrollBarWidth, padding, scrollBarWidth,
                             height() - 2 * padding);
}

QFont SlashPaletteView::titleFont(bool chosen) const
{
    QFont title = font();
    title.setPointSizeF(13);
    title.setWeight(chosen ? QFont::Medium : QFont::Normal);
    return title;
}

QFont SlashPaletteView::hintFont() const
{
    QFont hint = font();
    hint.setFamily(QStringLiteral("monospace"));
    hint.setStyleHint(QFont::Monospace);
    hint.setPointSizeF(11);
    return hint;
}

void SlashPaletteView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QColor accent = palette().color(QPalette::Highlight);
    QColor wash = accent;
    wash.setAlphaF(chosenWashOpacity);
    const QColor primary = palette().color(QPalette::Text);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    QColor tertiary = primary;
    tertiary.setAlphaF(0.3f);
    const int last = std::min(int(m_rows.size()), m_firstShown + shownRows);
    for (int i = m_firstShown; i < last; ++i) {
        const Row &shown = m_rows.at(i);
        const bool chosen = i == m_chosen;
        const QRect row = rowRect(i);
        if (chosen)
            painter.fillPath(continuousRoundedRect(QRectF(row), rowRadius), wash);
        const QRectF icon(row.left() + rowInset, row.center().y() + 0.5 - iconFrame / 2.0,
                          iconFrame, iconFrame);
        const double side = iconPoints * 1.1;
        SymbolRegistry::draw(painter, shown.icon,
                             QRectF(icon.center() - QPointF(side, side) / 2, QSizeF(side, side)),
                             chosen ? accent : secondary);
        // From the right: the hint (or the Return glyph), then the checkmark.
        int right = row.right() - rowInset;
        // Each row gives up markWidth though just the chosen one shows the glyph, so titles keep
        // their room as the choice moves.
        if (m_markdownMode) {
            if (chosen)
                SymbolRegistry::draw(painter, u"return",
                                     QRectF(right - returnPoints,
                                            row.center().y() - returnPoints / 2, returnPoints,
                                            returnPoints),
                                     accent);
            right -= markWidth;
        } else {
            // Set before measuring, since painter.fontMetrics() follows the painter's current
            // font; the title below depends on the same order.
            painter.setFont(hintFont());
            const int hintWidth =
                shown.hint.isEmpty() ? 0 : painter.fontMetrics().horizontalAdvance(shown.hint);
            painter.setPen(tertiary);
            painter.drawText(QRect(right - hintWidth, row.top(), hintWidth, row.height()),
                             Qt::AlignVCenter | Qt::AlignRight, shown.hint);
            right -= hintWidth;
        }
        if (shown.active) {
            // The mark takes 14 in all: from right = 190 the check spans 175 to 184, and right
            // ends at 184 - 8 = 176.
            right -= trailingRoom;
            SymbolRegistry::draw(painter, u"checkmark",
                                 QRectF(right - checkPoints, row.center().y() - checkPoints / 2,
                                        checkPoints, checkPoints),
                                 accent);
            right -= markWidth - trailingRoom;
        }
        // With the row's left at 4 the icon spans 13 to 31 and the title starts at 40; right = 176
        // leaves it 176 - 6 - 31 - 9 = 130 before eliding.
        const QRect title(int(icon.right()) + rowGap, row.top(),
                          right - trailingRoom - int(icon.right()) - rowGap, row.height());
        painter.setFont(titleFont(chosen));
        painter.setPen(primary);
        painter.drawText(
            title, Qt::AlignVCenter | Qt::AlignLeft,
            painter.fontMetrics().elidedText(shown.title, Qt::ElideRight, title.width()));
    }
}

int SlashPaletteView::rowAt(const QPointF &point) const
{
    // The division rounds toward zero and toPoint() to the nearest pixel, so without this check y
    // = 3.8 would hit the first shown row.
    if (point.y() < padding)
        return -1;
    const int index = m_firstShown + (int(point.y()) - padding) / rowHeight;
    return rowRect(index).contains(point.toPoint()) ? index : -1;
}

void SlashPaletteView::mousePressEvent(QMouseEvent *event)
{
    const int index = rowAt(event->position());
    if (onRow && index >= 0)
        onRow(index);
}

void SlashPaletteView::mouseMoveEvent(QMouseEvent *event)
{
    const int index = rowAt(event->position());
    if (onHover && index >= 0)
        onHover(index, event->globalPosition().toPoint());
}

void SlashPaletteView::wheelEvent(QWheelEvent *event)
{
    // A row a notch; a touchpad's smaller steps still move one row each.
    const int delta = event->angleDelta().y();
    // A delta of 240 moves two rows and 30 still one, by its sign; a purely horizontal scroll
    // gives 0. Positive means up, toward the first row, hence the subtraction below.
    const int rows = delta / 120 != 0 ? delta / 120 : (delta > 0) - (delta < 0);
    if (rows != 0)
        scrollTo(m_firstShown - rows);
    event->accept();
}
