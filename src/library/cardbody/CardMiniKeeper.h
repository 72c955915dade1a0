#pragma once

#include "library/cardbody/HeldPreviews.h"
#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <memory>

class CardBodyContext;
class CardNode;
struct CardMiniNodes;
struct CardMiniRequest;
struct StructuredCardMiniView;

// Keeps each mini's nodes, with those its segment puts around them, laid out, from one plan of a
// body to the next while nothing they show has changed: the same fields from the card, the same
// body width around them, its state at rest, and no rebuild asked for and no pointer on the body
// since they were built. A card built again at the width it has then builds and lays out only
// its text and layout nodes. Kept nodes report through the callbacks of the card's latest fields.
// Minis that read the clock as they are built (countdowns, focus timers) and videos that can play
// in the fan are always built afresh.
class CardMiniKeeper
{
public:
    CardMiniKeeper();
    ~CardMiniKeeper();
    CardMiniKeeper(const CardMiniKeeper &) = delete;
    CardMiniKeeper &operator=(const CardMiniKeeper &) = delete;

    // Before a plan's nodes are built, with the looks every mini reads and the previews the plan
    // points at: the last plan's minis are the ones kept from.
    void planStarts(bool darkAppearance, bool reduceMotion,
                    const QList<StructuredCardPreview> &previews);
    // Once the last plan's nodes are gone, with those of its minis that were not kept.
    void planEnded();
    // The mini's nodes from the last plan when they show the same, else built afresh.
    CardMiniNodes nodes(const CardMiniRequest &request, CardBodyContext &context);
    // The minis show something their nodes were not built with: none built so far is kept.
    void forgetAll();
    // The minis' sizes changed: kept nodes are laid out again.
    void relaidOut() { ++m_relayouts; }

private:
    struct Kept;
    // The fields of the card's latest plan, which a kept mini's callbacks report through.
    struct LatestFields;

    // `mini` with its callbacks going to those of `latest`.
    static StructuredCardMiniView routedTo(StructuredCardMiniView mini,
                                           const std::shared_ptr<const LatestFields> &latest);
    struct Compared
    {
        std::shared_ptr<const StructuredCardMiniView> kept;
        std::shared_ptr<const StructuredCardMiniView> fields;
        bool same = false;
    };

    // `node` inside what the request puts around it, kept with it.
    std::unique_ptr<CardNode> surrounded(Kept &kept, std::unique_ptr<CardNode> node,
                                         const CardMiniRequest &request);
    // Whether the card's fields add to a mini what `kept` added.
    bool cardAddsTheSame(const std::shared_ptr<const StructuredCardMiniView> &kept,
                         const std::shared_ptr<const StructuredCardMiniView> &fields);

    // By object, each with the plan that last built or kept it.
    QHash<QUuid, Kept> m_kept;
    // The last plan's previews.
    HeldPreviews m_previews;
    bool m_samePreviews = false;
    // The last fields compared, held so that they stay the ones their pointers name.
    Compared m_compared;
    quint64 m_plan = 0;
    quint64 m_epoch = 0;
    quint64 m_relayouts = 0;
    bool m_darkAppearance = false;
    bool m_reduceMotion = false;
};
