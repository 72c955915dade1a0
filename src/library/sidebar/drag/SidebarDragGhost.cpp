/*
 * Draws the dragged row as a floating card inside the sidebar. sync() copies the ghost payload
 * from the shared state, then places and shows the widget, or hides it when the state has none.
 * Between those calls the offset signal alone moves it. The widget keeps its own copy of the
 * payload, so it can still paint while fading after the state has been cleared.
 */
#include "library/sidebar/drag/SidebarDragGhost.h"

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarRowLook.h"
#include "platform/desktop/fonts/Fonts.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <cmath>

namespace {

// Room around the row for the shadow and the enlargement.
constexpr int sidebarGhostMargin = 16;
// Applied to the painter and not to the payload, so icon, text and border grow together.
constexpr double sidebarGhostScale = 1.03;
constexpr double sidebarGhostCornerRadius = 7;
constexpr double sidebarGhostPadding = 10;
constexpr double sidebarGhostIconWidth = 20;
constexpr double sidebarGhostSpacing = 8;
constexpr double sidebarGhostSymbolPoints = 18;
constexpr double sidebarGhostEmojiPoints = 17;
constexpr double sidebarGhostFadeSeconds = 0.18;

QColor sidebarGhostGrey(double white, double alpha = 1)
{
    return QColor::fromRgbF(float(white), float(white), float(white), float(alpha));
}

} // namespace

SidebarDragGhost::SidebarDragGhost(SidebarHost &host) : QWidget(&host.sidebarWidget()), m_host(host)
{
    setObjectName(QStringLiteral("library-sidebar-drag-ghost"));
    // The ghost lies under the pointer for the whole drag, so mouse events have to pass through it
    // to the rows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Leaves the margin around the card unpainted, which lets the list show through beside the
    // shadow.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(2 * 8);
    m_shadow->setOffset(0, 4);
    setGraphicsEffect(m_shadow);
    // The tween only changes the opacity used in painting; hiding the widget is left to the
    // callback given at its start.
    m_fade = new ScheduledTween(
        host.scheduler(),
        [this](double value) {
            m_opacity = value;
            update();
        },
        this);
    // A pointer move changes only the offset, so it repositions the widget without a full sync().
    connect(&host.sidebarState().folderGhostOffset, &DragOffsetModel::offsetChanged, this,
            &SidebarDragGhost::place);
    // The appearance is a preference: a switch mid-drag restyles the ghost at once.
    connect(&host.store(), &NoteStore::preferencesChanged, this, &SidebarDragGhost::restyle);
    hide();
}

SidebarDragGhost::~SidebarDragGhost() = default;

void SidebarDragGhost::sync(bool fade)
{
    const std::optional<FolderDragGhostPayload> &payload = m_host.sidebarState().folderGhost;
    if (payload) {
        // Stopped before the opacity is set, or a fade still running from the last drag would
        // lower it again and hide the new ghost.
        m_fade->stop();
        m_opacity = 1;
        m_payload = payload;
        restyle();
        // Placed before it is shown, so it never appears at the position of an earlier drag.
        place();
        raise();
        show();
        update();
        return;
    }
    // A release leads to two sync() calls, one at once and one on a later turn. The second must
    // let a running fade finish instead of restarting it or cutting it short.
    if (!isVisible() || m_fade->isRunning())
        return;
    if (!fade || m_host.reduceMotion()) {
        m_fade->stop();
        hide();
        return;
    }
    // The payload is kept during the fade, since paintEvent() draws nothing without one.
    m_fade->start(m_opacity, 0, sidebarGhostFadeSeconds, QEasingCurve::OutQuad, [this] { hide(); });
}

void SidebarDragGhost::place()
{
    if (!m_payload)
        return;
    const FolderDragGhostPayload &payload = *m_payload;
    // Only the vertical part is used, which keeps the ghost in its column.
    const double offset = m_host.sidebarState().folderGhostOffset.offset().height;
    // The width allows for the full enlargement, as the card grows to the right only. A row 200
    // wide gives 206 plus twice 16, so 238.
    const int width =
        int(std::ceil(payload.size.width * sidebarGhostScale)) + 2 * sidebarGhostMargin;
    // The height needs no such allowance: a row 30 high grows by 0.45 up and down, which the
    // margin takes in.
    const int height = int(std::ceil(payload.size.height)) + 2 * sidebarGhostMargin;
    // Shifted back by the margin so that the row inside the widget lies over the real one. An
    // origin of (12, 100) with offset 30 puts the widget at (-4, 114).
    setGeometry(int(std::lround(payload.origin.x)) - sidebarGhostMargin,
                int(std::lround(payload.origin.y + offset)) - sidebarGhostMargin, width, height);
}

void SidebarDragGhost::restyle()
{
    const bool dark = m_host.isDark();
    // The shadow colour is held by the effect and has to be set on a change, while the card's
    // colours are chosen anew at each paint.
    m_shadow->setColor(QColor::fromRgbF(0, 0, 0, dark ? 0.45f : 0.22f));
    update();
}

void SidebarDragGhost::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        restyle();
    QWidget::changeEvent(event);
}

void SidebarDragGhost::paintEvent(QPaintEvent *)
{
    if (!m_payload)
        return;
    const FolderDragGhostPayload &payload = *m_payload;
    const bool dark = m_host.isDark();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow effect works from what is painted here, so the shadow fades along with the card.
    painter.setOpacity(m_opacity);

    const QRectF row(sidebarGhostMargin, sidebarGhostMargin, payload.size.width,
                     payload.size.height);
    // Enlarged from the middle of the leading edge: it grows to the right and evenly up and down.
    painter.translate(row.left(), row.center().y());
    // Scaling between the two shifts keeps the left edge in place. For a row 200 wide the right
    // edge goes from 216 to 222.
    painter.scale(sidebarGhostScale, sidebarGhostScale);
    painter.translate(-row.left(), -row.center().y());

    RoundedFillStamp::fillSmooth(painter, row, sidebarGhostCornerRadius,
                                 sidebarGhostGrey(dark ? 0.22 : 0.99));
    QPainterPath border;
    border.addRoundedRect(row.adjusted(0.5, 0.5, -0.5, -0.5), sidebarGhostCornerRadius - 0.5,
                          sidebarGhostCornerRadius - 0.5);
    painter.setPen(QPen(dark ? sidebarGhostGrey(1, 0.09) : sidebarGhostGrey(0, 0.1), 1));
    painter.drawPath(border);

    const QRectF icon(row.left() + sidebarGhostPadding, row.top(), sidebarGhostIconWidth,
                      row.height());
    if (payload.emoji) {
        painter.setFont(Fonts::system(sidebarGhostEmojiPoints));
        painter.setPen(SidebarRowLook::primaryColor(dark));
        painter.drawText(icon, Qt::AlignCenter, *payload.emoji);
    } else {
        // A square centred in the icon column, 18 in a width of 20, so 1 point stays free on each
        // side.
        const QRectF box(icon.center().x() - sidebarGhostSymbolPoints / 2,
                         icon.center().y() - sidebarGhostSymbolPoints / 2, sidebarGhostSymbolPoints,
                         sidebarGhostSymbolPoints);
        SymbolRegistry::draw(painter, payload.symbol, box, payload.tint);
    }

    // The name starts 10 + 20 + 8 = 38 points into the row and ends 10 before its right edge,
    // which leaves 152 of a row 200 wide.
    const double nameLeft = icon.right() + sidebarGhostSpacing;
    const QRectF name(nameLeft, row.top(), row.right() - sidebarGhostPadding - nameLeft,
                      row.height());
    const QFont font = SidebarRowLook::rowFont(false);
    painter.setFont(font);
    painter.setPen(SidebarRowLook::primaryColor(dark));
    // In a row narrower than the paddings and icon the width turns negative, so it is held at 0
    // for the shortening.
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(payload.name, Qt::ElideRight,
                                                   int(std::max(0.0, name.width()))));
}
