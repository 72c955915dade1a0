#include "library/cardbody/CardMiniKeeper.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardMiniRequest.h"
#include "library/cardbody/CardNode.h"
#include "library/cardbody/MiniThumbnails.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"

#include <optional>

namespace {

using Kind = StructuredCardPreview::Kind;

// A mini's nodes, with those around them, as the keeper hands them to a plan: laid out again
// only at another width or once the minis asked for it.
class KeptMiniNode final : public CardNode
{
public:
    KeptMiniNode(std::unique_ptr<CardNode> nodes, const quint64 &relayouts)
        : m_relayouts(relayouts)
    {
        addChild(std::move(nodes));
    }

    QSizeF layout(double offeredWidth) override
    {
        if (!m_laidOut || m_laidOut->width != offeredWidth || m_laidOut->relayouts != m_relayouts) {
            CardNode &nodes = *children().front();
            const QSizeF size = nodes.layout(offeredWidth);
            nodes.frame = QRectF(QPointF(), size);
            m_laidOut = LaidOut{offeredWidth, m_relayouts, size};
        }
        return m_laidOut->size;
    }

    // Measured apart from the layout, so that asking again places nothing anew.
    double narrowestWidth() override
    {
        if (!m_narrowest || m_narrowest->relayouts != m_relayouts) {
            const double width = children().front()->narrowestWidth();
            // Measuring placed the mini at that width.
            m_laidOut.reset();
            m_narrowest = Narrowest{m_relayouts, width};
        }
        return m_narrowest->width;
    }

private:
    struct LaidOut
    {
        double width = 0;
        quint64 relayouts = 0;
        QSizeF size;
    };
    struct Narrowest
    {
        quint64 relayouts = 0;
        double width = 0;
    };

    const quint64 &m_relayouts;
    std::optional<LaidOut> m_laidOut;
    std::optional<Narrowest> m_narrowest;
};

bool keepable(const CardMiniRequest &request)
{
    switch (request.preview.kind) {
    case Kind::countdown:
    case Kind::focusTimer:
        return false;
    case Kind::video:
        return !request.fields->fanNoteID || !request.fields->fanVideoPlayback;
    default:
        return true;
    }
}

} // namespace

struct CardMiniKeeper::LatestFields
{
    std::shared_ptr<const StructuredCardMiniView> fields;
};

// Each report holds the fields it calls: a report may rebuild the card.
StructuredCardMiniView
CardMiniKeeper::routedTo(StructuredCardMiniView mini,
                         const std::shared_ptr<const LatestFields> &latest)
{
    if (mini.onActivate) {
        mini.onActivate = [latest] {
            const std::shared_ptr<const StructuredCardMiniView> fields = latest->fields;
            if (fields->onActivate)
                fields->onActivate();
        };
    }
    if (mini.onChecklistItemToggle) {
        mini.onChecklistItemToggle = [latest](const QUuid &objectID, const QUuid &itemID) {
            const std::shared_ptr<const StructuredCardMiniView> fields = latest->fields;
            if (fields->onChecklistItemToggle)
                fields->onChecklistItemToggle(objectID, itemID);
        };
    }
    if (mini.onObjectControlTap) {
        mini.onObjectControlTap = [latest](const QUuid &objectID,
                                           const FanObjectControl &control) {
            const std::shared_ptr<const StructuredCardMiniView> fields = latest->fields;
            if (fields->onObjectControlTap)
                fields->onObjectControlTap(objectID, control);
        };
    }
    if (mini.interceptsObjectEdit) {
        mini.interceptsObjectEdit = [latest] {
            const std::shared_ptr<const StructuredCardMiniView> fields = latest->fields;
            return fields->interceptsObjectEdit && fields->interceptsObjectEdit();
        };
    }
    if (mini.onInteractiveHover) {
        mini.onInteractiveHover = [latest](const QUuid &identity, bool inside) {
            const std::shared_ptr<const StructuredCardMiniView> fields = latest->fields;
            if (fields->onInteractiveHover)
                fields->onInteractiveHover(identity, inside);
        };
    }
    return mini;
}

struct CardMiniKeeper::Kept
{
    // What every plan reads first.
    CardNode *node = nullptr;
    quint64 plan = 0;
    quint64 epoch = 0;
    // The mini's state in the context, which keeps it while the object stays in the body.
    MiniViewState *state = nullptr;
    // The preview in the last plan's list it was built or kept for.
    const StructuredCardPreview *from = nullptr;
    std::shared_ptr<LatestFields> latest;
    // The mini's node with those its segment put around it, at the body width they were built
    // for; none without them.
    CardNode *surrounded = nullptr;
    double surroundedAt = 0;
    // Whether the preview has a picture to show.
    bool showsPicture = false;
    // The preview the nodes were built from, apart: it is large and read only once the list of
    // previews changed.
    std::shared_ptr<const StructuredCardPreview> preview;
};

CardMiniKeeper::CardMiniKeeper() = default;

CardMiniKeeper::~CardMiniKeeper() = default;

void CardMiniKeeper::planStarts(bool darkAppearance, bool reduceMotion,
                                const QList<StructuredCardPreview> &previews)
{
    // Shared data is never written: the same list is the same previews, at the same places.
    m_samePreviews = m_previews.holds(previews);
    m_previews.hold(previews);
    if (std::exchange(m_darkAppearance, darkAppearance) != darkAppearance ||
        std::exchange(m_reduceMotion, reduceMotion) != reduceMotion)
        forgetAll();
    ++m_plan;
}

void CardMiniKeeper::planEnded()
{
    // The nodes of the others went with the last plan's.
    m_kept.removeIf([this](const auto &kept) { return kept.value().plan != m_plan; });
    m_compared = {};
}

void CardMiniKeeper::forgetAll()
{
    ++m_epoch;
}

CardMiniNodes CardMiniKeeper::nodes(const CardMiniRequest &request, CardBodyContext &context)
{
    if (!keepable(request))
        return context.CardBodyContext::miniNodes(request);
    const StructuredCardPreview &preview = request.preview;
    const QUuid &objectID = preview.objectID;
    const auto found = m_kept.find(objectID);
    if (found != m_kept.end()) {
        Kept &kept = *found;
        // The last plan's nodes are far apart in memory: fetched while the rest is checked.
        __builtin_prefetch(kept.surrounded ? kept.surrounded : kept.node);
        MiniViewState &state = *kept.state;
        // The nodes the segment put around the mini come with it when they were built at this
        // width; else the mini alone. One built in this plan already is shown twice.
        const bool wholeSegment = request.surround && kept.surrounded &&
                                  kept.surroundedAt == request.bodyWidth;
        CardNode *taken = wholeSegment ? kept.surrounded : kept.node;
        CardNode *holder = kept.plan + 1 == m_plan ? taken->parent : nullptr;
        const bool samePreview = m_samePreviews && kept.from == &preview;
        if (holder && kept.epoch == m_epoch && state.atRest() &&
            (samePreview || *kept.preview == preview) &&
            cardAddsTheSame(kept.latest->fields, request.fields)) {
            kept.plan = m_plan;
            kept.from = &preview;
            kept.latest->fields = request.fields;
            // A picture decoded for another card meanwhile shows, as it would once built again.
            if (kept.showsPicture) {
                const FullPictureThumbnailSource &source = *preview.thumbnailSource;
                if (state.thumbnailKey == source.key) {
                    if (std::optional<QImage> cached = context.thumbnails().cachedImage(source))
                        state.thumbnail = std::move(*cached);
                }
            }
            std::unique_ptr<CardNode> nodes = holder->takeChild(*taken);
            if (wholeSegment)
                return {std::move(nodes), kept.node};
            return {surrounded(kept, std::move(nodes), request), kept.node};
        }
    }
    MiniViewState &state = context.miniState(objectID);
    const quint64 epoch = m_epoch;
    auto latest = std::make_shared<LatestFields>(LatestFields{request.fields});
    StructuredCardMiniView mini = *request.fields;
    mini.preview = preview;
    auto node = std::make_unique<KeptMiniNode>(
        MiniNodes::make(routedTo(std::move(mini), latest), context), m_relayouts);
    KeptMiniNode *own = node.get();
    // Nodes built while the mini is hovered, held or edited show a moment of it.
    if (!state.atRest()) {
        m_kept.remove(objectID);
        return {request.surround ? request.surround(std::move(node)) : std::move(node), own};
    }
    Kept &kept = *m_kept.insert(
        objectID, Kept{own, m_plan, epoch, &state, &preview, std::move(latest), nullptr, 0,
                       preview.thumbnailSource.has_value(),
                       std::make_shared<const StructuredCardPreview>(preview)});
    return {surrounded(kept, std::move(node), request), own};
}

bool CardMiniKeeper::cardAddsTheSame(const std::shared_ptr<const StructuredCardMiniView> &kept,
                                     const std::shared_ptr<const StructuredCardMiniView> &fields)
{
    if (kept == fields)
        return true;
    // The minis of one plan share their fields: compared once for all of them.
    if (kept != m_compared.kept || fields != m_compared.fields)
        m_compared = {kept, fields, kept->cardAddsTheSameAs(*fields)};
    return m_compared.same;
}

std::unique_ptr<CardNode> CardMiniKeeper::surrounded(Kept &kept, std::unique_ptr<CardNode> node,
                                                     const CardMiniRequest &request)
{
    kept.surrounded = nullptr;
    if (!request.surround)
        return node;
    auto surrounded = std::make_unique<KeptMiniNode>(request.surround(std::move(node)), m_relayouts);
    kept.surrounded = surrounded.get();
    kept.surroundedAt = request.bodyWidth;
    return surrounded;
}
