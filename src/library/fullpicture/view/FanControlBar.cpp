/*
 * Lays controls out in one row and sizes the bar to fit them. The order comes from row(), which
 * the width, the size hint and the layout all work from. When the page controls or the search
 * change size, an event filter leads to fitIdealSize, which resizes the bar about its centre and
 * lays the row out again. Hovering and changes of position are reported by signals.
 */
#include "library/fullpicture/view/FanControlBar.h"

#include "library/fullpicture/bar/FanCircleActionButton.h"
#include "library/fullpicture/bar/FanCircleActionMenu.h"
#include "library/fullpicture/bar/FanExpandableSearchControl.h"
#include "library/fullpicture/bar/FullPictureBarBackground.h"
#include "library/fullpicture/bar/FullPicturePageControls.h"
#include "library/fullpicture/view/FanBarShadow.h"
#include "library/fullpicture/view/FanFolderPill.h"
#include "model/appearance/OverviewChromeColors.h"
#include "model/fan/FanBarMetrics.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

// The thin rule between the page controls and New Note; assistive tools skip it.
class FanControlBar::Divider final : public QWidget, public AccessiblyHidden
{
public:
    explicit Divider(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Widgets take whole pixels, so 1.1025 by 19.845 becomes 2 by 20, while painting fills
        // just the exact fractional size.
        setFixedSize(int(std::ceil(dividerWidth)), int(std::ceil(dividerHeight)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, dividerWidth, dividerHeight),
                         OverviewChromeColors::fanBarDivider.resolved());
    }
};

FanControlBar::FanControlBar(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_background(new FullPictureBarBackground(this)),
      m_folderPill(new FanFolderPill(scheduler, this)),
      m_pageControls(new FullPicturePageControls(true, this)), m_divider(new Divider(this)),
      m_newNoteButton(new FanCircleActionButton(QStringLiteral("plus"), tr("New Note"), {},
                                                iconSize, scheduler, this)),
      m_searchControl(new FanExpandableSearchControl(scheduler, this)),
      m_moreOptionsMenu(new FanCircleActionMenu(QStringLiteral("ellipsis"), tr("More Options"),
                                                iconSize, menuDiameter, {}, scheduler, this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_newNoteButton->setToolTip(tr("New Note"));
    m_moreOptionsMenu->setToolTip(tr("More Options"));
    m_background->lower();
    // The page read-out and the search change their own width as they go.
    m_pageControls->installEventFilter(this);
    m_searchControl->installEventFilter(this);
    // Makes the first close button. Until then row() holds a null entry, so nothing may measure or
    // lay out the row before this.
    setCloseCollapses(false);
    if (parent)
        m_shadow = new FanBarShadow(*this);
    fitIdealSize();
}

FanControlBar::~FanControlBar()
{
    // The shadow is a child of the bar's parent, so it would not go with the bar. If the parent
    // deleted it first the pointer is null, and deleting null does nothing.
    delete m_shadow.data();
}

FanBarShadow *FanControlBar::shadow() const
{
    return m_shadow;
}

void FanControlBar::setCloseCollapses(bool collapses)
{
    // The flag starts out false, so the button is tested as well: otherwise the constructor's call
    // would return without making one.
    if (m_closeButton && collapses == m_closeCollapses)
        return;
    m_closeCollapses = collapses;
    const QString label = collapses ? tr("Collapse Fan") : tr("Close Fan");
    auto *button = new FanCircleActionButton(collapses ? QStringLiteral("chevron.down")
                                                       : QStringLiteral("xmark"),
                                             label, {}, iconSize, m_scheduler, this);
    button->setToolTip(label);
    if (m_closeButton) {
        // A click may be under way in the old one.
        m_closeButton->hide();
        m_closeButton->deleteLater();
        // A child added to a parent already shown stays hidden until it is shown itself. The first
        // button needs no such call, as it appears together with the bar.
        button->show();
    }
    m_closeButton = button;
    layOutRow();
}

QList<QWidget *> FanControlBar::row() const
{
    return {m_closeButton,   m_folderPill,    m_pageControls,   m_divider,
            m_newNoteButton, m_searchControl, m_moreOptionsMenu};
}

double FanControlBar::rowWidth() const
{
    double width = 0;
    for (const QWidget *control : row())
        width += control == m_divider ? dividerWidth : control->width();
    // Seven controls have six gaps between them, 6 × 11.025 = 66.15. The divider counts at its
    // drawn width of 1.1025, not at the 2 pixels of its widget.
    return width + spacing * double(row().size() - 1);
}

QSize FanControlBar::sizeHint() const
{
    // Rounded up, so that the row and its padding fit in whole pixels.
    return {int(std::ceil(rowWidth() + 2 * horizontalPadding)),
            int(std::ceil(FanBarMetrics::controlHeight + 2 * verticalPadding))};
}

void FanControlBar::layOutRow()
{
    m_background->setGeometry(rect());
    // Centred in whatever the bar was given; at its ideal size that is the padding.
    double x = (width() - rowWidth()) / 2;
    const double middle = height() / 2.0;
    for (QWidget *control : row()) {
        const double controlWidth = control == m_divider ? dividerWidth : control->width();
        // Only the position given to the control is rounded. x itself stays fractional, so a
        // control at 16.5375 moves to 17 while the next is still counted from 16.5375 and the
        // rounding does not add up along the row.
        control->move(int(std::lround(x)), int(std::lround(middle - control->height() / 2.0)));
        x += controlWidth + spacing;
    }
    Q_EMIT controlFramesChanged();
}

void FanControlBar::fitIdealSize()
{
    const QSize ideal = sizeHint();
    // A geometry other than the one set here last means that the bar was moved or sized from
    // elsewhere, and its present centre becomes the one to keep.
    if (ideal != size()) {
        // The centre is kept exactly across refits, so rounding never walks the bar away.
        if (geometry() != m_fittedGeometry)
            m_fittedCentre = x() + width() / 2.0;
        // With a kept centre of 300, a width of 201 lands at 200, where the real centre is 300.5.
        // A following width of 200 is still placed from 300 and lands at 200; placed from 300.5 it
        // would land at 201.
        setGeometry(int(std::lround(m_fittedCentre - ideal.width() / 2.0)), y(), ideal.width(),
                    ideal.height());
        m_fittedGeometry = geometry();
    }
    // A hidden bar hears of its new size only once shown.
    layOutRow();
}

bool FanControlBar::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes alone count: layOutRow moves these same controls, and those moves call for no refit.
    if (event->type() == QEvent::Resize &&
        (watched == m_pageControls || watched == m_searchControl))
        fitIdealSize();
    return QWidget::eventFilter(watched, event);
}

void FanControlBar::setHovering(bool hovering)
{
    // The signal goes out at each call, changed or not, so a listener can hear false twice, as
    // when the bar is left and then hidden.
    m_hovering = hovering;
    Q_EMIT hoverChanged(hovering);
}

void FanControlBar::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovering(true);
}

void FanControlBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
}

void FanControlBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A bar hidden under the pointer must not go on counting as hovered.
    setHovering(false);
}

void FanControlBar::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The controls stay put within the bar, but their place in the parent has changed.
    Q_EMIT controlFramesChanged();
}

void FanControlBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutRow();
}

void FanControlBar::mousePressEvent(QMouseEvent *event)
{
    // A mouse event left unaccepted would travel on to the parent widget. The three handlers below
    // accept theirs for the same reason.
    event->accept();
}

void FanControlBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void FanControlBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void FanControlBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}
