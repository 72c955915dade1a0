/*
 * Runs short fades over results in the note, each driven by its own chain of scheduled frames.
 * startFade puts up the first look and schedules a tick; a tick works out the opacity from the
 * elapsed time, shows it and schedules the next, until finish takes the fade out. The two kinds
 * are drawn in different places: text colour goes through the note layout as a foreground keyed by
 * the fade's id, while highlights are painted by a layer callback that reads the running fades.
 */
#include "editor/smartcalc/SmartCalcResultAnimator.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/layout/TextLayers.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

class SmartCalcResultAnimator::Fade
{
public:
    SmartCalcResultAnimationTarget target;
    bool background = false; // a pulse's highlight, else the text colour
    double startOpacity = 0;
    double endOpacity = 0;
    double duration = 0;
    double startedAt = 0;
    double opacity = 0;
    ScheduledWork frame;

    QColor colorNow() const
    {
        // The opacity scales the target's own alpha: 0.4 over an alpha of 0.5 gives 0.2.
        QColor color = target.color;
        color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0) * target.color.alphaF()));
        return color;
    }
};

namespace {

// The bounds are tested before the text is read, as an edit may have shortened the note since the
// target was made.
bool stillReads(const MirvoTextView &view, const SmartCalcResultAnimationTarget &target)
{
    const TextRange &range = target.range;
    return range.location >= 0 && range.length > 0 && range.end() <= view.textLength() &&
           view.string(range) == target.expectedText;
}

} // namespace

SmartCalcResultAnimator::SmartCalcResultAnimator(MirvoTextView &view) : m_view(&view)
{
    // The callback holds this, so the destructor has to take it out of the view again.
    view.textLayers().setLayerPainter(
        TextLayer::SmartCalcResultHighlights,
        [this](QPainter &painter, const QRect &dirty) { paintHighlights(painter, dirty); });
}

SmartCalcResultAnimator::~SmartCalcResultAnimator()
{
    cancelAll();
    if (m_view)
        m_view->textLayers().setLayerPainter(TextLayer::SmartCalcResultHighlights, {});
}

double SmartCalcResultAnimator::uptime() const
{
    return m_view ? m_view->systemUptime() : 0;
}

void SmartCalcResultAnimator::animateAcceptedResult(const SmartCalcResultAnimationTarget &target)
{
    if (AccessibilitySettings::reduceMotion() || !m_view)
        return;
    auto fade = std::make_unique<Fade>();
    fade->target = target;
    fade->startOpacity = flashStartOpacity;
    fade->endOpacity = 1;
    fade->duration = flashDuration;
    startFade(std::move(fade), false);
}

void SmartCalcResultAnimator::animateRecalculatedResults(
    QList<SmartCalcResultAnimationTarget> targets)
{
    // Old pulses go before the early return below, which is how an empty list or Reduce Motion
    // still cancels them. Fades of accepted results keep running.
    for (auto &[id, work] : m_pendingPulses)
        work.cancel();
    m_pendingPulses.clear();
    // finish erases from m_pulseIDs, so the loop walks a set moved out of it.
    for (const quint64 id : std::exchange(m_pulseIDs, {}))
        finish(id, true);
    if (targets.isEmpty() || AccessibilitySettings::reduceMotion() || !m_view)
        return;
    // Sorting comes before the cut to pulseLimit, so the pulses kept are the topmost ones.
    std::stable_sort(targets.begin(), targets.end(), [](const auto &a, const auto &b) {
        return a.range.location < b.range.location;
    });
    targets = targets.mid(0, pulseLimit);
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const quint64 workID = m_nextID++;
        // Target i waits 0.3 * i seconds: the first has no delay and the twelfth starts at 3.3 s.
        // As a pulse lasts 0.9 s, neighbours overlap.
        m_pendingPulses[workID] = m_view->scheduler().schedule(
            Clock::seconds(pulseStagger * double(i)), this, [this, workID, target = targets[i]] {
                // The entry goes first, so a pulse no longer counts as pending even when startFade
                // then refuses it.
                m_pendingPulses.erase(workID);
                if (!m_view)
                    return;
                auto fade = std::make_unique<Fade>();
                fade->target = target;
                fade->background = true;
                fade->startOpacity = pulseStartOpacity;
                fade->endOpacity = 0;
                fade->duration = pulseDuration;
                startFade(std::move(fade), true);
            });
    }
}

void SmartCalcResultAnimator::startFade(std::unique_ptr<Fade> fade, bool pulse)
{
    // A range that no longer reads as expected never starts.
    if (!m_view || !stillReads(*m_view, fade->target))
        return;
    // Fades and waiting pulses draw ids from one counter, so a later removal by id cannot hit a
    // newer fade.
    const quint64 id = m_nextID++;
    fade->startedAt = uptime();
    fade->opacity = fade->startOpacity;
    // The reference stays valid after the move, since only the pointer to the Fade changes hands.
    Fade &started = *fade;
    m_fades[id] = std::move(fade);
    if (pulse)
        m_pulseIDs.insert(id);
    if (started.background) {
        m_view->viewport()->update();
    } else {
        m_view->noteLayout()->setDisplayForeground(id, started.target.range.location,
                                                  started.target.range.length, started.colorNow());
    }
    started.frame = m_view->scheduler().schedule(Clock::seconds(frameInterval), this,
                                                 [this, id] { tick(id); });
}

void SmartCalcResultAnimator::tick(quint64 id)
{
    const auto found = m_fades.find(id);
    if (found == m_fades.end())
        return;
    Fade &fade = *found->second;
    if (!m_view || !stillReads(*m_view, fade.target)) {
        // finish destroys the Fade behind the reference, so the method must leave at once.
        finish(id, true);
        return;
    }
    // Progress comes from the clock and not from a count of frames, so a late frame jumps ahead
    // instead of drawing the fade out.
    double progress = (uptime() - fade.startedAt) / std::max(fade.duration, 0.001);
    // NaN would pass through the clamp and into the opacity.
    if (std::isnan(progress))
        progress = 0;
    progress = std::clamp(progress, 0.0, 1.0);
    // Cubic ease-out, quick at first: half way through, 0.875 of the change is done, which puts a
    // pulse at 0.0275 and an accepted result at 0.925.
    const double eased = 1 - std::pow(1 - progress, 3);
    fade.opacity = fade.startOpacity + (fade.endOpacity - fade.startOpacity) * eased;
    if (fade.background)
        m_view->viewport()->update();
    else
        m_view->noteLayout()->setDisplayForeground(id, fade.target.range.location,
                                                  fade.target.range.length, fade.colorNow());
    if (progress >= 1) {
        finish(id, true);
        return;
    }
    fade.frame = m_view->scheduler().schedule(Clock::seconds(frameInterval), this,
                                              [this, id] { tick(id); });
}

// An id no longer in m_fades is ignored. The fade leaves the map before the view is touched, so
// the repaint no longer finds its highlight.
void SmartCalcResultAnimator::finish(quint64 id, bool restore)
{
    const auto found = m_fades.find(id);
    if (found == m_fades.end())
        return;
    std::unique_ptr<Fade> fade = std::move(found->second);
    m_fades.erase(found);
    m_pulseIDs.erase(id);
    fade->frame.cancel();
    if (restore && m_view) {
        if (fade->background)
            m_view->viewport()->update();
        else
            m_view->noteLayout()->removeDisplayForeground(id);
    }
}

void SmartCalcResultAnimator::cancelAll()
{
    for (auto &[id, work] : m_pendingPulses)
        work.cancel();
    m_pendingPulses.clear();
    m_pulseIDs.clear();
    // finish erases the entry, so the loop takes the first one anew each time.
    while (!m_fades.empty())
        finish(m_fades.begin()->first, true);
}

void SmartCalcResultAnimator::cancelAllDeferred()
{
    for (auto &[id, work] : m_pendingPulses)
        work.cancel();
    m_pendingPulses.clear();
    m_pulseIDs.clear();
    if (m_fades.empty() || !m_view)
        return;
    // The shared pointer lets the callback below be copied, although the map of unique pointers
    // cannot be.
    auto taken = std::make_shared<std::map<quint64, std::unique_ptr<Fade>>>(std::move(m_fades));
    m_fades.clear();
    for (auto &[id, fade] : *taken)
        fade->frame.cancel();
    m_view->scheduler().post(this, [this, taken] {
        if (!m_view)
            return;
        // Highlights need only the repaint, having left m_fades already. Fades started in between
        // have other ids and stay.
        for (const auto &[id, fade] : *taken) {
            if (!fade->background)
                m_view->noteLayout()->removeDisplayForeground(id);
        }
        m_view->viewport()->update();
    });
}

QList<std::pair<TextRange, QColor>> SmartCalcResultAnimator::roundedHighlights() const
{
    QList<std::pair<TextRange, QColor>> highlights;
    for (const auto &[id, fade] : m_fades) {
        if (fade->background)
            highlights.append({fade->target.range, fade->colorNow()});
    }
    return highlights;
}

void SmartCalcResultAnimator::paintHighlights(QPainter &painter, const QRect &dirty) const
{
    if (!m_view)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const auto &[range, color] : roundedHighlights()) {
        painter.setBrush(color);
        for (const QRectF &line : m_view->textGeometry().trimmedLineRects(range)) {
            // The box is the line grown by 2 at the sides and 1 above and below. Its radius is
            // half its height up to 4: a box 6 high gets 3, one 20 high gets 4.
            const QRectF box = line.adjusted(-2, -1, 2, 1);
            if (box.width() <= 0 || box.height() <= 0 || !box.intersects(dirty))
                continue;
            const double radius = std::min(box.height() / 2, 4.0);
            painter.drawRoundedRect(box, radius, radius);
        }
    }
}
