#pragma once

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardTextLayouts.h"

#include <QtCore/QHash>
#include <memory>

// A context of no body on screen: for measuring at another width without touching the shown
// body's state, and for letting a destroyed body's minis go. Repaints, rebuilds and links go
// nowhere, no field edits in place, and work tied to its owner dies with it.
class DetachedCardBodyContext final : public CardBodyContext
{
public:
    // With `minisFrom`, the minis read that context's state (a measure sees what is shown).
    DetachedCardBodyContext(Scheduler &scheduler, PointerButtons &buttons,
                            CardBodyContext *minisFrom = nullptr);
    ~DetachedCardBodyContext() override;

    Scheduler &scheduler() override { return m_scheduler; }
    PointerButtons &pointerButtons() override { return m_buttons; }
    QObject *owner() override { return m_owner.get(); }
    void requestRepaint() override {}
    void requestRelayout() override {}
    void requestRebuild() override {}
    void post(std::function<void()> work) override;
    void openLink(const QUrl &) override {}
    MiniViewState &miniState(const QUuid &objectID) override;
    CardTextLinkState &textLinkState(qsizetype segmentPosition) override;
    InlineCapsuleState &capsuleState(const QUuid &capsuleID) override;
    CardTextLayouts &textLayouts() override { return m_textLayouts; }
    MiniThumbnails &thumbnails() override;
    CardInlineEditor *inlineEditor() override { return nullptr; }

private:
    Scheduler &m_scheduler;
    PointerButtons &m_buttons;
    std::unique_ptr<QObject> m_owner;
    CardBodyContext *m_minisFrom;
    QHash<QUuid, std::shared_ptr<MiniViewState>> m_minis;
    QHash<qsizetype, std::shared_ptr<CardTextLinkState>> m_texts;
    QHash<QUuid, std::shared_ptr<InlineCapsuleState>> m_capsules;
    CardTextLayouts m_textLayouts;
};
