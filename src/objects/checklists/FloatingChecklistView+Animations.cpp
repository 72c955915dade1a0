/*
 * Drives the panel's animations from one shared ticker. The start and flash methods store a start
 * time in the panel's state and call ensureTicking(); each tick moves that state on, drops what
 * has finished, asks for a repaint and books the next frame while something still moves. Drawing
 * reads the same state through the scale functions and the stored maps. With reduced motion
 * nothing is animated: the end state is taken at once, or the effect is left out.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "model/checklists/ChecklistPanelEdits.h"
#include "model/checklists/ChecklistPanelMotion.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <chrono>

namespace Motion = ChecklistPanelMotion;

namespace {

// A reveal this close to its target counts as settled, and a value this small is dropped from the
// map, where a missing row reads as 0.
constexpr double settledReveal = 0.001;

bool isAllDone(const QList<InlineChecklistItem> &items)
{
    // all_of is true for an empty list, so an empty checklist has to be ruled out by itself.
    return !items.isEmpty() &&
           std::all_of(items.cbegin(), items.cend(),
                       [](const InlineChecklistItem &row) { return row.isChecked; });
}

} // namespace

double FloatingChecklistView::now() const
{
    using Seconds = std::chrono::duration<double>;
    // Monotonic time in seconds, so a change of the wall clock cannot stretch or skip an
    // animation. The start times are compared with this value.
    return std::chrono::duration_cast<Seconds>(
               scheduler().clock().monotonicNow().time_since_epoch())
        .count();
}

void FloatingChecklistView::ensureTicking()
{
    // The ticker fires once for each schedule. The pending check lets many animations ask for a
    // frame in the same turn without booking more than one.
    if (m_removed || m_ticker.isPending())
        return;
    m_ticker = scheduler().schedule(Clock::seconds(Motion::frameSeconds), this, [this] { tick(); });
}

void FloatingChecklistView::tick()
{
    const double time = now();
    // Every animation of the panel runs on this one frame clock, which stops once all settled.
    const bool revealing = tickReveal();
    const bool progressing = tickProgress(time);
    const bool waving = tickWave(time);
    const bool pressing = tickFooter(time);
    update();
    // The four results are collected before this test. Calling the functions inside it would stop
    // at the first true one and leave the others' state standing still for that frame.
    if (revealing || progressing || waving || pressing)
        ensureTicking();
}

double FloatingChecklistView::controlsRevealTarget(const QUuid &itemID) const
{
    const bool shown = m_hoveredItemID == itemID ||
                       (m_hoveredMenuButton.kind == HoveredMenuButton::Kind::row &&
                        m_hoveredMenuButton.itemID == itemID) ||
                       m_progressEditorItemID == itemID || isEditingItemText(itemID);
    return shown ? 1 : 0;
}

void FloatingChecklistView::updateControlsReveal()
{
    // Called from painting, so a change of hover or editing is noticed at the next repaint. With
    // motion allowed it just starts the clock and leaves the values to tickReveal(); with reduced
    // motion it writes the target directly.
    const bool reduced = AccessibilitySettings::reduceMotion();
    for (const InlineChecklistItem &row : m_record.items) {
        const double target = controlsRevealTarget(row.id);
        if (std::abs(target - m_controlsReveal.value(row.id)) <= settledReveal)
            continue;
        if (!reduced) {
            ensureTicking();
            continue;
        }
        if (target > 0)
            m_controlsReveal.insert(row.id, target);
        else
            m_controlsReveal.remove(row.id);
        update();
    }
}

bool FloatingChecklistView::tickReveal()
{
    // Rows still fading out are found by their stored value, rows about to appear by their target.
    // The ids are copied into a set because the loop below inserts into the map and removes from
    // it.
    QSet<QUuid> rows(m_controlsReveal.keyBegin(), m_controlsReveal.keyEnd());
    for (const InlineChecklistItem &row : m_record.items)
        if (controlsRevealTarget(row.id) > 0)
            rows.insert(row.id);
    bool moving = false;
    for (const QUuid &id : rows) {
        const double target = controlsRevealTarget(id);
        const double next = Motion::revealStep(m_controlsReveal.value(id), target);
        if (next > settledReveal)
            m_controlsReveal.insert(id, next);
        else
            m_controlsReveal.remove(id);
        moving = moving || std::abs(next - target) > settledReveal;
    }
    return moving;
}

bool FloatingChecklistView::tickProgress(double time)
{
    m_checkboxPressFlashes.removeIf(
        [time](const auto &entry) { return time - entry.value() >= Motion::pressFlashSeconds; });
    m_stepperPressFlashes.removeIf([time](const auto &entry) {
        return time - entry.value().start >= Motion::pressFlashSeconds;
    });
    for (auto fill = m_progressFillAnimations.begin(); fill != m_progressFillAnimations.end();) {
        const double elapsed = time - fill->start;
        // The key is used before the erase, which makes the iterator invalid and returns the next
        // one.
        if (elapsed >= Motion::fillSeconds) {
            // The ring shows the item's own fraction again, whatever changes it next.
            m_progressAnimatedFraction.remove(fill.key());
            fill = m_progressFillAnimations.erase(fill);
            continue;
        }
        const InlineChecklistItem *row = item(fill.key());
        // The target is read again on each frame, so a fill follows a value changed while it runs.
        // An item that has gone away fills toward 0.
        const double target = row ? ChecklistPanelEdits::progressFraction(*row) : 0;
        m_progressAnimatedFraction.insert(fill.key(),
                                          Motion::fillFraction(fill->from, target, elapsed));
        ++fill;
    }
    m_ringMorph.removeIf(
        [time](const auto &entry) { return time - entry.value().start >= Motion::morphSeconds; });
    return !m_checkboxPressFlashes.isEmpty() || !m_stepperPressFlashes.isEmpty() ||
           !m_progressFillAnimations.isEmpty() || !m_ringMorph.isEmpty();
}

bool FloatingChecklistView::tickWave(double time)
{
    if (!m_completionAnim)
        return false;
    if (time - m_completionAnim->start >= Motion::waveSeconds) {
        m_completionAnim.reset();
        return false;
    }
    return true;
}

bool FloatingChecklistView::tickFooter(double time)
{
    if (!m_footerPressStart)
        return false;
    const double elapsed = time - *m_footerPressStart;
    if (elapsed >= Motion::footerPressSeconds) {
        m_footerPressStart.reset();
        m_footerPressOpacity = 0;
        return false;
    }
    m_footerPressOpacity = Motion::footerPressOpacity(elapsed);
    return true;
}

void FloatingChecklistView::startProgressFillAnimation(const QUuid &itemID, double from)
{
    if (AccessibilitySettings::reduceMotion()) {
        m_progressAnimatedFraction.remove(itemID);
        m_progressFillAnimations.remove(itemID);
        update();
        return;
    }
    m_progressFillAnimations.insert(itemID, {now(), from});
    // The old fraction is stored at once; otherwise a repaint before the first tick would already
    // show the new value and the ring would jump back.
    m_progressAnimatedFraction.insert(itemID, from);
    ensureTicking();
    update();
}

void FloatingChecklistView::updateCompletionWave(const QList<InlineChecklistItem> &before,
                                                 const QList<InlineChecklistItem> &after)
{
    if (!m_record.completionWaveEnabled || !isAllDone(after)) {
        stopCompletionWave();
        return;
    }
    // The wave starts just on the step from unfinished to finished. An edit that leaves a finished
    // list finished neither restarts a running wave nor stops it.
    if (!isAllDone(before))
        startCompletionWave();
}

void FloatingChecklistView::startCompletionWave()
{
    if (AccessibilitySettings::reduceMotion()) {
        stopCompletionWave();
        return;
    }
    // The row order is fixed at the start. A row added or unfolded during the wave is not in it,
    // and completionWaveScale() gives such a row 1.
    const QList<QUuid> rows = ChecklistPanelLayout::visibleItemIDs(m_record.items);
    m_completionAnim = CompletionAnimation{now(), rows, Motion::waveStagger(rows.size())};
    ensureTicking();
    update();
}

void FloatingChecklistView::stopCompletionWave()
{
    if (std::exchange(m_completionAnim, std::nullopt))
        update();
}

double FloatingChecklistView::completionWaveScale(const QUuid &itemID) const
{
    if (!m_completionAnim)
        return 1;
    const qsizetype row = m_completionAnim->rowOrder.indexOf(itemID);
    if (row < 0)
        return 1;
    return Motion::waveScale(now() - m_completionAnim->start, row, m_completionAnim->rowStagger);
}

void FloatingChecklistView::startRingMorphs(const QList<InlineChecklistItem> &before,
                                            const QList<InlineChecklistItem> &after)
{
    if (AccessibilitySettings::reduceMotion())
        return;
    QHash<QUuid, const InlineChecklistItem *> previous;
    for (const InlineChecklistItem &row : before)
        previous.insert(row.id, &row);
    bool started = false;
    for (const InlineChecklistItem &row : after) {
        const InlineChecklistItem *old = previous.value(row.id);
        if (!row.progressEnabled || !old)
            continue;
        // An item that had progress before morphs when its check changes. One that has just gained
        // progress morphs if it is now checked. Items missing from the earlier list are skipped
        // above, as they have no former look.
        const bool morphs = old->progressEnabled ? old->isChecked != row.isChecked : row.isChecked;
        if (!morphs)
            continue;
        m_ringMorph.insert(row.id, {now(), row.isChecked});
        started = true;
    }
    if (started)
        ensureTicking();
}

double FloatingChecklistView::stepperPressScale(const QUuid &itemID, bool isPlus) const
{
    const auto flash = m_stepperPressFlashes.constFind(itemID);
    // An item holds one flash for both its buttons: pressing plus soon after minus replaces the
    // entry, and minus is back at 1 at once.
    if (flash == m_stepperPressFlashes.cend() || flash->isPlus != isPlus)
        return 1;
    return Motion::stepperPressFactor(now() - flash->start);
}

void FloatingChecklistView::flashCheckboxPress(const QUuid &itemID)
{
    if (AccessibilitySettings::reduceMotion())
        return;
    m_checkboxPressFlashes.insert(itemID, now());
    ensureTicking();
    update();
}

void FloatingChecklistView::flashStepperPress(const QUuid &itemID, bool isPlus)
{
    if (AccessibilitySettings::reduceMotion())
        return;
    m_stepperPressFlashes.insert(itemID, {now(), isPlus});
    ensureTicking();
    update();
}

void FloatingChecklistView::flashFooterPress()
{
    // An earlier timer is cancelled first, or it would clear the shade of this new press too soon.
    m_reducedFooterPressEnd.cancel();
    m_footerPressOpacity = 1;
    if (AccessibilitySettings::reduceMotion()) {
        // Without motion the shade stays at full strength until the timer ends it. The start time
        // is cleared so that a tick already booked does not fade it.
        m_footerPressStart.reset();
        update();
        m_reducedFooterPressEnd =
            scheduler().schedule(Clock::seconds(Motion::reducedFooterPressSeconds), this, [this] {
                m_footerPressOpacity = 0;
                update();
            });
        return;
    }
    m_footerPressStart = now();
    update();
    ensureTicking();
}

void FloatingChecklistView::stopAnimations()
{
    // The clock goes first, then all the state it would advance. No repaint is asked for here.
    m_ticker.cancel();
    m_reducedFooterPressEnd.cancel();
    m_completionAnim.reset();
    m_checkboxPressFlashes.clear();
    m_stepperPressFlashes.clear();
    m_progressFillAnimations.clear();
    m_progressAnimatedFraction.clear();
    m_ringMorph.clear();
    m_controlsReveal.clear();
    m_footerPressStart.reset();
    m_footerPressOpacity = 0;
}
