/*
 * Draws the welcome card in design units and turns mouse and key input into calls on
 * WelcomePickerState. A paint takes the page and the choices from the state and the in-between
 * values from its motion, and it records the clickable places in m_hits while drawing them. The
 * mouse handlers therefore test against the last painted picture. Signals from the state, the
 * motion and two of the pages ask for the next paint, and a changed card height also reshapes the
 * window. The painter is scaled by m_scale, and pointer positions are divided by it to get back to
 * design units.
 */
#include "settings/welcome/WelcomePickerView.h"

#include "model/values/TranslationContext.h"
#include "settings/welcome/WelcomeAppearancePage.h"
#include "settings/welcome/WelcomeCloseButtonPage.h"
#include "settings/welcome/WelcomeFeaturePage.h"
#include "settings/welcome/WelcomeMotion.h"
#include "settings/welcome/WelcomePickerState.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <QtGui/QRegion>
#include <QtGui/QTransform>
#include <QtGui/QWindow>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Distance from the card's frame to the card on each side. It equals shadowBlur plus shadowDrop,
// 22 + 6, so consider the three together.
constexpr double cardInset = 28;
constexpr double cardRadius = 26;
constexpr double shadowBlur = 22;
constexpr double shadowDrop = 6;
// The column is measured from the frame, not from the card: 64 from the frame is 36 inside the
// card's edge.
constexpr double columnSide = 64;
constexpr double columnTop = 60;
constexpr double columnBottom = 48;
constexpr double titleToBody = 28;
constexpr double dotSide = 7;
// Widens the clickable square around a dot to 7 + 2 * 6 = 19 units.
constexpr double dotMargin = 6;
constexpr double dotSpacing = 4;
// Offset and scale of the title at a lowering of 1; paintTitle takes a share of both for values
// between.
constexpr double titleDrop = 176;
constexpr double titleGrowth = 1.45;

constexpr TranslationContext viewText("Welcome");

QString pageTitle(int page)
{
    switch (page) {
    case 0:
        return viewText("Welcome to Mirvo");
    case 1:
        return viewText("Smart Features");
    default:
        return viewText("Choose Your Close Button");
    }
}

double navigationHeight(int page)
{
    // paintNavigation chooses the larger label font by a row height of at least 48, so this value
    // also decides the text size.
    return page == 0 ? 48 : 44;
}

// The room between the dots and the navigation: the login row on the first page.
double belowDots(int page)
{
    // A gap of 18, the login row of 20 and a gap of 16 make 54. paintEvent and paintLoginRow use
    // the same 18 and 20, so they have to change together.
    return page == 0 ? 18 + 20 + 16 : 30;
}

double titleBlock(int page)
{
    // Title 46, gap 10 and subtitle 44 make 100 on the first page. paintTitle repeats these
    // numbers when it places the texts.
    return page == 0 ? 46 + 10 + 44 : 36;
}

} // namespace

// The state is held by reference and is also captured by the callbacks of both pages, so it must
// outlive this widget.
WelcomePickerView::WelcomePickerView(Scheduler &scheduler, WelcomePickerState &state,
                                     QWidget *parent)
    : QWidget(parent), m_state(state),
      m_featurePage(new WelcomeFeaturePage(
          scheduler, [&state] { return state.reducesMotion(); }, this)),
      m_closePage(new WelcomeCloseButtonPage(
          scheduler, [&state] { return state.reducesMotion(); }, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(viewText("Welcome to Mirvo"));
    // Gives the widget its size and stores a first m_outlinedCardHeight, which the moved handler
    // below compares against.
    setScale(1);
    connect(&m_state, &WelcomePickerState::changed, this, [this] {
        // The feature page counts as shown only while the window is visible and its page is the
        // current one, so each change reports both afresh.
        m_featurePage->setShown(isVisible() && m_state.pageIndex() == 1);
        update();
    });
    // The outline moves with the card's every frame, so it ends with the card however late the
    // frames come.
    connect(&m_state.motion(), &WelcomeMotion::moved, this, [this] {
        // Frames that only fade or slide keep the height, and the window's shape is then left
        // alone.
        if (m_state.motion().cardHeight() != m_outlinedCardHeight)
            keepWindowToCard();
        update();
    });
    // QWidget::update has several overloads; qOverload<> picks the one without arguments.
    connect(m_featurePage, &WelcomeFeaturePage::changed, this, qOverload<>(&QWidget::update));
    connect(m_closePage, &WelcomeCloseButtonPage::changed, this, qOverload<>(&QWidget::update));
}

void WelcomePickerView::setScale(double scale)
{
    m_scale = scale;
    // Rounded up so that a fractional size loses no edge: 864 at a scale of 1.1 is 950.4 and
    // becomes 951.
    setFixedSize(int(std::ceil(designWidth * scale)), int(std::ceil(designHeight * scale)));
    keepWindowToCard();
    update();
}

QRectF WelcomePickerView::cardFrame() const
{
    const double height = m_state.motion().cardHeight();
    // Centred in the design's height, so a card of 586 in 864 starts at 139. The height comes from
    // the motion and can lie between two pages' heights during a switch.
    return QRectF(0, (designHeight - height) / 2, designWidth, height);
}

QRectF WelcomePickerView::cardRect() const
{
    return cardFrame().adjusted(cardInset, cardInset, -cardInset, -cardInset);
}

WelcomePickerView::ColumnMetrics WelcomePickerView::pageMetrics(int page)
{
    return {titleBlock(page), navigationHeight(page), belowDots(page)};
}

// Without a compositor the window keeps to the card; with one, to the card's frame, so that
// the margin shows the shadow and clicks above and below the card reach what lies behind.
void WelcomePickerView::keepWindowToCard()
{
    // Recorded even if no TranslucentWindow is found below, so the moved handler does not come
    // back for the same height on every frame.
    m_outlinedCardHeight = m_state.motion().cardHeight();
    QWidget *top = window();
    // The view may sit away from the window's corner, while the shape is given in window
    // coordinates.
    const QPointF origin = mapTo(top, QPoint());
    QPainterPath card;
    card.addRoundedRect(cardRect(), cardRadius, cardRadius);
    // Qt applies the left factor first, so this scales and then shifts. With scale 2 and an origin
    // of 10, x = 28 lands at 66; the other order would give 76.
    const QTransform toWindow = QTransform::fromScale(m_scale, m_scale) *
                                QTransform::fromTranslate(origin.x(), origin.y());
    if (TranslucentWindow *translucency = TranslucentWindow::of(*this))
        translucency->setShape({TranslucentWindow::regionOf(toWindow.map(card)),
                                QRegion(toWindow.mapRect(cardFrame()).toAlignedRect())});
}

QPointF WelcomePickerView::designPoint(const QPointF &widgetPoint) const
{
    // Undoes the painter's scale: at scale 2 the widget point (100, 60) is (50, 30) in the design.
    return widgetPoint / m_scale;
}

// The result points into m_hits, which the next paint clears, so it must not be kept. It is null
// where nothing takes a click.
const WelcomeHit *WelcomePickerView::hitAt(const QPointF &point) const
{
    // Later places are drawn over earlier ones.
    for (auto hit = m_hits.crbegin(); hit != m_hits.crend(); ++hit) {
        if (hit->rect.contains(point))
            return &*hit;
    }
    return nullptr;
}

void WelcomePickerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(m_scale, m_scale);
    // Rebuilt with each paint, so a control that is not drawn this time cannot be clicked either.
    m_hits.clear();
    WelcomePaint paint{painter, m_state, m_pointer, m_hits};

    const QRectF frame = cardFrame();
    const QRectF card = cardRect();
    // The window's own shadow, shown in the margin around the card where a compositor blends it.
    WelcomeLook::softShadow(painter, card, cardRadius, WelcomeLook::black(0.35), shadowBlur,
                            shadowDrop);
    WelcomeLook::roundedRect(painter, card, cardRadius, QColor::fromRgbF(0.122f, 0.125f, 0.133f));
    QPainterPath cardShape;
    cardShape.addRoundedRect(card, cardRadius, cardRadius);
    QRadialGradient glow(card.center(), 480);
    glow.setColorAt(0, WelcomeLook::white(0.05));
    glow.setColorAt(1, WelcomeLook::white(0));
    painter.fillPath(cardShape, glow);
    WelcomeLook::roundedRect(painter, card, cardRadius, Qt::transparent, WelcomeLook::white(0.12),
                             0.5);

    const QRectF column = frame.adjusted(columnSide, columnTop, -columnSide, -columnBottom);
    painter.save();
    // Keeps the lowered title and the sliding pages within the card's rounded corners.
    painter.setClipPath(cardShape);
    paintTitle(paint, column);

    const int page = m_state.pageIndex();
    const ColumnMetrics metrics = columnMetrics();
    // The title is laid out from the top, the navigation and dots from the bottom, and the body
    // gets what is left. On the first page at rest the column is 586 - 60 - 48 = 478 high, the
    // dots start at 478 - 48 - 54 - 7 = 369, the body starts at 128, and 369 - 18 - 128 leaves it
    // 223.
    const double navigationTop = column.bottom() - metrics.navigation;
    const double dotsTop = navigationTop - metrics.belowDots - dotSide;
    const double bodyTop = column.top() + metrics.titleBlock + titleToBody;
    paintBodies(paint, QRectF(column.left(), bodyTop, column.width(), dotsTop - 18 - bodyTop));
    const double chrome = m_state.motion().chromeOpacity();
    // At zero the dots, login row and buttons are skipped altogether, which also keeps their
    // places out of m_hits.
    if (chrome > 0) {
        painter.setOpacity(chrome);
        paintDots(paint, dotsTop);
        if (page == 0)
            paintLoginRow(paint, dotsTop + dotSide + 18);
        paintNavigation(paint, QRectF(column.left(), navigationTop, column.width(),
                                      navigationHeight(page)));
    }
    painter.restore();
    // Painted after the restore, so it ignores the chrome's opacity and stays usable during the
    // intro and page switches. Being last, it also wins over places beneath it.
    paintSkip(paint, frame);
}

WelcomePickerView::ColumnMetrics WelcomePickerView::columnMetrics() const
{
    const WelcomeMotion &motion = m_state.motion();
    const ColumnMetrics to = pageMetrics(m_state.pageIndex());
    if (!motion.isSliding())
        return to;
    // Mid-slide the column moves from the old page's layout to the new one's.
    const ColumnMetrics from = pageMetrics(motion.slidingOutPage());
    const double p = motion.slideProgress();
    // Halfway from the first page to the second, the title block is 100 + (36 - 100) * 0.5 = 68.
    const auto blend = [p](double a, double b) { return a + (b - a) * p; };
    return {blend(from.titleBlock, to.titleBlock), blend(from.navigation, to.navigation),
            blend(from.belowDots, to.belowDots)};
}

void WelcomePickerView::paintBodies(WelcomePaint &paint, const QRectF &body)
{
    const WelcomeMotion &motion = m_state.motion();
    const double reveal = motion.bodyReveal();
    // Until the intro reveals the body nothing is drawn, so its controls take no clicks yet.
    if (reveal <= 0)
        return;
    QPainter &painter = paint.painter;
    painter.save();
    // Sliding pages are cut off a little beyond the body.
    painter.setClipRect(body.adjusted(-30, -80, 30, 80), Qt::IntersectClip);
    // Multiplied with the opacity already set, so that an outer fade is kept.
    painter.setOpacity(painter.opacity() * reveal);
    // The body rises into place as it appears: at a reveal of 0.25 it is still three quarters of
    // bodyDrop too low.
    painter.translate(0, WelcomeMotion::bodyDrop * (1 - reveal));
    if (motion.isSliding()) {
        // Nothing on a sliding page takes a click.
        QList<WelcomeHit> sliding;
        // Places go to a list that is thrown away, and the empty pointer keeps the sliding pages
        // from reacting to the mouse.
        WelcomePaint slidingPaint{painter, m_state, std::nullopt, sliding};
        // Forward moves both pages left. With a body 592 wide and a progress of 0.25, the old page
        // is at -148 and the new one at +444, so they stay exactly one width apart.
        const double leading = m_state.direction() == WelcomePageDirection::Forward ? -1 : 1;
        const double p = motion.slideProgress();
        painter.save();
        painter.translate(leading * p * body.width(), 0);
        paintBody(slidingPaint, motion.slidingOutPage(), body);
        // Drops the old page's shift first; otherwise the two translations would add up.
        painter.restore();
        painter.translate(-leading * (1 - p) * body.width(), 0);
        paintBody(slidingPaint, m_state.pageIndex(), body);
    } else {
        paintBody(paint, m_state.pageIndex(), body);
    }
    painter.restore();
}

void WelcomePickerView::paintBody(WelcomePaint &paint, int page, const QRectF &body)
{
    switch (page) {
    case 0:
        WelcomeAppearancePage::paint(paint, body, m_state);
        break;
    case 1:
        m_featurePage->paint(paint, body, m_state);
        break;
    default:
        m_closePage->paint(paint, body, m_state);
        break;
    }
}

void WelcomePickerView::paintTitle(WelcomePaint &paint, const QRectF &column)
{
    QPainter &painter = paint.painter;
    const WelcomeMotion &motion = m_state.motion();
    const int page = m_state.pageIndex();
    const double titleHeight = page == 0 ? 46 : 36;
    const QRectF title(column.left(), column.top(), column.width(), titleHeight);
    if (motion.titleOpacity() > 0) {
        QFont font = WelcomeLook::font(page == 0 ? 38 : 30, QFont::Bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
        painter.save();
        // The motion's value may exceed 1, but an opacity ends there.
        painter.setOpacity(painter.opacity() * std::min(motion.titleOpacity(), 1.0));
        // Large and low until the intro raises it; a spring may carry it a little past.
        if (const double lowering = motion.titleLowering(); lowering != 0) {
            // Moving to the centre, scaling and moving back makes the title grow around its own
            // middle. At a lowering of 0.5 it sits 88 lower at 1.225 times its size; a slightly
            // negative value puts it above its place and a little smaller.
            painter.translate(title.center() + QPointF(0, titleDrop * lowering));
            painter.scale(1 + (titleGrowth - 1) * lowering, 1 + (titleGrowth - 1) * lowering);
            painter.translate(-title.center());
        }
        WelcomeLook::centredText(painter, title, pageTitle(page), font, WelcomeLook::white(0.9));
        painter.restore();
    }
    const double chrome = motion.chromeOpacity();
    // The subtitle exists on the first page only and fades with the chrome, not with the title
    // above it.
    if (page != 0 || chrome <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * chrome);
    painter.setFont(WelcomeLook::font(15, QFont::Normal));
    painter.setPen(WelcomeLook::white(0.55));
    const QRectF subtitle(column.center().x() - 270, title.bottom() + 10, 540, 44);
    painter.drawText(subtitle, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     viewText("Pick a default note style. You can change it later in Preferences."));
    painter.restore();
}

void WelcomePickerView::paintDots(WelcomePaint &paint, double top)
{
    // From one dot to the next is 7 + 4 + 12 = 23. Three squares of 19 with two gaps of 4 are 65
    // wide, so the last gap is taken off before centring. The 3 is the number of dots and goes
    // with pageCount.
    const double pitch = dotSide + dotSpacing + 2 * dotMargin;
    const double left = designWidth / 2 - (3 * pitch - dotSpacing) / 2;
    for (int n = 0; n < WelcomePickerState::pageCount; ++n) {
        const QRectF square(left + n * pitch, top - dotMargin, dotSide + 2 * dotMargin,
                            dotSide + 2 * dotMargin);
        const QRectF dot = square.adjusted(dotMargin, dotMargin, -dotMargin, -dotMargin);
        paint.painter.save();
        paint.painter.setPen(Qt::NoPen);
        // The animated alpha may leave the range 0 to 1, so it is clamped before it becomes a
        // colour.
        paint.painter.setBrush(
            WelcomeLook::white(std::clamp(m_state.motion().dotAlpha(n), 0.0, 1.0)));
        paint.painter.drawEllipse(dot);
        paint.painter.restore();
        // The whole square takes the click, not just the dot. The current page's dot needs no
        // special case, because goToPage ignores a request for the page it is on.
        paint.addHit(square, [this, n] { m_state.goToPage(n); },
                     viewText("Go to page %1").arg(n + 1));
    }
}

void WelcomePickerView::paintLoginRow(WelcomePaint &paint, double top)
{
    QPainter &painter = paint.painter;
    const QString text = viewText("Open Mirvo at login");
    const QFont font = WelcomeLook::font(13, QFont::Medium);
    // Measured with the font that draws the text, so the box and its label are centred as one and
    // the clickable row ends with the words.
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    const double width = 16 + 8 + textWidth;
    const QRectF row(designWidth / 2 - width / 2, top, width, 20);
    const QRectF box(row.left(), row.center().y() - 8, 16, 16);
    const bool on = m_state.choices().launchAtLogin;
    WelcomeLook::roundedRect(painter, box, 4, on ? WelcomeLook::hex("E8DC7A") : WelcomeLook::white(0.08),
                             WelcomeLook::white(0.3), on ? 0 : 1);
    if (on) {
        painter.save();
        painter.setPen(QPen(WelcomeLook::black(0.78), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{box.topLeft() + QPointF(4, 8.5), box.topLeft() + QPointF(7, 11.5),
                                       box.topLeft() + QPointF(12, 5)});
        painter.restore();
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(WelcomeLook::white(0.72));
    painter.drawText(QRectF(box.right() + 8, row.top(), textWidth + 2, row.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
    // The click sets the opposite of what this paint showed; the change brings a repaint that
    // records the next action.
    paint.addHit(row, [this, on] { m_state.setLaunchAtLogin(!on); },
                 viewText("Mirvo will open automatically when you log in."));
}

void WelcomePickerView::paintNavigation(WelcomePaint &paint, const QRectF &row)
{
    QPainter &painter = paint.painter;
    const int page = m_state.pageIndex();
    const double primaryWidth = 360;
    // Back takes 110 plus a gap of 14. With it the pair is 484 wide and starts at 118, which puts
    // the main button at 242; on the first page the main button is centred alone.
    const double backWidth = page == 0 ? 0 : 110 + 14;
    const double left = row.center().x() - (primaryWidth + backWidth) / 2;
    if (page != 0) {
        const QRectF back(left, row.top(), 110, 44);
        WelcomeLook::roundedRect(painter, back, 12, WelcomeLook::white(0.04), WelcomeLook::white(0.1), 0.6);
        WelcomeLook::centredText(painter, back, viewText("Back"), WelcomeLook::font(14, QFont::Medium),
                                 WelcomeLook::white(0.7));
        paint.addHit(back, [this] { m_state.goToPreviousPage(); });
    }
    const QRectF primary(left + backWidth, row.top(), primaryWidth, row.height());
    const QColor yellow = WelcomeLook::hex("E8DC7A");
    WelcomeLook::softShadow(painter, primary, 14, WelcomeLook::hex("E8DC7A", 0.35), 9, 4);
    WelcomeLook::roundedRect(painter, primary, 14, yellow, WelcomeLook::black(0.1), 0.6);
    // The last page's label matches advanceOrFinish, which confirms there without skipping the
    // tour.
    WelcomeLook::centredText(painter, primary, page == 2 ? viewText("Start Tour") : viewText("Continue"),
                             WelcomeLook::font(row.height() >= 48 ? 16 : 15, QFont::DemiBold),
                             WelcomeLook::black(0.78));
    paint.addHit(primary, [this] { m_state.advanceOrFinish(); });
}

void WelcomePickerView::paintSkip(WelcomePaint &paint, const QRectF &frame)
{
    // The circle's right edge is 44 inside the frame, which is 16 inside the card.
    const QRectF skip(frame.right() - 44 - 30, frame.top() + 44, 30, 30);
    paint.painter.save();
    paint.painter.setPen(QPen(WelcomeLook::white(0.12), 0.7));
    paint.painter.setBrush(WelcomeLook::white(0.06));
    // Half of the 0.7 pen width, so the outline stays within the 30 units.
    paint.painter.drawEllipse(skip.adjusted(0.35, 0.35, -0.35, -0.35));
    paint.painter.restore();
    SymbolRegistry::draw(paint.painter, u"xmark", skip.adjusted(10, 10, -10, -10),
                         WelcomeLook::white(0.55));
    paint.addHit(skip, [this] { m_state.skipWelcome(); }, viewText("Skip onboarding"));
}

void WelcomePickerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The view may have been placed elsewhere in its window since the last outline, so the shape
    // is set again.
    keepWindowToCard();
    // Called on each show; after the first one startIntro returns at once.
    m_state.startIntro();
    // startIntro emits nothing when the intro was skipped or has already begun, so the feature
    // page is told here as well.
    m_featurePage->setShown(m_state.pageIndex() == 1);
}

void WelcomePickerView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hiding the window changes nothing in the state, so no changed signal would tell the page.
    m_featurePage->setShown(false);
}

void WelcomePickerView::keyPressEvent(QKeyEvent *event)
{
    // Keys the state does not use go on to QWidget, for example the arrows beyond the first page.
    if (m_state.handleKey(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void WelcomePickerView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = designPoint(event->position());
    // Asked before the hit places, so on the last page a press that the sample note catches starts
    // a drag instead of a click.
    if (m_state.pageIndex() == 2 && m_closePage->catchesDrag(point)) {
        // Global positions do not depend on where the widget sits; dividing by the scale makes the
        // distance dragged come out in design units.
        m_closePage->beginDrag(event->globalPosition() / m_scale);
        return;
    }
    if (hitAt(point)) {
        // The point is kept rather than the hit, because a paint between press and release
        // rebuilds m_hits.
        m_pressedAt = point;
        return;
    }
    // The rest of the window is its handle.
    if (QWindow *handle = window()->windowHandle())
        handle->startSystemMove();
}

void WelcomePickerView::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = designPoint(event->position());
    // Sent for any move with the left button down, including presses that began no drag, so dragTo
    // has to cope with those.
    if (event->buttons() & Qt::LeftButton)
        m_closePage->dragTo(event->globalPosition() / m_scale, m_state);
    // On the other pages it gets an empty position, so no hover remains on the feature page.
    m_featurePage->pointerMoved(m_state.pageIndex() == 1 ? m_pointer : std::nullopt, m_state);
    const WelcomeHit *hit = hitAt(*m_pointer);
    if (hit && !hit->tooltip.isEmpty())
        QToolTip::showText(event->globalPosition().toPoint(), hit->tooltip, this);
    else
        QToolTip::hideText();
    update();
}

void WelcomePickerView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A release that ends a drag is used up here and must not count as a click too.
    if (m_closePage->endDrag(m_state))
        return;
    // Taken and cleared together, so one press can lead to one action at most.
    const std::optional<QPointF> pressedAt = std::exchange(m_pressedAt, std::nullopt);
    if (!pressedAt)
        return;
    const WelcomeHit *pressed = hitAt(*pressedAt);
    const WelcomeHit *released = hitAt(designPoint(event->position()));
    // A button acts when the press and the release are on it.
    if (pressed && released && pressed->rect == released->rect) {
        // Copied first, since the action can cause a repaint that clears m_hits and with it the
        // function being run. Nothing of the view is used after the call.
        const std::function<void()> action = pressed->action;
        action();
    }
}

void WelcomePickerView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Without a pointer the next paint draws no control as hovered.
    m_pointer.reset();
    m_featurePage->pointerMoved(std::nullopt, m_state);
    update();
}
