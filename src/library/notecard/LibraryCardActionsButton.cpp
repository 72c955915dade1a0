/*
 * A small icon button that pops up a menu on mouse press and animates the icon between rest and
 * pressed. Its owner feeds it through the setters, and it takes mouse events only while the look
 * allows a menu and a fill function is set. A press calls the owner's callback, starts the
 * animation and a chain of polls, then opens the menu. The press ends at whichever comes first, a
 * release event or a poll that finds the primary button up.
 */
#include "library/notecard/LibraryCardActionsButton.h"

#include "model/values/TimingCurves.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardSymbols.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace {

constexpr double actionsButtonPressedOpacity = 0.65;
constexpr double actionsButtonPressedScale = 0.9;
constexpr double actionsButtonPressSeconds = 0.08;
constexpr double actionsButtonPollSeconds = 0.06;
constexpr double actionsButtonIconPoints = 11;

} // namespace

LibraryCardActionsButton::LibraryCardActionsButton(Scheduler &scheduler, PointerButtons &buttons,
                                                   QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_buttons(buttons), m_menu(new QMenu(this))
{
    setFixedSize(side, side);
    setToolTip(tr("Note Actions"));
    setAccessibleName(tr("Note Actions"));
    // There is no fill function yet, so clicks pass through from the start; setLook() and
    // setFillMenu() work this out again.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pressTween = ScheduledTween::redrawing(scheduler, *this, m_pressAmount);
    // Built at each opening, so the items match the note as it is then.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        // Without this the entries of earlier openings would pile up.
        m_menu->clear();
        if (m_fillMenu)
            m_fillMenu(*m_menu);
    });
}

LibraryCardActionsButton::~LibraryCardActionsButton() = default;

void LibraryCardActionsButton::setLook(const Look &look)
{
    // hasMenu is left out because it decides only who gets the mouse, not what is painted.
    const bool changed = look.tint != m_look.tint || look.showsIcon != m_look.showsIcon ||
                         look.reduceMotion != m_look.reduceMotion;
    m_look = look;
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_look.hasMenu || !m_fillMenu);
    if (changed)
        update();
}

void LibraryCardActionsButton::setFillMenu(std::function<void(QMenu &menu)> fillMenu)
{
    m_fillMenu = std::move(fillMenu);
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_look.hasMenu || !m_fillMenu);
}

void LibraryCardActionsButton::setOnPress(std::function<void()> onPress)
{
    m_onPress = std::move(onPress);
}

double LibraryCardActionsButton::iconOpacity() const
{
    const double rest = m_look.showsIcon ? 1.0 : 0.0;
    // Blends from rest towards 0.65: half pressed, a shown icon has 1 - 0.35 * 0.5 = 0.825. A
    // hidden one rises from 0, so a pressed button can be seen even when the look hides its icon.
    return rest + (actionsButtonPressedOpacity - rest) * m_pressAmount;
}

double LibraryCardActionsButton::iconScale() const
{
    if (m_look.reduceMotion)
        return 1;
    return 1 + (actionsButtonPressedScale - 1) * m_pressAmount;
}

void LibraryCardActionsButton::paintEvent(QPaintEvent *)
{
    const double opacity = iconOpacity();
    if (opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    // With the origin at the centre, the scale shrinks the icon in place instead of pulling it
    // towards the top left.
    painter.translate(QRectF(rect()).center());
    painter.scale(iconScale(), iconScale());
    CardSymbols::draw(painter, u"ellipsis", QPointF(0, 0), actionsButtonIconPoints, m_look.tint);
}

void LibraryCardActionsButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    event->accept();
    if (m_onPress)
        m_onPress();
    beginPress();
    // popup() returns at once, unlike exec(), so the polls started by beginPress() carry on while
    // the menu is open.
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

void LibraryCardActionsButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    event->accept();
    endPress();
}

void LibraryCardActionsButton::beginPress()
{
    // A second press before the first has ended keeps the running poll and animation.
    if (m_pressed)
        return;
    m_pressed = true;
    animatePress(true);
    pollRelease();
}

void LibraryCardActionsButton::endPress()
{
    m_releasePoll.cancel();
    if (!m_pressed)
        return;
    m_pressed = false;
    animatePress(false);
}

void LibraryCardActionsButton::pollRelease()
{
    // Each poll schedules at most one successor and stores it in the same handle, so endPress()
    // can cancel whichever is pending.
    m_releasePoll = m_scheduler.schedule(Clock::seconds(actionsButtonPollSeconds), this, [this] {
        if (m_buttons.primaryButtonPressed())
            pollRelease();
        else
            endPress();
    });
}

void LibraryCardActionsButton::animatePress(bool pressed)
{
    const double target = pressed ? 1 : 0;
    if (m_look.reduceMotion) {
        // A tween still running would overwrite the amount set here.
        m_pressTween->stop();
        m_pressAmount = target;
        update();
        return;
    }
    // Starting from the current amount lets a release halfway through the press turn back without
    // a jump.
    m_pressTween->start(m_pressAmount, target, actionsButtonPressSeconds, easeOutCurve());
}
