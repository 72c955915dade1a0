/*
 * Stands the toolbar at the right of a bar of fixed height and fits the title label and the drag
 * band to it. A layout pass places the toolbar before measuring it, because the controls' places
 * decide how wide the title may be. The sums are done in LibraryTopBarGeometry, which keeps
 * nothing; the remembered inset and the kept band height live here between passes. A resize by
 * itself moves only the toolbar, so the label and the drag band follow with the next call of
 * layOutTopBar.
 */
#include "library/window/LibraryTopBar.h"

#include "library/window/LibrarySidebarDragBand.h"
#include "library/window/LibraryTitlebarLabel.h"
#include "library/window/LibraryToolbarItemRects.h"
#include "library/window/LibraryTopBarGeometry.h"

#include <QtWidgets/QLayout>
#include <algorithm>

namespace {

// Rounds outward to whole pixels so nothing is cut off: a label from x 308 with width 273.5 ends
// at 581.5 and becomes 274 wide.
QRect topBarPixelRect(const Rect &rect)
{
    return QRectF(rect.minX(), rect.minY(), rect.width(), rect.height()).toAlignedRect();
}

} // namespace

LibraryTopBar::LibraryTopBar(QWidget *toolbar, QWidget *parent)
    : QWidget(parent), m_toolbar(toolbar), m_label(new LibraryTitlebarLabel(this)),
      m_dragBand(new LibrarySidebarDragBand(this))
{
    setObjectName(QStringLiteral("library-top-bar"));
    setFixedHeight(barHeight);
    // The bar becomes the toolbar's parent and so deletes it along with itself. A null toolbar is
    // allowed, and the later uses test for it.
    if (m_toolbar)
        m_toolbar->setParent(this);
    // Above the toolbar, which may reach under the title's end.
    m_label->raise();
    m_dragBand->raise();
    m_label->hide();
    m_dragBand->setGeometry(0, 0, 0, 0);
    connect(m_label, &LibraryTitlebarLabel::titleClicked, this, &LibraryTopBar::titleClicked);
}

LibraryTopBar::~LibraryTopBar() = default;

void LibraryTopBar::placeToolbar()
{
    if (!m_toolbar)
        return;
    // A widget without a usable size hint keeps its present size as the starting point. With a
    // hint of 600 by 36 in a bar 1000 wide, the toolbar lands at x 400 and y (52 - 36) / 2 = 8.
    QSize size = m_toolbar->sizeHint();
    if (!size.isValid())
        size = m_toolbar->size();
    size = size.expandedTo(m_toolbar->minimumSize()).boundedTo(m_toolbar->maximumSize());
    size.setWidth(std::min(size.width(), width()));
    size.setHeight(std::min(size.height(), barHeight));
    m_toolbar->setGeometry(width() - size.width(), (barHeight - size.height()) / 2, size.width(),
                           size.height());
    // The controls get their places now, even while the window is not shown yet.
    if (QLayout *layout = m_toolbar->layout())
        layout->activate();
}

std::optional<double> LibraryTopBar::measuredLeadingToolbarItemX() const
{
    if (!m_toolbar)
        return std::nullopt;
    const QList<Rect> rects = LibraryToolbarItemRects::shownControlRects(*m_toolbar, *this);
    return LibraryTopBarGeometry::leadingToolbarItemX(rects, Size(width(), height()));
}

std::optional<double> LibraryTopBar::layOutTopBar(LibraryToolbarDensity density)
{
    namespace Geometry = LibraryTopBarGeometry;
    placeToolbar();

    Geometry::TitleLabelInputs inputs;
    inputs.barWidth = width();
    inputs.isLiveResizing = m_liveResizing;
    inputs.leadingToolbarItemX = measuredLeadingToolbarItemX();
    inputs.rememberedTrailingInset = m_rememberedTrailingInset;
    inputs.density = density;
    const Geometry::TitleLabelPlacement placement = Geometry::titleLabelPlacement(inputs);
    // Outside a live resize with a toolbar this is the inset just measured; otherwise the old
    // value comes back unchanged, ready for the next pass.
    m_rememberedTrailingInset = placement.rememberedTrailingInset;
    m_label->applyLayout(LibraryTitlebarLayout::standard());
    m_label->setGeometry(topBarPixelRect(placement.frame));
    m_label->setVisible(!placement.isHidden);

    Geometry::ToolbarBandInputs band;
    // Without a toolbar the inputs keep their defaults, which count as not shown, so no band is
    // measured. The label has been placed by then all the same.
    if (m_toolbar) {
        band.toolbarShown = !m_toolbar->isHidden();
        band.toolbarSize = Size(m_toolbar->width(), m_toolbar->height());
        band.shownControlCount =
            int(LibraryToolbarItemRects::shownControlRects(*m_toolbar, *this).size());
    }
    band.bandHeight = height();
    const std::optional<double> measured = Geometry::measuredToolbarBand(band);
    if (!measured)
        return std::nullopt;
    m_topChromeInset = Geometry::keptTopChromeInset(m_topChromeInset, *measured);
    // Uses the kept height, not the raw measurement, so differences of up to half a point do not
    // move the drag band.
    m_dragBand->setGeometry(topBarPixelRect(Geometry::sidebarDragArea(m_topChromeInset)));
    return m_topChromeInset;
}

void LibraryTopBar::setLiveResizing(bool resizing)
{
    // Measured only on the step from not resizing to resizing; a repeated call with true in the
    // middle of a resize leaves the remembered distance alone.
    if (resizing && !m_liveResizing)
        m_rememberedTrailingInset = LibraryTopBarGeometry::trailingInsetAtResizeStart(
            width(), measuredLeadingToolbarItemX(), m_rememberedTrailingInset);
    m_liveResizing = resizing;
}

void LibraryTopBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeToolbar();
}
