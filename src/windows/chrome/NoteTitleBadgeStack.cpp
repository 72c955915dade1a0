/*
 * Lays out a note's title badges, settings gear and return arrow in one row and animates the
 * gear's coming and going. setInputs decides whether the gear is wanted, rebuild() brings the
 * child buttons in line, and placeItems() gives them the frames that arrangement() works out. The
 * wanted gear (m_lastDefaultShowsGear) and the placed gear (m_presentedShowsGear) are kept apart,
 * so the old row can fade out before the new one takes its place. A generation number makes
 * delayed steps of an overtaken change do nothing. Gear and arrow are made when first needed.
 */
#include "windows/chrome/NoteTitleBadgeStack.h"

#include "model/appearance/ColorMath.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/opacity/OpacityFader.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/chrome/PulsingHighlightLayer.h"
#include "windows/chrome/ReturnGlyphButton.h"
#include "windows/chrome/StatusBadgeButton.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteRootViewState.h"

#include <cmath>

namespace {

constexpr double badgeSide = 28;
constexpr int fadeOutMs = 55;
// At 60 ms the swap comes just after the 55 ms fade-out, so the row changes while it is
// transparent.
constexpr double swapDelaySeconds = 0.06;
constexpr int fadeInAfterSwapMs = 85;
constexpr int fadeBackMs = 80;

int badgeCount(const NoteRecord &note, bool includesLockBadge)
{
    // Each kind counts once, however many reminders there are, so the result is at most 3.
    return int(note.isPinned) + int(!note.reminders.isEmpty()) +
           int(note.isLocked && includesLockBadge);
}

QRect outward(const QRectF &frame)
{
    // Whole pixels that cover the frame: one running from y = -0.5 to 27.5 becomes 0 - 1 to 28, so
    // no edge is cut.
    return frame.toAlignedRect();
}

Rgb gearTint(const NoteRecord &note)
{
    const double textOpacity = NoteRootViewState::clampedTextOpacity(note.textOpacity);
    return ColorMath::colorFromHex(note.chromeAccentPalette().settingsHex).withAlpha(textOpacity);
}

// The arrow of a note that has one, in the note's badge accent.
ReturnGlyphButton::Look returnLook(const NoteTitleBadgeStack::Inputs &inputs)
{
    const Rgb accent = ColorMath::colorFromHex(badgeAccentHex(inputs.note));
    const double textOpacity = NoteRootViewState::clampedTextOpacity(inputs.note.textOpacity);
    // Reads returnArrow without a test, so callers must have one: rebuild() checks for it, and
    // makeReturnButton() runs for an item that exists only with an arrow.
    return {inputs.stack.returnArrow->pointsLeft, accent.withAlpha(0.7 * textOpacity),
            accent.withAlpha(textOpacity), 28, 13};
}

} // namespace

TitleBadgeStackFacts TitleBadgeStackFacts::derive(const Membership &membership, bool badgesOnLeft)
{
    TitleBadgeStackFacts facts;
    // Being peeked out counts only in a live stack; a saved stack is judged by its size instead.
    const bool peeked = membership.inLiveStack && membership.peekedOut;
    if (membership.hasLayoutFrame) {
        if (membership.inLiveStack)
            facts.stackedMember = !membership.peekedOut;
        else if (membership.savedStackSize)
            facts.stackedMember = *membership.savedStackSize < 2;
        else
            facts.stackedMember = true;
    }
    // A live member is buried when it neither heads its column nor is peeked out; defaultShowsGear
    // then refuses the gear even under hover.
    facts.buried = membership.inLiveStack && !membership.peekedOut && !membership.headsColumn;
    // A saved stack needs two notes to be worth returning to. With a layout frame, a saved size of
    // 1 makes the note a stacked member without an arrow, and a size of 3 gives an arrow and no
    // membership.
    const bool inSavedStack =
        !membership.inLiveStack && membership.savedStackSize && *membership.savedStackSize >= 2;
    if (peeked || inSavedStack) {
        // A note right of its pile points left. The arrow joins the row when it points to the
        // badges' side; otherwise inCluster is false and arrangement() leaves it out.
        const bool pointsLeft = membership.sitsRightOfPile;
        facts.returnArrow = ReturnArrowPlacement{pointsLeft, pointsLeft == badgesOnLeft};
    }
    return facts;
}

NoteTitleBadgeStack::NoteTitleBadgeStack(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_badgeOpacity(new OpacityFader(1, this)),
      m_gearOpacity(new OpacityFader(1, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("title-badges"));
    connect(m_badgeOpacity, &OpacityFader::valueChanged, this,
            &NoteTitleBadgeStack::applyOpacities);
    connect(m_gearOpacity, &OpacityFader::valueChanged, this, &NoteTitleBadgeStack::applyOpacities);
}

void NoteTitleBadgeStack::observe(const NoteChromeEvents &events)
{
    // Kept for the gear, which may be made much later and subscribes through this pointer, so the
    // events object must live at least until then.
    m_chromeEvents = &events;
    // The note's popover opened before its gear was wanted: the gear comes open.
    connect(&events, &NoteChromeEvents::contextPopoverDidOpen, this, [this](const QUuid &noteID) {
        // An existing gear hears the signal itself. One made during the signal is connected too
        // late for it, so it is told directly that the menu is open.
        if (!m_gear && m_hasInputs && noteID == m_inputs.note.id)
            makeGear(true).setMenuOpen(true);
    });
}

bool NoteTitleBadgeStack::accessible(const NoteRecord &note, bool unlocked)
{
    return !note.isLocked || unlocked;
}

bool NoteTitleBadgeStack::defaultShowsGear(const Inputs &inputs)
{
    // These tests come first because they overrule everything below: a locked note or a buried one
    // gets no gear even while hovered.
    if (!inputs.includesSettingsButton || !accessible(inputs.note, inputs.unlocked) ||
        inputs.stack.buried)
        return false;
    // An arrow or a hovered title area shows the gear even with the title hidden, the note
    // collapsed or the note a stacked member.
    if (inputs.stack.returnArrow || inputs.noTitleAreaHovered)
        return true;
    if (!inputs.titleShown)
        return false;
    return !inputs.collapsed && !inputs.stack.stackedMember;
}

double NoteTitleBadgeStack::clusterWidth(int badgeCount, int gearCount)
{
    if (badgeCount + gearCount == 0)
        return 0;
    // One badge alone needs 28 + 20 = 48: there are no gaps between single items, and the 20
    // leaves 10 on each side.
    const double width =
        28.0 * badgeCount + spacing * (badgeCount + gearCount - 1) + gearFrameWidth * gearCount;
    return width > 0 ? width + 20 : 0;
}

double NoteTitleBadgeStack::reservedWidth(const NoteRecord &note, bool includesSettingsButton,
                                          bool unlocked, const TitleBadgeStackFacts &stack)
{
    // An arrow inside the row is as wide as a badge and is counted as one. The lock badge is
    // counted whenever the note is locked.
    const int badges =
        badgeCount(note, true) + int(stack.returnArrow.has_value() && stack.returnArrow->inCluster);
    // Hover and collapse are left out, so the reserved width does not change as the pointer moves
    // over the title.
    const int gear = int(includesSettingsButton && accessible(note, unlocked) &&
                         !stack.stackedMember && !stack.buried);
    return clusterWidth(badges, gear);
}

QList<NoteTitleBadgeStack::Item> NoteTitleBadgeStack::arrangement(const Inputs &inputs,
                                                                  int badgeCount, bool shownGear)
{
    QList<Item> items;
    double x = 0;
    const auto append = [&](ItemKind kind, int badgeIndex, double itemWidth, double itemHeight,
                            double dy) {
        // The gap goes before each item but the first, so the row has no empty space at its end
        // and the last frame's right edge is its width.
        if (!items.isEmpty())
            x += spacing;
        // Items lower than a badge are centred on the badge height, then shifted by dy.
        items.append({kind, badgeIndex,
                      QRectF(x, (badgeSide - itemHeight) / 2 + dy, itemWidth, itemHeight)});
        x += itemWidth;
    };
    const auto appendBadges = [&] {
        for (int i = 0; i < badgeCount; ++i)
            append(ItemKind::Badge, i, badgeSide, badgeSide, 0);
    };
    // A stacked member's row holds badges alone, whatever shownGear says.
    if (inputs.stack.stackedMember) {
        appendBadges();
        return items;
    }
    const auto arrow = inputs.stack.returnArrow;
    const bool arrowInCluster = arrow && arrow->inCluster;
    const double arrowOffset = inputs.titleShown ? 0 : -0.5;
    if (arrowInCluster && inputs.badgesOnLeft)
        append(ItemKind::ReturnArrow, -1, badgeSide, badgeSide, arrowOffset);
    // The gear leads on the badges' side of an expanded note and trails a collapsed one.
    const bool gearFirst = inputs.badgesOnLeft != inputs.collapsed;
    const auto appendGear = [&] {
        if (shownGear)
            append(ItemKind::Gear, -1, gearFrameWidth, gearFrameHeight, -0.5);
    };
    // With badges on the right and the note expanded, gearFirst is false and the gear lands at the
    // right end; collapsing the note moves it to the left end.
    if (gearFirst)
        appendGear();
    appendBadges();
    if (!gearFirst)
        appendGear();
    // The arrow takes the outer end on either side: first in a left row, last in a right one.
    if (arrowInCluster && !inputs.badgesOnLeft)
        append(ItemKind::ReturnArrow, -1, badgeSide, badgeSide, arrowOffset);
    return items;
}

bool NoteTitleBadgeStack::shownGear() const
{
    // During a swap this still gives the old row's gear; before any inputs it falls back to the
    // default.
    return m_presentedShowsGear.value_or(m_lastDefaultShowsGear);
}

double NoteTitleBadgeStack::badgeReflowOpacity() const
{
    // The target is where the fade is heading, not the value being drawn at the moment.
    return m_badgeOpacity->target();
}

double NoteTitleBadgeStack::gearReflowOpacity() const
{
    return m_gearOpacity->target();
}

void NoteTitleBadgeStack::setInputs(const Inputs &inputs)
{
    // Equal inputs leave a running swap undisturbed.
    if (m_hasInputs && inputs == m_inputs)
        return;
    const bool first = !m_hasInputs;
    m_hasInputs = true;
    m_inputs = inputs;
    const bool showsGear = defaultShowsGear(inputs);
    const bool changed = showsGear != m_lastDefaultShowsGear;
    m_lastDefaultShowsGear = showsGear;
    // The first row appears complete, without a fade. Later changes leave this value to
    // reflowGear, so the rebuild below still places the old row.
    if (first)
        m_presentedShowsGear = showsGear;
    rebuild(first);
    if (!first && changed && !inputs.stack.stackedMember)
        reflowGear(showsGear);
}

void NoteTitleBadgeStack::rebuild(bool first)
{
    const NoteRecord &note = m_inputs.note;
    m_statusBadges = TitleStatusBadge::forNote(
        note, {m_inputs.includesLockBadge, m_inputs.titleShown, m_inputs.unlocked,
               m_inputs.paperIsDark, m_scheduler.clock().now()});
    // Buttons are reused by position and dropped from the end, so a change of badges does not
    // recreate those that remain.
    while (m_badges.size() > m_statusBadges.size())
        delete m_badges.takeLast();
    while (m_badges.size() < m_statusBadges.size()) {
        auto *button = new StatusBadgeButton(this);
        connect(button, &StatusBadgeButton::actionChosen, this, [this](TitleBadgeAction action) {
            if (onBadgeAction)
                onBadgeAction(action);
        });
        button->show();
        m_badges.append(button);
    }
    for (qsizetype i = 0; i < m_badges.size(); ++i)
        m_badges[i]->setBadge(m_statusBadges[i]);

    const Rgb tint = gearTint(note);
    if (m_gear || m_lastDefaultShowsGear) {
        // After the first inputs a new gear starts out asked to hide, so the setChromeVisible call
        // below registers as a change.
        NoteSettingsButton &gear = makeGear(!first);
        gear.setTint(tint);
        gear.setGlyphSide(m_inputs.titleShown ? 21.5 : 19.5);
        gear.setNoteID(note.id);
        gear.setChromeVisible(m_lastDefaultShowsGear, true, gearVisibilitySeconds);
    }
    // Runs after the gear is made, because a new highlight is stacked under m_gear.
    updateGearHighlight(tint);
    if (m_return && m_inputs.stack.returnArrow)
        m_return->setLook(returnLook(m_inputs));
    // Placing may create the gear or the arrow, so the opacities are applied afterwards to reach
    // every button.
    placeItems();
    applyOpacities();
}

void NoteTitleBadgeStack::placeItems()
{
    // The row follows the presented gear, which may lag behind the wanted one until the swap.
    m_items = arrangement(m_inputs, int(m_statusBadges.size()), shownGear());
    m_rowWidth = m_items.isEmpty() ? 0 : m_items.last().frame.right();
    bool gearPlaced = false;
    bool arrowPlaced = false;
    for (const Item &item : m_items) {
        switch (item.kind) {
        case ItemKind::Badge:
            m_badges[item.badgeIndex]->setGeometry(outward(item.frame));
            break;
        case ItemKind::Gear:
            makeGear(true).setGeometry(outward(item.frame));
            if (m_gearHighlight) {
                // The highlight is a square of its own size centred on the gear, so it can reach
                // beyond the gear's frame.
                QRectF pulse(QPointF(), QSizeF(gearHighlightSide, gearHighlightSide));
                pulse.moveCenter(item.frame.center());
                m_gearHighlight->setGeometry(pulse.toRect());
            }
            gearPlaced = true;
            break;
        case ItemKind::ReturnArrow:
            makeReturnButton().setGeometry(outward(item.frame));
            arrowPlaced = true;
            break;
        }
    }
    // Buttons left out of the row are hidden and kept for later use.
    if (m_gear)
        m_gear->setVisible(gearPlaced);
    if (m_gearHighlight)
        m_gearHighlight->setVisible(gearPlaced);
    if (m_return)
        m_return->setVisible(arrowPlaced);
    // Rounded up so that a fractional row width keeps its last item whole.
    setFixedSize(int(std::ceil(m_rowWidth)), int(rowHeight));
}

void NoteTitleBadgeStack::updateGearHighlight(const Rgb &tint)
{
    // Wanting the highlight implies a wanted gear, so rebuild() has already made m_gear by the
    // time it is used below.
    const bool wanted = m_inputs.tourPointsAtGear && m_lastDefaultShowsGear;
    if (!wanted) {
        // Deleting null is harmless in C++, so no check is needed; clearing the pointer lets a
        // later tour make a new highlight.
        delete m_gearHighlight;
        m_gearHighlight = nullptr;
        return;
    }
    if (m_gearHighlight) {
        m_gearHighlight->setColor(tint);
        return;
    }
    m_gearHighlight = new PulsingHighlightLayer(tint, {10, 0.14, 0.58, 0.82}, this);
    m_gearHighlight->setObjectName(QStringLiteral("gear-tour-highlight"));
    m_gearHighlight->stackUnder(m_gear);
}

void NoteTitleBadgeStack::applyOpacities()
{
    // Badges and gear have separate faders, since the gear may stay at 0 while the badges return.
    // The arrow takes no part in the swap fade.
    for (StatusBadgeButton *badge : std::as_const(m_badges))
        badge->setOpacity(overallOpacity * m_badgeOpacity->value());
    if (m_gear)
        m_gear->setChromeAlpha(overallOpacity * m_gearOpacity->value());
    if (m_return)
        m_return->setOpacity(overallOpacity);
}

// Most title strips never show the gear: it is made the first time it is wanted, shown or opened
// by the note's popover. Until then a gear would have been asked to hide once the row had
// inputs, and its fade would have ended there.
NoteSettingsButton &NoteTitleBadgeStack::makeGear(bool askedToHide)
{
    if (m_gear)
        return *m_gear;
    m_gear = new NoteSettingsButton(m_scheduler, this);
    m_gear->onClick = [this](QWidget *gear) {
        if (onGearClick)
            onGearClick(gear);
    };
    if (m_chromeEvents)
        m_gear->observe(*m_chromeEvents);
    // Below the badges, where a gear made with the row lies.
    m_gear->lower();
    // Hidden until placeItems() finds it in the row, so a gear made for a popover alone does not
    // appear at a stray position.
    m_gear->hide();
    if (askedToHide)
        m_gear->setChromeVisible(false, false, gearVisibilitySeconds);
    m_gear->setTint(gearTint(m_inputs.note));
    m_gear->setGlyphSide(m_inputs.titleShown ? 21.5 : 19.5);
    m_gear->setNoteID(m_inputs.note.id);
    // A gear made in the middle of a fade takes the current value at once instead of showing at
    // full strength until the next step.
    m_gear->setChromeAlpha(overallOpacity * m_gearOpacity->value());
    return *m_gear;
}

// Only a note pulled out of a stack shows the arrow: it is made the first time it is placed.
ReturnGlyphButton &NoteTitleBadgeStack::makeReturnButton()
{
    if (!m_return) {
        m_return = new ReturnGlyphButton(
            [this] {
                if (onReturn)
                    onReturn();
            },
            this);
        m_return->setLook(returnLook(m_inputs));
        m_return->setOpacity(overallOpacity);
    }
    return *m_return;
}

// The row fades out, the gear goes in or out while nothing shows, the host places the row
// again, and it fades back in. Each step gives way to a newer change.
void NoteTitleBadgeStack::reflowGear(bool showsGear)
{
    // Raising the number disarms any swap or relayout still waiting from an earlier change.
    const int generation = ++m_generation;
    if (AccessibilitySettings::reduceMotion()) {
        // Set before placeItems(), which reads it through shownGear(). The host is still told to
        // place the row, but there is no fade to follow.
        m_presentedShowsGear = showsGear;
        m_badgeOpacity->jumpTo(1);
        m_gearOpacity->jumpTo(showsGear ? 1 : 0);
        placeItems();
        scheduleRelayout(generation, {});
        return;
    }
    // The change was taken back before its swap. If a gear starts to fade out and is wanted again
    // 30 ms later, it is still in the row, so fading back over 80 ms is enough.
    if (m_presentedShowsGear == showsGear) {
        fadeIn(showsGear, fadeBackMs);
        return;
    }
    // The gear is not in the row yet; at 0 it cannot flash when the swap places it.
    if (showsGear)
        m_gearOpacity->jumpTo(0);
    m_badgeOpacity->animateTo(0, fadeOutMs, QEasingCurve::OutQuad);
    if (!showsGear)
        m_gearOpacity->animateTo(0, fadeOutMs, QEasingCurve::OutQuad);
    m_scheduler.schedule(Clock::seconds(swapDelaySeconds), this,
                         [this, generation, showsGear] { finishGearSwap(generation, showsGear); });
}

void NoteTitleBadgeStack::finishGearSwap(int generation, bool showsGear)
{
    // A newer change owns the row now and brings its own swap.
    if (generation != m_generation)
        return;
    m_presentedShowsGear = showsGear;
    placeItems();
    // The fade-in waits for the host to move the resized row, so the jump happens while nothing
    // shows.
    scheduleRelayout(generation, [this, showsGear] { fadeIn(showsGear, fadeInAfterSwapMs); });
}

void NoteTitleBadgeStack::scheduleRelayout(int generation, std::function<void()> completion)
{
    m_scheduler.post(this, [this, generation, completion = std::move(completion)] {
        if (generation != m_generation)
            return;
        if (onRelayout)
            onRelayout();
        // Checked again because onRelayout runs the host's code, which may set new inputs and
        // start another change.
        if (generation == m_generation && completion)
            completion();
    });
}

void NoteTitleBadgeStack::fadeIn(bool showsGear, int durationMs)
{
    m_badgeOpacity->animateTo(1, durationMs, QEasingCurve::OutQuad);
    // The gear heads for 0 when it is not wanted, even as the badges come back to 1.
    m_gearOpacity->animateTo(showsGear ? 1 : 0, durationMs, QEasingCurve::OutQuad);
}
