/*
 * Runs the card's interaction outside its press handling: hover, cursors, keys, the colour
 * binding, the settings menu and clean-up. Mouse moves are read from the parent through an event
 * filter, turned into a zone by the kind's zoneAt, and kept in m_hoveredZone for drawing. Removal,
 * selection and resizing leave through the delegate's callbacks, colours through the kind's
 * commitColor. Calls that may outlive the card, or during which it may be destroyed, hold it
 * through a QPointer.
 */
#include "objects/cards/CardChromeView.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/text/TextCharacters.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectVisibility.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/input/StoredKeys.h"
#include "platform/time/Scheduler.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>

namespace {

CardChromeView::MenuRunner &lentMenuRunner()
{
    // One runner for all cards, empty until one is lent; showSettingsMenu then falls back to the
    // menu's own exec.
    static CardChromeView::MenuRunner runner;
    return runner;
}

} // namespace

CardChromeView::CardChromeView(const QUuid &objectID, Delegate delegate, Scheduler &scheduler,
                               Names names)
    : FloatingResizableCardView(objectID), m_delegate(std::move(delegate)), m_scheduler(scheduler),
      m_names(std::move(names))
{}

CardChromeView::~CardChromeView()
{
    // Its changes call into the kind's part of the card, which is gone by now.
    m_visibility.reset();
    popDragCursor();
}

void CardChromeView::followVisibility(std::function<void()> changed)
{
    // A second call replaces the earlier follower, and its callback with it.
    m_visibility = std::make_unique<FloatingObjectVisibility>(*this, std::move(changed));
}

bool CardChromeView::isSeen() const
{
    return m_visibility && m_visibility->isVisible();
}

void CardChromeView::setMenuRunner(MenuRunner runner)
{
    lentMenuRunner() = std::move(runner);
}

// Moves the event filter along with the card. Qt sends ParentAboutToChange while parentWidget() is
// still the old parent and ParentChange once it is the new one, so each branch reaches the right
// widget. A resize also lays out an open title editor again.
bool CardChromeView::event(QEvent *event)
{
    // Hover comes from the viewport: the card itself takes no mouse events.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    else if (event->type() == QEvent::Resize)
        layoutTitleEditor();
    return FloatingResizableCardView::event(event);
}

bool CardChromeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parentWidget())
        return false;
    if (event->type() == QEvent::MouseMove) {
        // The event was sent to the parent, so its position is in the parent's coordinates and has
        // to be mapped into the card's.
        const QPointF local = mapFromParent(static_cast<QMouseEvent *>(event)->position());
        if (frameInWidget().contains(local))
            trackHover(local);
        else
            clearHover();
    } else if (event->type() == QEvent::Leave) {
        clearHover();
    }
    // The parent's events are only observed; returning true would keep them from the parent.
    return false;
}

void CardChromeView::trackHover(const QPointF &widgetPoint)
{
    // Hovering covers the whole frame, the zone only a part of it. The exchange reports entry
    // once, while the zone may go on changing with each move.
    if (!std::exchange(m_hovering, true))
        attentionChanged();
    const std::optional<CardZone> zone = zoneAt(cardPoint(widgetPoint));
    // Moves within one zone stop here, so the spin, tooltip and repaint follow only a change of
    // zone.
    if (!assignIfChanged(m_hoveredZone, zone))
        return;
    gearSpin().animateTo(zone == CardZone::gear ? FloatingGearSpin::hoverAngle : 0);
    setToolTip(zone == CardZone::duration ? tr("Duration") : QString());
    update();
}

void CardChromeView::clearHover()
{
    // Runs for every parent move outside the frame, so both parts return quickly when there is
    // nothing left to clear.
    if (std::exchange(m_hovering, false))
        attentionChanged();
    if (!m_hoveredZone)
        return;
    m_hoveredZone.reset();
    gearSpin().animateTo(0);
    setToolTip(QString());
    update();
}

double CardChromeView::gearAngle() const
{
    // Reading the angle does not create the spin; a card whose gear was never animated reports 0.
    return m_gearSpin ? m_gearSpin->angle() : 0;
}

FloatingGearSpin &CardChromeView::gearSpin()
{
    if (!m_gearSpin)
        m_gearSpin = FloatingGearSpin::redrawing(*this, m_scheduler);
    return *m_gearSpin;
}

bool CardChromeView::isControl(CardZone zone) const
{
    return zone != CardZone::title && zone != CardZone::body;
}

Qt::CursorShape CardChromeView::cardCursor(const QPointF &cardPoint) const
{
    // A resize handle wins over the zone beneath it.
    if (const auto resize = resizeCursor(cardPoint))
        return *resize;
    const std::optional<CardZone> zone = zoneAt(cardPoint);
    if (zone == CardZone::title)
        return Qt::IBeamCursor;
    if (zone && isControl(*zone))
        return Qt::PointingHandCursor;
    return Qt::OpenHandCursor;
}

// Takes a point in the card's widget coordinates and also sets the cursor for it. An open title
// editor comes first, so that clicks inside it reach the editor and not the card.
QWidget *CardChromeView::hitTest(const QPointF &point)
{
    if (m_titleEditor && m_titleEditor->geometry().contains(point.toPoint()))
        return m_titleEditor;
    const QPointF inCard = cardPoint(point);
    // The margin around the body is the card's too; a handle reaches a little past it.
    if (!frameInWidget().contains(point) && !resizeCursor(inCard))
        return nullptr;
    setCursor(cardCursor(inCard));
    return this;
}

void CardChromeView::selectionDidChange()
{
    // The kind's hook runs before the base class handles the new selection.
    attentionChanged();
    FloatingResizableCardView::selectionDidChange();
}

void CardChromeView::commitCardResize()
{
    if (m_delegate.commitResize)
        m_delegate.commitResize(*this, cardScale());
}

QString CardChromeView::accessibleLabel() const
{
    const QString title =
        TextCharacters::trimmedWhitespaceAndNewlines(recordTitle().value_or(QString()));
    // An untitled card is announced by its kind's name, where the drawn title would say
    // "Untitled".
    return title.isEmpty() ? m_names.kind : title;
}

void CardChromeView::removeCard()
{
    if (m_delegate.remove)
        m_delegate.remove(*this);
}

Date CardChromeView::now() const
{
    return m_scheduler.clock().now();
}

void CardChromeView::keyPressEvent(QKeyEvent *event)
{
    if (handleCharacterKey(*event)) {
        event->accept();
        return;
    }
    const auto key = KeyCodeMap::fromQt(event->keyCombination());
    // With a chord held, even Delete skips this block and goes to the base class.
    if (!holdsChord(*event) && key) {
        if (key->keyCode == StoredKeys::deleteKey || key->keyCode == StoredKeys::forwardDelete) {
            // Accepted before the removal, after which nothing of the card is touched.
            event->accept();
            removeCard();
            return;
        }
        if (performCardKey(key->keyCode)) {
            event->accept();
            return;
        }
    }
    FloatingResizableCardView::keyPressEvent(event);
}

bool CardChromeView::performCardKey(quint16)
{
    return false;
}

void CardChromeView::selectCard()
{
    // An already selected card is not selected again.
    if (m_delegate.select && !isSelected())
        m_delegate.select(*this);
}

void CardChromeView::aboutToBeRemoved()
{
    popDragCursor();
    closeColorSession();
    // The exchange leaves null behind, so gearAngle() reads 0 from here on instead of following a
    // deleted spin.
    delete std::exchange(m_gearSpin, nullptr);
    FloatingResizableCardView::aboutToBeRemoved();
}

FloatingObjectColorController &CardChromeView::colorController()
{
    return colorControllerFor(m_names.colorAction, [this] {
        // The callbacks hold the card weakly. Once it is destroyed, reading gives a default
        // selection, the accent is a mid grey, and a commit does nothing.
        const QPointer<CardChromeView> self(this);
        FloatingObjectColorController::Binding binding;
        binding.read = [self] {
            return self ? self->colorSelection() : FloatingObjectColorSelection{};
        };
        binding.commit = [self](const FloatingObjectColorSelection &choice,
                                const QString &actionName) {
            if (!self)
                return;
            self->commitColor(choice, actionName);
            self->update();
        };
        binding.accent = [self] {
            return self ? self->cardPalette().accent : Rgb{0.5, 0.5, 0.5, 1};
        };
        return binding;
    });
}

std::optional<QColor> CardChromeView::overrideColor() const
{
    return colorSelection().ownColor();
}

FloatingObjectPalette CardChromeView::cardPalette() const
{
    return floatingObjectPalette(*this, overrideColor());
}

void CardChromeView::showSettingsMenu(std::optional<QPointF> cardPoint)
{
    // Set before the repaint, which draws the open state at once instead of waiting for the event
    // loop.
    m_menuOpen = true;
    attentionChanged();
    // The gear shows its open look while the menu is up.
    repaint();
    const std::unique_ptr<QMenu> menu = buildSettingsMenu();
    // Worked out in card units, then mapped to the widget and the screen. With the default offset
    // of (-4, 6), a gear whose bottom-left corner is (10, 30) opens its menu at (6, 36).
    const QPointF at = cardPoint.value_or(gearRect().bottomLeft() + look().gearMenuOffset);
    const QPoint global = mapToGlobal(cardTransform().map(at)).toPoint();
    // The menu runs its own event loop, in which the card can be destroyed; the members may be
    // touched afterwards only if this pointer is still set.
    const QPointer<CardChromeView> self(this);
    if (const MenuRunner &runner = lentMenuRunner())
        runner(*menu, global);
    else
        menu->exec(global);
    if (!self)
        return;
    m_menuOpen = false;
    attentionChanged();
    update();
}

void CardChromeView::afterMenu(QAction *item, std::function<void()> action)
{
    // The card is the connection's context, so Qt drops a call still queued when the card is
    // destroyed, and the action may use the card directly.
    connect(item, &QAction::triggered, this, std::move(action), Qt::QueuedConnection);
}
