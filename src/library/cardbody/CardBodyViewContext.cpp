/*
 * Links the nodes of one body to its view: requests to repaint, relay out, rebuild or open a link
 * go out through optional hooks, while the states of minis, texts and capsules stay here in tables
 * that outlast the nodes. A state is made when first asked for, and the keep methods trim the
 * tables to what a new plan still holds. A departing mini's state moves to a letting-go list, and
 * posted work takes it off again and runs its report. takeAll empties both the mini table and that
 * list.
 */
#include "library/cardbody/CardBodyViewContext.h"

#include "library/cardbody/CardNode.h"
#include "library/cardbody/CardTextLinkState.h"
#include "library/cardbody/InlineCapsuleState.h"
#include "library/cardbody/KeptState.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniHold.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QWidget>
#include <algorithm>

CardBodyViewContext::CardBodyViewContext(Scheduler &scheduler, PointerButtons &buttons,
                                         QWidget &view, Hooks hooks)
    : m_scheduler(scheduler), m_buttons(buttons), m_view(view), m_hooks(std::move(hooks))
{}

CardBodyViewContext::~CardBodyViewContext() = default;

QObject *CardBodyViewContext::owner()
{
    return &m_view;
}

void CardBodyViewContext::requestRepaint()
{
    if (m_hooks.repaint)
        m_hooks.repaint();
}

void CardBodyViewContext::requestRelayout()
{
    m_keptMinis.relaidOut();
    if (m_hooks.relayout)
        m_hooks.relayout();
}

void CardBodyViewContext::requestRebuild()
{
    // Done before the hook, so a rebuild that runs inside it asks a keeper that has already been
    // told to forget.
    m_keptMinis.forgetAll();
    if (m_hooks.rebuild)
        m_hooks.rebuild();
}

void CardBodyViewContext::post(std::function<void()> work)
{
    m_scheduler.post(&m_view, std::move(work));
}

void CardBodyViewContext::openLink(const QUrl &url)
{
    if (m_hooks.openLink)
        m_hooks.openLink(url);
}

MiniViewState &CardBodyViewContext::miniState(const QUuid &objectID)
{
    return keptState(m_minis, objectID);
}

CardMiniNodes CardBodyViewContext::miniNodes(const CardMiniRequest &request)
{
    return m_keptMinis.nodes(request, *this);
}

// Grows the table on demand: with two entries, asking for position 4 makes it five long. The
// position must not be negative. The returned reference survives later growth, because each state
// has its own heap allocation; it ends when keepTextStates resets or drops that position.
CardTextLinkState &CardBodyViewContext::textLinkState(qsizetype segmentPosition)
{
    if (segmentPosition >= qsizetype(m_texts.size()))
        m_texts.resize(segmentPosition + 1);
    TextState &text = m_texts[segmentPosition];
    if (!text.state)
        text.state = std::make_unique<CardTextLinkState>();
    return *text.state;
}

InlineCapsuleState &CardBodyViewContext::capsuleState(const QUuid &capsuleID)
{
    return keptState(m_capsules, capsuleID);
}

void CardBodyViewContext::keepTextStates(const QList<CardBodySegment> &segments)
{
    m_texts.resize(segments.size());
    for (qsizetype position = 0; position < segments.size(); ++position) {
        // A new entry holds case -1, so its first pass here counts as a change, and a state made
        // by textLinkState before that pass is reset. Later, a position going from case 0 to 1
        // loses its state, while one that stays at 1 keeps it.
        TextState &text = m_texts[position];
        const auto segmentCase = qsizetype(segments.at(position).value.index());
        if (text.segmentCase != segmentCase)
            text.state.reset();
        text.segmentCase = segmentCase;
    }
}

void CardBodyViewContext::keepMinis(const QSet<QUuid> &present)
{
    // This set need not match the previews last held, so the other overload's shortcut is switched
    // off; that overload records the count again after this returns.
    m_keptStates = -1;
    QList<std::shared_ptr<MiniViewState>> departed;
    for (auto state = m_minis.begin(); state != m_minis.end();) {
        if (present.contains(state.key())) {
            ++state;
            continue;
        }
        departed.append(std::move(state.value()));
        state = m_minis.erase(state);
    }
    letGo(std::move(departed));
    for (const QUuid &objectID : present)
        miniState(objectID);
}

void CardBodyViewContext::keepMinis(const QList<StructuredCardPreview> &previews)
{
    // The count catches states made or removed since the last pass. It is the table's size, not
    // the list's: three previews of two distinct objects leave 2, and a state made later for
    // another object gives 3, so the full pass runs again.
    if (m_keptFor.holds(previews) && m_minis.size() == m_keptStates)
        return;
    QSet<QUuid> present;
    present.reserve(previews.size());
    for (const StructuredCardPreview &preview : previews)
        present.insert(preview.objectID);
    keepMinis(present);
    m_keptFor.hold(previews);
    m_keptStates = m_minis.size();
}

void CardBodyViewContext::keepCapsules(const QSet<QUuid> &present)
{
    m_capsules.removeIf([&present](const auto &state) { return !present.contains(state.key()); });
}

void CardBodyViewContext::keepControls(const QSet<QUuid> &shown)
{
    const auto isShown = [&shown](const QUuid &objectID, const FanObjectControl &control) {
        return shown.contains(MiniControls::controlIdentity(objectID, control));
    };
    m_keptMinis.forgetAll();
    for (auto state = m_minis.cbegin(); state != m_minis.cend(); ++state) {
        MiniViewState &mini = **state;
        const QUuid &objectID = state.key();
        if (mini.heldControl && !isShown(objectID, *mini.heldControl) && mini.hold)
            mini.hold->end();
        if (mini.hoveredControl && !isShown(objectID, *mini.hoveredControl))
            mini.hoveredControl.reset();
        mini.controlHoverAmounts.removeIf(
            [&](const auto &amount) { return !isShown(objectID, amount.key()); });
    }
}

bool CardBodyViewContext::minisHaveControlsInUse() const
{
    return std::ranges::any_of(m_minis, [](const std::shared_ptr<MiniViewState> &mini) {
        return mini->hoveredControl || mini->heldControl || !mini->controlHoverAmounts.isEmpty();
    });
}

void CardBodyViewContext::letAllGo()
{
    m_keptMinis.forgetAll();
    // The values are copies of the shared pointers, so the table keeps each state while the posted
    // work holds it too.
    letGo(m_minis.values());
    for (const std::shared_ptr<InlineCapsuleState> &state : std::as_const(m_capsules)) {
        if (state->repeater)
            state->repeater->cancel();
    }
}

void CardBodyViewContext::endPresses()
{
    m_keptMinis.forgetAll();
    for (const std::shared_ptr<InlineCapsuleState> &state : std::as_const(m_capsules))
        state->endPress(*this);
    for (const std::shared_ptr<MiniViewState> &state : std::as_const(m_minis)) {
        if (state->hold)
            state->hold->end();
    }
}

QList<std::shared_ptr<MiniViewState>> CardBodyViewContext::takeAll()
{
    QList<std::shared_ptr<MiniViewState>> states = std::exchange(m_lettingGo, {});
    for (std::shared_ptr<MiniViewState> &state : m_minis) {
        if (!states.contains(state)) // a hidden body's minis may be letting go already
            states.append(std::move(state));
    }
    m_minis.clear();
    m_keptStates = -1;
    return states;
}

void CardBodyViewContext::letGo(QList<std::shared_ptr<MiniViewState>> states)
{
    if (states.isEmpty())
        return;
    // Listed until the posted work runs, so takeAll can still reach states that have left the
    // table. A state let go twice is listed twice, and each piece of work removes one entry.
    m_lettingGo.append(states);
    post([this, states = std::move(states)] {
        // Reports are gathered first, so each state is off the list before any report runs and no
        // member is touched afterwards.
        QList<std::function<void()>> reports;
        for (const std::shared_ptr<MiniViewState> &state : states) {
            m_lettingGo.removeOne(state);
            if (std::function<void()> report = MiniNodes::disappeared(*state))
                reports.append(std::move(report));
        }
        // Last, from copies: a report may rebuild the body or destroy it, this context included.
        for (const std::function<void()> &report : std::as_const(reports))
            report();
    });
}

MiniThumbnails &CardBodyViewContext::thumbnails()
{
    return FullPictureThumbnailCache::shared();
}
