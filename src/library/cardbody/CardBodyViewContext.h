#pragma once

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardMiniKeeper.h"
#include "library/cardbody/CardTextLayouts.h"
#include "model/previews/CardBodySegments.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <memory>
#include <vector>

class QWidget;

// The context of a body on screen: its clock and pointer, repaints and relayouts of the view,
// work tied to the view, and the state of its minis and texts across rebuilds, the minis' nodes
// among it. Minis that go let go on a later turn, never inside the call that made them go.
class CardBodyViewContext final : public CardBodyContext
{
public:
    struct Hooks
    {
        std::function<void()> repaint;
        std::function<void()> relayout;
        std::function<void()> rebuild;
        std::function<void(const QUrl &url)> openLink;
        CardInlineEditor *inlineEditor = nullptr;
    };

    CardBodyViewContext(Scheduler &scheduler, PointerButtons &buttons, QWidget &view, Hooks hooks);
    ~CardBodyViewContext() override;

    Scheduler &scheduler() override { return m_scheduler; }
    PointerButtons &pointerButtons() override { return m_buttons; }
    QObject *owner() override;
    void requestRepaint() override;
    void requestRelayout() override;
    void requestRebuild() override;
    void post(std::function<void()> work) override;
    void openLink(const QUrl &url) override;
    MiniViewState &miniState(const QUuid &objectID) override;
    CardTextLinkState &textLinkState(qsizetype segmentPosition) override;
    InlineCapsuleState &capsuleState(const QUuid &capsuleID) override;
    CardTextLayouts &textLayouts() override { return m_textLayouts; }
    MiniThumbnails &thumbnails() override;
    CardInlineEditor *inlineEditor() override { return m_hooks.inlineEditor; }
    CardMiniNodes miniNodes(const CardMiniRequest &request) override;

    // The minis' nodes kept across plans.
    CardMiniKeeper &keptMinis() { return m_keptMinis; }

    // Before the nodes of a new plan: a position whose segment changed case starts its link
    // state afresh, positions past the plan are dropped.
    void keepTextStates(const QList<CardBodySegment> &segments);
    // Every object in the body has its state; those of objects no longer in it are dropped, and
    // their minis let go later.
    void keepMinis(const QSet<QUuid> &present);
    // The same for the objects of `previews`; nothing to do for the list kept from last time.
    void keepMinis(const QList<StructuredCardPreview> &previews);
    // The capsules of reminders and tallies no longer in the body are dropped, their holds with
    // them.
    void keepCapsules(const QSet<QUuid> &present);
    // The minis' buttons the body now shows, by their press identities: a hovered or held
    // button no longer among them is let go of at once, its hold ended.
    void keepControls(const QSet<QUuid> &shown);
    // Some mini has a button hovered, held or fading: only then is there anything to keep.
    bool minisHaveControlsInUse() const;
    // Every mini lets go on a later turn and every capsule's hold ends (the body was hidden);
    // the states stay.
    void letAllGo();
    // A press whose node the rebuilt body lacks: every capsule and mini hold ends at once and
    // the buttons look released.
    void endPresses();
    // Every state left, those still letting go included, for a body that is going.
    QList<std::shared_ptr<MiniViewState>> takeAll();

private:
    void letGo(QList<std::shared_ptr<MiniViewState>> states);

    struct TextState
    {
        qsizetype segmentCase = -1;
        std::unique_ptr<CardTextLinkState> state;
    };

    Scheduler &m_scheduler;
    PointerButtons &m_buttons;
    QWidget &m_view;
    Hooks m_hooks;
    QHash<QUuid, std::shared_ptr<MiniViewState>> m_minis;
    // The previews last kept for and how many states that left: states are only ever made for
    // objects present, so while both hold the states are those of the previews.
    HeldPreviews m_keptFor;
    qsizetype m_keptStates = -1;
    QList<std::shared_ptr<MiniViewState>> m_lettingGo;
    std::vector<TextState> m_texts;
    QHash<QUuid, std::shared_ptr<InlineCapsuleState>> m_capsules;
    CardTextLayouts m_textLayouts;
    CardMiniKeeper m_keptMinis;
};
