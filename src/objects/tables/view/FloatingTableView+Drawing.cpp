#include "objects/tables/view/FloatingTableView.h"

#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextAttributes.h"
#include "model/tables/CellParagraphStyle.h"
#include "model/tables/TableRangeMove.h"
#include "model/tables/formulas/FormulaText.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/input/FloatingCursorQuery.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/view/TableCardShadow.h"
#include "objects/tables/view/TableCardShape.h"
#include "objects/tables/view/TableHairlines.h"
#include "objects/tables/view/TableText.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QStaticText>
#include <cmath>

namespace {

constexpr double cardCornerRadius = 12;
constexpr double cardInset = 0.35;
constexpr double gridLineWidth = 0.5;
constexpr double reorderBarWidth = 3;

QColor colorOf(const Rgb &rgb)
{
    return rgb.toQColor();
}

QColor colorOf(const Rgb &rgb, double alpha)
{
    return rgb.withAlpha(alpha).toQColor();
}

void strokeLine(QPainter &painter, const QColor &color, double width, QPointF from, QPointF to)
{
    TableHairlines::fillLine(painter, color, width, from, to);
}

} // namespace

bool FloatingTableView::event(QEvent *event)
{
    // The table's own keys come to it rather than go to the note window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        takesShortcut(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    // The draw pass skips what lies outside the part being painted.
    if (event->type() == QEvent::Paint)
        m_paintRect = viewRect(static_cast<QPaintEvent *>(event)->rect());
    // Around the frame, where presses go through to the text, the pointer shows the table's
    // cursor still.
    if (event->type() == FloatingCursorQuery::type()) {
        auto &query = static_cast<FloatingCursorQuery &>(*event);
        if (const std::optional<Qt::CursorShape> shape = cursorAt(viewPoint(query.point())))
            query.answer(*shape);
        return true;
    }
    const bool handled = FloatingObjectView::event(event);
    // Placed in a note or taken out of it, the toolbar follows.
    if (event->type() == QEvent::ParentChange)
        updateToolbarVisibility();
    return handled;
}

QRectF FloatingTableView::viewRect(const QRectF &widgetRect) const
{
    return widgetRect.translated(-frameInWidget().topLeft());
}

void FloatingTableView::paintObject(QPainter &painter)
{
    const TablePalette palette = tablePalette();
    const Layout &layout = currentLayout();
    const MirvoTextView *owner = ownerTextView();
    const double textOpacity = owner ? std::clamp(noteTextOpacity(*owner), 0.0, 1.0) : 1.0;
    if (m_activeEditor)
        WidgetOpacity::set(*m_activeEditor, textOpacity);

    painter.save();
    painter.translate(frameInWidget().topLeft());
    painter.setOpacity(painter.opacity() * textOpacity);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF card = cardRect(layout);
    const QRectF insetCard = card.adjusted(cardInset, cardInset, -cardInset, -cardInset);
    // What is drawn within the card stays in it; what lies outside the part painted is skipped.
    const QRectF exposed =
        m_paintRect.isNull() ? QRectF(0, 0, frame().width(), frame().height()) : m_paintRect;
    const TableCardShape shape(insetCard, cardCornerRadius, exposed);
    TableCardShadow::paint(painter, insetCard, colorOf(palette.shadowColor), palette.shadowOpacity);
    shape.fillCard(painter, colorOf(palette.surfaceFill));

    const std::optional<TableFocus> edited =
        m_activeEditor ? std::optional(m_activeEditor->focus()) : std::nullopt;
    const TableStyle &style = m_record.style;
    const double width = frame().width();
    if (style.showsHeader)
        shape.fill(painter, layout.headerRect, colorOf(palette.headerFill));
    if (style.showsGridLines) {
        QList<QRectF> lines;
        if (layout.headerHeight > 0)
            lines.append(TableHairlines::lineRect(gridLineWidth,
                                                  {Layout::gutterWidth, layout.headerHeight},
                                                  {width, layout.headerHeight}));
        for (double y = layout.headerHeight + layout.rowHeight;
             layout.rowHeight > 0 && y < layout.contentHeight - 0.5; y += layout.rowHeight) {
            if (y >= exposed.top() - 1 && y <= exposed.bottom() + 1)
                lines.append(
                    TableHairlines::lineRect(gridLineWidth, {Layout::gutterWidth, y}, {width, y}));
        }
        const double top = std::max(exposed.top(), 0.0);
        const double bottom = std::min(exposed.bottom(), layout.contentHeight);
        for (const double x : layout.columnDividers)
            lines.append(TableHairlines::lineRect(gridLineWidth, {x, top}, {x, bottom}));
        TableHairlines::fillLines(painter, lines, colorOf(palette.gridLine));
    }
    if (const std::optional<QRectF> selected = selectionRect(layout))
        shape.fill(painter, *selected, colorOf(palette.selectionTint));
    drawTotalRowBand(painter, shape, palette, layout);
    // Titles and cells laid out for another record or geometry are dropped before either draws.
    const QFont cellFont = objectFont(Layout::textPoints, QFont::Normal);
    keepPreparedCellsFor(layout, cellFont);
    for (const Layout::Header &header : layout.headers) {
        if (!(edited && edited->isHeader && edited->columnID == header.columnID))
            drawHeaderTitle(painter, header, palette);
    }
    drawTotalRowTexts(painter, palette, layout);
    for (const Layout::Cell &cell : layout.cells) {
        if (!cell.rect.intersects(exposed))
            continue;
        if (edited && !edited->isHeader && edited->rowID == cell.rowID &&
            edited->columnID == cell.columnID)
            continue;
        drawCellText(painter, cell, palette, cellFont);
    }
    if (layout.badgeBarRect)
        drawBadgeBar(painter, shape, palette, *layout.badgeBarRect);
    drawSelectionChrome(painter, shape, layout, palette);
    drawGestureChrome(painter, layout, palette);
    drawRowGutter(painter, shape, layout, palette);
    drawRangeMoveOutline(painter, layout, palette);
    drawCaption(painter, card, palette);
    painter.restore();
}

void FloatingTableView::drawSelectionChrome(QPainter &painter, const TableCardShape &shape,
                                            const Layout &layout, const TablePalette &palette) const
{
    const bool chrome = isSelected() && !m_activeEditor;
    Rgb outline = palette.surfaceStroke;
    if (chrome)
        outline.alpha = std::min(outline.alpha + 0.2, 1.0);
    shape.stroke(painter, QPen(colorOf(outline), 0.7));
    if (const std::optional<QRectF> selected = selectionRect(layout)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colorOf(palette.selectionRing), 1.2));
        painter.drawRect(selected->adjusted(1.5, 1.5, -1.5, -1.5));
    }
    const QRectF bounds(0, 0, frame().width(), frame().height());
    if (chrome) {
        const MirvoTextView *owner = ownerTextView();
        QColor ink = owner && noteTextColor(*owner).isValid()
                         ? noteTextColor(*owner)
                         : QGuiApplication::palette().color(QPalette::WindowText);
        ink.setAlphaF(0.85f);
        shape.stroke(painter, QPen(ink, 1.5), bounds.adjusted(-2, -2, 2, 2), 14);
        FloatingObjectDrawing::drawCornerHandles(painter, ink, bounds, resizeHandleDiameter);
    }
}

void FloatingTableView::drawGestureChrome(QPainter &painter, const Layout &layout,
                                          const TablePalette &palette) const
{
    const QColor ring = colorOf(palette.selectionRing);
    // None while a cell editor is open.
    if (const std::optional<QRectF> handle = fillHandleRect(layout)) {
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.6f), 0.5));
        painter.setBrush(ring);
        painter.drawRect(*handle);
        painter.setBrush(Qt::NoBrush);
    }
    if (const std::optional<qsizetype> target = m_gesture.columnReorderTargetIndex;
        m_gesture.isReorderingColumn && target) {
        if (const std::optional<double> x = reorderIndicatorX(*target, layout))
            painter.fillRect(QRectF(*x - reorderBarWidth / 2, 0, reorderBarWidth,
                                    layout.contentHeight),
                             ring);
    }
    if (const std::optional<qsizetype> target = m_gesture.rowReorderTargetIndex;
        m_gesture.isReorderingRow && target) {
        const double y = layout.headerHeight +
                         double(std::clamp(*target, qsizetype(0), m_record.rows.size())) *
                             layout.rowHeight;
        painter.fillRect(QRectF(0, y - reorderBarWidth / 2, frame().width(), reorderBarWidth),
                         ring);
    }
}

std::optional<double> FloatingTableView::reorderIndicatorX(qsizetype target, const Layout &layout)
{
    if (layout.headers.isEmpty())
        return std::nullopt;
    if (target < 1)
        return layout.headers.first().rect.left();
    if (target >= layout.headers.size())
        return layout.headers.last().rect.right();
    return layout.headers[target].rect.left();
}

void FloatingTableView::drawRangeMoveOutline(QPainter &painter, const Layout &layout,
                                             const TablePalette &palette) const
{
    const TableGestureState &gesture = m_gesture;
    if (!gesture.rangeMoveInProgress || !gesture.rangeMoveSource ||
        !gesture.rangeMoveTargetTopLeft)
        return;
    const std::optional<TableRange::Bounds> source = gesture.rangeMoveSource->cellBounds(m_record);
    // A block that would reach past the last row or column shows no outline.
    const std::optional<TableCellBounds> landing =
        source ? TableRangeMove::landing(m_record, *source, *gesture.rangeMoveTargetTopLeft)
               : std::nullopt;
    if (!landing)
        return;
    std::optional<QRectF> topLeft;
    std::optional<QRectF> bottomRight;
    for (const Layout::Cell &cell : layout.cells) {
        const TableCellIndex index{cell.rowIndex, cell.columnIndex};
        if (index == landing->topLeft())
            topLeft = cell.rect;
        if (index == landing->bottomRight())
            bottomRight = cell.rect;
    }
    if (!topLeft || !bottomRight)
        return;
    // Dashes of 4 and 3 points; a pen counts its dashes in widths.
    constexpr double outlineWidth = 2;
    QPen dashed(colorOf(palette.selectionRing), outlineWidth);
    dashed.setDashPattern({4 / outlineWidth, 3 / outlineWidth});
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(topLeft->united(*bottomRight).adjusted(1, 1, -1, -1));
}

void FloatingTableView::drawTotalRowBand(QPainter &painter, const TableCardShape &shape,
                                         const TablePalette &palette, const Layout &layout) const
{
    if (!m_record.style.showsTotalRow || m_record.rows.isEmpty())
        return;
    const double y = double(m_record.rows.size()) * layout.rowHeight + layout.headerHeight;
    const double width = frame().width();
    shape.fill(painter,
               QRectF(Layout::gutterWidth, y, width - Layout::gutterWidth, layout.rowHeight),
               colorOf(palette.totalRowTint));
    if (m_record.style.showsGridLines)
        strokeLine(painter, colorOf(palette.gridLine), gridLineWidth, {Layout::gutterWidth, y},
                   {width, y});
}

void FloatingTableView::drawHeaderTitle(QPainter &painter, const Layout::Header &header,
                                        const TablePalette &palette) const
{
    if (header.columnIndex >= m_record.columns.size())
        return;
    const TableColumn &column = m_record.columns[header.columnIndex];
    if (column.title.isEmpty())
        return;
    const QRectF rect = TableText::inset(header.rect, {11, 7});
    // Laid out once per change of the titles or the geometry, like the cells.
    auto prepared = m_preparedHeaders.find(header.columnIndex);
    if (prepared == m_preparedHeaders.end()) {
        const QFont font = objectFont(Layout::textPoints, QFont::DemiBold);
        prepared = m_preparedHeaders.insert(
            header.columnIndex,
            TableText::prepare(column.title, rect.size(),
                               TableText::fittedFont(column.title, font, rect.width()),
                               cellParagraphStyle(column.alignment, false)));
    }
    TableText::draw(painter, *prepared, rect.topLeft(), colorOf(palette.headerText));
}

void FloatingTableView::drawTotalRowTexts(QPainter &painter, const TablePalette &palette,
                                          const Layout &layout) const
{
    if (!m_record.style.showsTotalRow)
        return;
    const QStringList texts = cachedTotalRowTexts();
    if (texts.isEmpty())
        return;
    const double y = double(m_record.rows.size()) * layout.rowHeight + layout.headerHeight;
    if (!m_paintRect.isNull() &&
        !m_paintRect.intersects(QRectF(0, y, frame().width(), layout.rowHeight)))
        return;
    const QPointF inset = Layout::cellTextInset(m_record.style.compact);
    const QFont font = Fonts::system(Layout::textPoints, QFont::DemiBold);
    double x = Layout::gutterWidth;
    for (qsizetype column = 0; column < m_record.columns.size(); ++column) {
        const double width = column < layout.columnWidths.size() ? layout.columnWidths[column] : 0;
        if (width <= 0)
            continue;
        const QString text = column < texts.size() ? texts[column] : QString();
        const QRectF rect = TableText::inset(QRectF(x, y, width, layout.rowHeight), inset);
        TableText::draw(painter,
                        {text,
                         rect,
                         TableText::fittedFont(text, font, rect.width()),
                         colorOf(palette.headerText),
                         {},
                         {}},
                        cellParagraphStyle(m_record.columns[column].alignment, false));
        x += width;
    }
}

void FloatingTableView::drawCellText(QPainter &painter, const Layout::Cell &cell,
                                     const TablePalette &palette, const QFont &font) const
{
    if (cell.rowIndex >= m_record.rows.size() || cell.columnIndex >= m_record.columns.size() ||
        cell.columnIndex >= m_record.rows[cell.rowIndex].cells.size())
        return;
    const QRectF rect = TableText::inset(cell.rect, Layout::cellTextInset(m_record.style.compact));
    // Laid out once per change of the cells or the geometry, then only drawn.
    const qsizetype key = cell.rowIndex * FloatingTable::maximumColumns + cell.columnIndex;
    auto kept = m_preparedCells.find(key);
    if (kept == m_preparedCells.end())
        kept = m_preparedCells.insert(key, prepareCellText(cell, rect, font));
    const PreparedCell &prepared = *kept;
    if (prepared.text.isEmpty())
        return; // drawn in the placeholder colour, an empty text shows nothing
    const QColor color = colorOf(palette.bodyText);
    if (prepared.links.isEmpty()) {
        TableText::draw(painter, prepared.laidOut, rect.topLeft(), color);
        return;
    }
    const TableColumn &column = m_record.columns[cell.columnIndex];
    TableText::draw(painter,
                    {prepared.text, rect, prepared.laidOut.font, color, prepared.links,
                     TextHyperlink::linkColor(palette.surfaceFill).toQColor()},
                    cellParagraphStyle(column.alignment, column.wrap));
}

FloatingTableView::PreparedCell FloatingTableView::prepareCellText(const Layout::Cell &cell,
                                                                   const QRectF &rect,
                                                                   const QFont &font) const
{
    const TableCell &stored = m_record.rows[cell.rowIndex].cells[cell.columnIndex];
    const TableColumn &column = m_record.columns[cell.columnIndex];
    PreparedCell prepared;
    prepared.text = cachedDisplayText(cell.rowIndex, cell.columnIndex);
    if (prepared.text.isEmpty())
        return prepared;
    const QFont shown =
        column.wrap ? font : TableText::fittedFont(prepared.text, font, rect.width());
    // A text cell that shows its raw text shows its links, stored or found in it.
    if (column.type == ColumnType::text && !isFormulaText(stored.rawValue) &&
        prepared.text == stored.rawValue)
        prepared.links =
            TextHyperlink::collected(
                TextHyperlink::attributedText(stored.rawValue, stored.hyperlinks, {}, std::nullopt))
                .value_or(QList<TextHyperlink>());
    prepared.laidOut = prepared.links.isEmpty()
                           ? TableText::prepare(prepared.text, rect.size(), shown,
                                                cellParagraphStyle(column.alignment, column.wrap))
                           : TableText::Prepared{shown, {}};
    return prepared;
}

void FloatingTableView::keepPreparedCellsFor(const Layout &layout, const QFont &font) const
{
    quint64 key = m_cellsHash;
    const auto mix = [&key](size_t part) {
        key ^= part + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
    };
    mix(qHash(layout.rowHeight));
    mix(qHash(layout.headerHeight));
    for (const double width : layout.columnWidths)
        mix(qHash(width));
    mix(qHash(font.key()));
    mix(m_record.style.compact ? 1 : 2);
    if (key == m_preparedKey)
        return;
    m_preparedCells.clear();
    m_preparedHeaders.clear();
    m_preparedKey = key;
}

void FloatingTableView::drawBadgeBar(QPainter &painter, const TableCardShape &shape,
                                     const TablePalette &palette, const QRectF &bar) const
{
    // The surface blended 10 % toward black.
    const Rgb fill{palette.surfaceFill.red * 0.9, palette.surfaceFill.green * 0.9,
                   palette.surfaceFill.blue * 0.9, palette.surfaceFill.alpha};
    shape.fill(painter, bar, colorOf(fill));
    strokeLine(painter, colorOf(palette.gridLine, 0.6), 0.75, bar.topLeft(), bar.topRight());

    painter.save();
    const MirvoTextView *owner = ownerTextView();
    if (owner && titleStripForObjects(*owner).floatingBadgeDragAlpha() < 0.999)
        painter.setOpacity(titleStripForObjects(*owner).floatingBadgeDragAlpha() *
                           std::clamp(noteTextOpacity(*owner), 0.0, 1.0));
    const QColor tint = colorOf(palette.gridLine);
    if (const std::optional<QRectF> reminder = reminderBadgeRect())
        FloatingObjectDrawing::drawReminderBadge(painter, *reminder,
                                                 m_pressedBadge == PressedBadge::reminder);
    if (const std::optional<QRectF> footnote = footnoteBadgeRect())
        FloatingFootnoteBadgeView::drawBadgeCircle(painter, tint.isValid() ? tint : Qt::gray,
                                                   m_pressedBadge == PressedBadge::footnote,
                                                   *footnote);
    painter.restore();
}

void FloatingTableView::drawRowGutter(QPainter &painter, const TableCardShape &shape,
                                      const Layout &layout, const TablePalette &palette) const
{
    shape.fill(painter, QRectF(0, 0, Layout::gutterWidth, layout.contentHeight),
               colorOf(palette.headerFill));
    if (m_record.style.showsGridLines)
        strokeLine(painter, colorOf(palette.gridLine), gridLineWidth,
                   {Layout::gutterWidth, std::max(m_paintRect.top(), 0.0)},
                   {Layout::gutterWidth,
                    m_paintRect.isNull() ? layout.contentHeight
                                         : std::min(m_paintRect.bottom(), layout.contentHeight)});
    if (layout.rowHeight <= 0)
        return;
    const QFont font = Fonts::system(std::max(Layout::textPoints - 2, 8.0), QFont::Medium);
    if (m_rowNumbersFont != font.key()) {
        m_rowNumbers.clear();
        m_rowNumbersFont = font.key();
    }
    painter.setFont(font);
    painter.setPen(colorOf(palette.headerText, 0.82));
    const QFontMetricsF metrics(font);
    const QRectF exposed = m_paintRect;
    for (qsizetype row = 0; row < m_record.rows.size(); ++row) {
        const QRectF band(0, layout.headerHeight + double(row) * layout.rowHeight,
                          Layout::gutterWidth, layout.rowHeight);
        if (!exposed.isNull() && !band.intersects(exposed))
            continue;
        while (m_rowNumbers.size() <= row) {
            QStaticText number(QString::number(m_rowNumbers.size() + 1));
            number.setTextFormat(Qt::PlainText);
            number.prepare(QTransform(), font);
            m_rowNumbers.append(number);
        }
        const QStaticText &number = m_rowNumbers[row];
        const QSizeF size = number.size();
        painter.drawStaticText(
            QPointF(band.center().x() - size.width() / 2, band.center().y() - metrics.height() / 2),
            number);
    }
}

void FloatingTableView::drawCaption(QPainter &painter, const QRectF &card,
                                    const TablePalette &palette) const
{
    const QString caption = m_record.caption.value_or(QString());
    if (m_isEditingCaption || caption.isEmpty())
        return;
    const QRectF rect = captionRect(card);
    const QFont font = objectFont(11, QFont::Normal);
    painter.setFont(font);
    painter.setPen(colorOf(palette.bodyText, 0.7));
    const QString shown =
        QFontMetricsF(font).elidedText(caption, Qt::ElideRight, std::max(rect.width(), 0.0));
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
}
