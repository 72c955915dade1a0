/*
 * Builds the row of buttons once, colours and paints it, and passes clicks on to the table view.
 * The order in which the constructor adds buttons and separators is the order on screen, since the
 * layout walks the same row list. Until apply receives a palette, buttons and separators keep
 * their default colours, while the capsule is painted from a palette made of the application's
 * text colour. A resize lays the row out again; colour and underlay changes just repaint. The
 * table is held by a weak pointer, so a click after the table is gone does nothing.
 */
#include "objects/tables/toolbar/FloatingTableToolbar.h"

#include "model/tables/FloatingTable.h"
#include "objects/tables/toolbar/ToolbarButton.h"
#include "objects/tables/view/FloatingTableView.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr int toolbarEdgeInset = 10;
constexpr int toolbarButtonSpacing = 4;

// The destructive red, the same for every table.
const QColor &destructiveRed()
{
    static const QColor red = QColor::fromRgbF(0.95f, 0.36f, 0.32f, 1.0f);
    return red;
}

// Takes the colour by value, so the caller's, such as the shared red, keeps its own alpha.
QColor toolbarColorWithAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

FloatingTableToolbar::FloatingTableToolbar(FloatingTableView *host, QWidget *parent)
    : QWidget(parent), m_host(host),
      m_palette(TablePalette::make(
          Rgb::fromQColor(QGuiApplication::palette().color(QPalette::WindowText)), std::nullopt,
          std::nullopt))
{
    m_addRowButton = addButton(QStringLiteral("rectangle.split.1x2"), tr("Add row"), true, false,
                               &FloatingTableToolbar::addRowAction);
    m_addColumnButton = addButton(QStringLiteral("rectangle.split.2x1"), tr("Add column"), true,
                                  false, &FloatingTableToolbar::addColumnAction);
    addSeparator();
    addButton(QStringLiteral("arrow.up.arrow.down"), tr("Sort"), false, false,
              &FloatingTableToolbar::sortAction);
    addButton(QStringLiteral("text.alignleft"), tr("Align"), false, false,
              &FloatingTableToolbar::alignAction);
    addButton(QStringLiteral("slider.horizontal.3"), tr("Style"), false, false,
              &FloatingTableToolbar::styleAction);
    addButton(QStringLiteral("ellipsis"), tr("More"), false, false,
              &FloatingTableToolbar::moreAction);
    addSeparator();
    m_deleteButton = addButton(QStringLiteral("trash"), tr("Delete Table"), false, true,
                               &FloatingTableToolbar::deleteAction);
    // A hidden widget gets its resize event when it is shown, so the row is laid out by hand here
    // to give the buttons their places before that.
    setGeometry(0, 0, 320, int(height));
    layOutRow();
}

// A title is either drawn as the label or, on an icon-only button, passed as the tool tip, never
// both. The new button is a child of the toolbar and joins two lists: m_buttons for tinting, m_row
// for its place in the layout. A click passes the button itself to the action, and the menu
// actions hand it on to the table.
ToolbarButton *FloatingTableToolbar::addButton(const QString &symbol, const QString &title,
                                               bool labelled, bool destructive,
                                               void (FloatingTableToolbar::*action)(QWidget *))
{
    auto *button = new ToolbarButton(
        symbol, labelled ? title : QString(), labelled ? QString() : title,
        destructive ? ToolbarButton::Kind::destructive : ToolbarButton::Kind::standard, this);
    connect(button, &QAbstractButton::clicked, this,
            [this, button, action] { (this->*action)(button); });
    m_buttons.append(button);
    m_row.append(button);
    return button;
}

void FloatingTableToolbar::addSeparator()
{
    // A bare widget has no valid size hint, so the 1 × 14 set here is what the layout reads. Its
    // colour shows because the background is filled from the palette's Window role, which apply
    // sets.
    auto *separator = new QWidget(this);
    separator->resize(1, 14);
    separator->setAutoFillBackground(true);
    m_separators.append(separator);
    m_row.append(separator);
}

void FloatingTableToolbar::apply(const TablePalette &palette)
{
    m_palette = palette;
    const QColor base = palette.bodyText.toQColor();
    for (ToolbarButton *button : std::as_const(m_buttons)) {
        const bool destructive = button->kind() == ToolbarButton::Kind::destructive;
        button->setTint(destructive ? destructiveRed() : base);
        button->setHoverBackground(toolbarColorWithAlpha(destructive ? destructiveRed() : base,
                                                         destructive ? 0.14 : 0.10));
    }
    for (QWidget *separator : std::as_const(m_separators)) {
        QPalette colors = separator->palette();
        colors.setColor(QPalette::Window, toolbarColorWithAlpha(base, 0.12));
        separator->setPalette(colors);
    }
    update();
}

void FloatingTableToolbar::updateButtonStates(qsizetype rowCount, qsizetype columnCount)
{
    m_addRowButton->setEnabled(rowCount < FloatingTable::maximumRows);
    m_addColumnButton->setEnabled(columnCount < FloatingTable::maximumColumns);
}

void FloatingTableToolbar::setOverContent(bool over)
{
    if (std::exchange(m_isOverContent, over) != over)
        update();
}

void FloatingTableToolbar::setPaperUnderlay(const std::optional<QColor> &paper)
{
    m_paperUnderlay = paper;
    update();
}

QSize FloatingTableToolbar::sizeHint() const
{
    // Nine items leave eight gaps: 2 × 10 + 8 × 4 = 52. Five icon-only buttons of 30 and two
    // separators of 1 make it 204, and the two labelled buttons add their full widths.
    int width = 2 * toolbarEdgeInset + toolbarButtonSpacing * int(m_row.size() - 1);
    for (const QWidget *item : m_row)
        width += item->sizeHint().isValid() ? item->sizeHint().width() : item->width();
    return {width, int(height)};
}

void FloatingTableToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutRow();
}

void FloatingTableToolbar::layOutRow()
{
    // Symbols and separators keep their size; labelled buttons share what is left, their
    // labels cut when there is too little.
    int fixed = 0;
    int preferred = 0;
    for (const QWidget *item : std::as_const(m_row)) {
        const auto *button = qobject_cast<const ToolbarButton *>(item);
        if (button && button->label())
            preferred += button->sizeHint().width();
        else
            fixed += item->sizeHint().isValid() ? item->sizeHint().width() : item->width();
    }
    // At a width of 320, 52 for insets and gaps and 152 for fixed items leave a room of 116. If
    // the labelled buttons would like 200, share is 0.58 and one of 100 becomes 58.
    const int room =
        width() - 2 * toolbarEdgeInset - toolbarButtonSpacing * int(m_row.size() - 1) - fixed;
    const double share = preferred > 0 && room < preferred ? double(room) / preferred : 1.0;
    int x = toolbarEdgeInset;
    for (QWidget *item : std::as_const(m_row)) {
        const auto *button = qobject_cast<const ToolbarButton *>(item);
        QSize size = item->sizeHint().isValid() ? item->sizeHint() : item->size();
        // Rounding down keeps the shared widths within the room, but the minimum width wins over
        // the share, so a very narrow toolbar lets the row run past its right inset.
        if (button && button->label())
            size.setWidth(
                std::max(button->minimumSizeHint().width(), int(std::floor(size.width() * share))));
        item->setGeometry(x, (int(height) - size.height()) / 2, size.width(), size.height());
        x += size.width() + toolbarButtonSpacing;
    }
}

void FloatingTableToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the 0.7 wide outline, drawn centred on the path, is not cut at the
    // widget's edge.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Round ends: the radius held to half the height.
    const double radius = std::min(18.0, capsule.height() / 2);
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    const QColor fill = m_palette.toolbarFill.toQColor();
    QColor stroke = m_palette.toolbarStroke.toQColor();
    // Over content the paper goes down first, so that a translucent toolbar fill lets paper
    // through and not the note's text. Without a set paper the application's Base colour is used.
    if (m_isOverContent) {
        painter.fillPath(
            path, m_paperUnderlay.value_or(QGuiApplication::palette().color(QPalette::Base)));
        stroke.setAlphaF(0.55f);
    }
    painter.fillPath(path, fill);
    painter.setPen(QPen(stroke, 0.7));
    painter.drawPath(path);
}

void FloatingTableToolbar::addRowAction(QWidget *)
{
    // The buttons take no keyboard focus, so a click does not by itself end an open cell editor;
    // edits are ended here before the table gets its new row.
    if (FloatingTableView *host = m_host) {
        host->endEditsInProgress();
        host->addRow();
    }
}

void FloatingTableToolbar::addColumnAction(QWidget *)
{
    if (FloatingTableView *host = m_host)
        host->addColumnFromToolbar();
}

void FloatingTableToolbar::sortAction(QWidget *sender)
{
    if (FloatingTableView *host = m_host; host && sender)
        host->showSortMenu(sender);
}

void FloatingTableToolbar::alignAction(QWidget *sender)
{
    if (FloatingTableView *host = m_host; host && sender)
        host->showAlignMenu(sender);
}

void FloatingTableToolbar::styleAction(QWidget *sender)
{
    if (FloatingTableView *host = m_host; host && sender)
        host->showStyleMenu(sender);
}

void FloatingTableToolbar::moreAction(QWidget *sender)
{
    if (FloatingTableView *host = m_host; host && sender)
        host->showMoreMenu(sender);
}

void FloatingTableToolbar::deleteAction(QWidget *)
{
    if (FloatingTableView *host = m_host) {
        host->endEditsInProgress();
        host->confirmDeleteTable();
    }
}
