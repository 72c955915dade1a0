/*
 * Draws and runs the Settings button and places it at the foot of the sidebar. Hover and press
 * changes both end in easeFill, which asks fillOpacity for the strength the current flags call for
 * and tweens m_shownFill towards it; paintEvent only reads the result. The flags therefore have to
 * be up to date before easeFill runs. Hover also turns the gear and is mirrored into the shared
 * SidebarState.
 */
#include "library/sidebar/SidebarFooter.h"

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/SidebarState.h"
#include "windows/services/LibraryServices.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double sidebarFooterGearPoints = 16.5;
constexpr double sidebarFooterGearBox = 20;
constexpr double sidebarFooterSpacing = 7;
constexpr double sidebarFooterPadLeading = 9;
constexpr double sidebarFooterPadTrailing = 13;
constexpr double sidebarFooterPadVertical = 6;
constexpr double sidebarFooterTitlePoints = 13;
constexpr double sidebarFooterHoverEase = 0.12;
constexpr double sidebarFooterPressEase = 0.08;

QFont sidebarFooterTitleFont()
{
    return Fonts::system(sidebarFooterTitlePoints);
}

} // namespace

// The tween is bound to m_shownFill, which the class declares before m_fillTween so that it
// already holds 0 by then; keep that order.
SidebarSettingsButton::SidebarSettingsButton(SidebarHost &host, QWidget *parent)
    : QAbstractButton(parent), m_host(host),
      m_spin(FloatingGearSpin::redrawing(*this, host.scheduler())),
      m_fillTween(ScheduledTween::redrawing(host.scheduler(), *this, m_shownFill))
{
    setText(tr("Settings"));
    setAccessibleName(text());
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // QAbstractButton updates isDown before it emits pressed or released, so fillOpacity already
    // sees the new state in both handlers.
    connect(this, &QAbstractButton::pressed, this, [this] { easeFill(sidebarFooterPressEase); });
    connect(this, &QAbstractButton::released, this, [this] { easeFill(sidebarFooterPressEase); });
    setEnabled(host.services().libraryCanOpenSettings());
    connect(this, &QAbstractButton::clicked, this, [this] { m_host.services().libraryOpenSettings(); });
}

SidebarSettingsButton::~SidebarSettingsButton() = default;

// Adds up the same paddings paintEvent draws with, so the two must change together: 9 + 20 + 7 +
// 13 makes 49 plus the title's advance. The height is 20 + 12 = 32 until the font grows taller
// than the gear box.
QSize SidebarSettingsButton::sizeHint() const
{
    const double title = QFontMetricsF(sidebarFooterTitleFont()).horizontalAdvance(text());
    const double height =
        std::max(sidebarFooterGearBox, QFontMetricsF(sidebarFooterTitleFont()).height());
    return QSize(int(std::ceil(sidebarFooterPadLeading + sidebarFooterGearBox +
                               sidebarFooterSpacing + title + sidebarFooterPadTrailing)),
                 int(std::ceil(height + 2 * sidebarFooterPadVertical)));
}

// The press is tested first, so a button both hovered and pressed gets 0.12.
double SidebarSettingsButton::fillOpacity() const
{
    if (isDown())
        return 0.12;
    return m_hovered ? 0.07 : 0;
}

void SidebarSettingsButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = SidebarRowLook::primaryColor(m_host.isDark());
    // Half a pixel in on each side, the 1-wide outline falls on whole pixels and is not cut off at
    // the widget's edge.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    QColor fill = primary;
    fill.setAlphaF(float(m_shownFill));
    QColor outline = primary;
    outline.setAlphaF(0.14f);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(capsule, radius, radius);

    QColor ink = primary;
    if (!isEnabled())
        ink.setAlphaF(0.45f);
    // The gear's centre lies at x = 9 + 10 = 19 and the title starts at 9 + 20 + 7 = 36.
    const QPointF gearCentre(sidebarFooterPadLeading + sidebarFooterGearBox / 2, height() / 2.0);
    m_spin->paint(painter, gearCentre, sidebarFooterGearPoints, ink);
    painter.setFont(sidebarFooterTitleFont());
    painter.setPen(ink);
    const double titleLeft = sidebarFooterPadLeading + sidebarFooterGearBox + sidebarFooterSpacing;
    painter.drawText(QRectF(titleLeft, 0, width() - titleLeft, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}

void SidebarSettingsButton::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void SidebarSettingsButton::leaveEvent(QEvent *event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

// m_hovered is set first because easeFill reads it through fillOpacity.
void SidebarSettingsButton::setHovered(bool hovered)
{
    m_hovered = hovered;
    m_host.sidebarState().settingsGearHovered = hovered;
    // Under Reduce Motion the gear stays still.
    m_spin->animateTo(hovered && !m_host.reduceMotion() ? FloatingGearSpin::hoverAngle : 0);
    easeFill(sidebarFooterHoverEase);
}

// Starts from the strength painted now, so an ease interrupted halfway turns towards its new
// target without a jump.
void SidebarSettingsButton::easeFill(double seconds)
{
    m_fillTween->startOrJump(m_shownFill, fillOpacity(), seconds, QEasingCurve::InOutQuad);
    update();
}

SidebarFooter::SidebarFooter(SidebarHost &host, QWidget *parent)
    : QWidget(parent), m_settings(new SidebarSettingsButton(host, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8); // 8.5 at the bottom, in whole pixels
    column->setSpacing(1);
    // The thin spacer: 1 point, 4 above and 7.5 below.
    column->addSpacing(4 + 1 + 8);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 10, 0); // 7.5 leading
    row->addWidget(m_settings, 0, Qt::AlignLeft);
    row->addStretch(1);
    column->addLayout(row);
}

SidebarFooter::~SidebarFooter() = default;
