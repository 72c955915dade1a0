/*
 * Runs a search capsule that widens to reveal a text field and a clear button and narrows again to
 * a magnifier. The owner drives it through `setExpanded`, `setText` and `setFocusRequest`, while
 * clicks and field events go back out through optional callbacks; the control does not expand or
 * collapse itself. Text and focus request are kept here because the field exists only while
 * expanded, and `makeField` hands them to each new one.
 */
#include "library/fullpicture/bar/FanExpandableSearchControl.h"

#include "library/fullpicture/bar/FanControlBody.h"
#include "library/fullpicture/bar/FanNativeSearchField.h"
#include "library/fullpicture/bar/FanPlainGlyphButton.h"
#include "model/fan/FanBarMetrics.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

int searchControlPixels(double points)
{
    return int(std::lround(points));
}

} // namespace

FanExpandableSearchControl::FanExpandableSearchControl(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_width(FanBarMetrics::searchCollapsedWidth),
      m_widthTween(new ScheduledTween(
          scheduler, [this](double width) { setWidth(width); }, this)),
      m_magnifier(new FanPlainGlyphButton(
          QStringLiteral("magnifyingglass"), FanBarMetrics::searchGlyphSize,
          {FanBarMetrics::circleButtonDiameter, FanBarMetrics::controlHeight}, this)),
      m_clear(new FanPlainGlyphButton(
          QStringLiteral("xmark.circle.fill"), FanBarMetrics::searchGlyphSize,
          {FanBarMetrics::searchClearButtonSide, FanBarMetrics::searchClearButtonSide}, this))
{
    m_magnifier->setToolTip(tr("Search Notes"));
    m_magnifier->setAccessibleName(tr("Search Notes"));
    connect(m_magnifier, &QAbstractButton::clicked, this, [this] {
        if (onExpand)
            onExpand();
    });

    m_clear->setGlyphOpacity(FanBarMetrics::searchClearGlyphOpacity);
    m_clear->setToolTip(tr("Clear Search"));
    m_clear->setAccessibleName(tr("Clear Search"));
    m_clear->move(
        searchControlPixels(FanBarMetrics::circleButtonDiameter + FanBarMetrics::searchFieldWidth),
        0);
    m_clear->hide();
    connect(m_clear, &QAbstractButton::clicked, this, [this] { cancel(); });

    setWidth(m_width);
}

void FanExpandableSearchControl::setText(const QString &text)
{
    // Text set while collapsed waits here until the next field is made.
    m_text = text;
    if (m_field)
        m_field->setBoundText(text);
}

void FanExpandableSearchControl::setFocusRequest(int request)
{
    m_focusRequest = request;
    if (m_field)
        m_field->setFocusRequest(request);
}

void FanExpandableSearchControl::setExpanded(bool expanded)
{
    // Without this check a repeated expand would make a second field on top of the first.
    if (!assignIfChanged(m_expanded, expanded))
        return;
    // The field and the clear button come and go at once; the widening capsule reveals them.
    if (expanded) {
        makeField();
        m_clear->show();
    } else {
        m_clear->hide();
        m_field->hide();
        // The deletion waits for the event loop because a collapse may be reached from the field's
        // own cancel callback, through `cancel` and `onClose`. Clearing the pointer at once keeps
        // `setText` and `setFocusRequest` away from the dying field.
        m_field->deleteLater();
        m_field = nullptr;
    }
    // Starts at the current width, so reversing halfway turns the capsule round from where it is.
    m_widthTween->startOrJump(m_width,
                              expanded ? FanBarMetrics::searchExpandedWidth
                                       : FanBarMetrics::searchCollapsedWidth,
                              FanBarMetrics::searchExpandSeconds, QEasingCurve::OutQuad);
}

void FanExpandableSearchControl::makeField()
{
    m_field = new FanNativeSearchField(m_scheduler, this);
    m_field->setGeometry(
        searchControlPixels(FanBarMetrics::circleButtonDiameter),
        searchControlPixels((FanBarMetrics::controlHeight - FanBarMetrics::searchFieldHeight) / 2),
        searchControlPixels(FanBarMetrics::searchFieldWidth),
        searchControlPixels(FanBarMetrics::searchFieldHeight));
    // Set before the callbacks are attached, so the initial text cannot come back to the owner as
    // an edit.
    m_field->setBoundText(m_text);
    m_field->onTextChange = [this](const QString &text) {
        // Stored before the owner is told, so `cancel` and any call the owner makes in return see
        // the new text.
        m_text = text;
        if (onTextChange)
            onTextChange(text);
    };
    m_field->onSubmit = [this] {
        if (onSubmit)
            onSubmit();
    };
    m_field->onCancel = [this] {
        cancel();
    };
    m_field->onNavigate = [this](int step) {
        if (onNavigate)
            onNavigate(step);
    };
    m_field->setFocusRequest(m_focusRequest);
    m_field->show();
}

void FanExpandableSearchControl::cancel()
{
    // Cancelling goes in two steps: with "abc" typed it asks for a clear, and with no text left it
    // asks to close. The text is not emptied here; the owner does that through `setText`, and
    // until then another cancel asks for a clear again.
    const std::function<void()> &callback = m_text.isEmpty() ? onClose : onClear;
    if (callback)
        callback();
}

void FanExpandableSearchControl::setWidth(double width)
{
    m_width = width;
    // A fixed size makes a surrounding layout follow every tween step. The size is rounded up so
    // that the capsule fits: a width of 40.3 gives a widget 41 wide, while the painting still uses
    // 40.3.
    setFixedSize(sizeHint());
    update();
}

QSize FanExpandableSearchControl::sizeHint() const
{
    return {int(std::ceil(m_width)), int(std::ceil(FanBarMetrics::controlHeight))};
}

void FanExpandableSearchControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule(0, 0, m_width, FanBarMetrics::controlHeight);
    // A radius of half the height rounds the ends fully at every width.
    const FanControlBody body{FanBarMetrics::controlHeight / 2};
    body.paint(painter, capsule);
    // The hover tint is a translucent white laid over the finished body, so it lightens the rim as
    // well as the fill.
    if (m_hovering)
        painter.fillPath(body.outline(capsule),
                         QColor::fromRgbF(1, 1, 1, float(FanBarMetrics::searchHoverWhiteAlpha)));
}

void FanExpandableSearchControl::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovering = true;
    update();
}

void FanExpandableSearchControl::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovering = false;
    update();
}
