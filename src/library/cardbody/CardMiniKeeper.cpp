#include "library/cardbody/CardMiniKeeper.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardNode.h"
#include "library/minis/MiniThumbnailPicture.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"

#include <optional>

namespace {

using Kind = StructuredCardPreview::Kind;

// A mini's nodes as the keeper hands them to a plan: laid out again only at another width or
// once the minis asked for it.
class KeptMiniNode final : public CardNode
{
public:
    KeptMiniNode(std::unique_ptr<CardNode> mini, const quint64 &relayouts)
        : m_relayouts(relayouts)
    {
        addChild(std::move(mini));
    }

    QSizeF layout(double offeredWidth) override
    {
        if (!m_laidOut || m_laidOut->width != offeredWidth || m_laidOut->relayouts != m_relayouts) {
            CardNode &mini = *children().front();
            const QSizeF size = mini.layout(offeredWidth);
            mini.frame = QRectF(QPointF(), size);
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

bool keepable(const StructuredCardMiniView &mini)
{
    switch (mini.preview.kind) {
    case Kind::countdown:
    case Kind::focusTimer:
        return false;
    case Kind::video:
        return !mini.fanNoteID || !mini.fanVideoPlayback;
    default:
        return true;
    }
}

// `mini` with its callbacks going to those of `latest`, which a kept mini's card replaces. Each
// is copied before the call: a report may rebuild the card.
StructuredCardMiniView routedTo(const StructuredCardMiniView &mini,
                                const std::shared_ptr<const StructuredCardMiniView> &latest)
{
    StructuredCardMiniView routed = mini;
    if (mini.onActivate) {
        routed.onActivate = [latest] {
            if (const auto activate = latest->onActivate)
                activate();
        };
    }
    if (mini.onChecklistItemToggle) {
        routed.onChecklistItemToggle = [latest](const QUuid &objectID, const QUuid &itemID) {
            if (const auto toggle = latest->onChecklistItemToggle)
                toggle(objectID, itemID);
        };
    }
    if (mini.onObjectControlTap) {
        routed.onObjectControlTap = [latest](const QUuid &objectID,
                                             const FanObjectControl &control) {
            if (const auto tap = latest->onObjectControlTap)
                tap(objectID, control);
        };
    }
    if (mini.interceptsObjectEdit) {
        routed.interceptsObjectEdit = [latest] {
            const auto intercepts = latest->interceptsObjectEdit;
            return intercepts && intercepts();
        };
    }
    if (mini.onInteractiveHover) {
        routed.onInteractiveHover = [latest](const QUuid &identity, bool inside) {
            if (const auto hover = latest->onInteractiveHover)
                hover(identity, inside);
        };
    }
    return routed;
}

} // namespace

struct CardMiniKeeper::Kept
{
    std::shared_ptr<StructuredCardMiniView> latest;
    KeptMiniNode *node = nullptr;
    quint64 plan = 0;
    quint64 epoch = 0;
};

CardMiniKeeper::CardMiniKeeper() = default;

CardMiniKeeper::~CardMiniKeeper() = default;

void CardMiniKeeper::planStarts(bool darkAppearance, bool reduceMotion)
{
    if (std::exchange(m_darkAppearance, darkAppearance) != darkAppearance ||
        std::exchange(m_reduceMotion, reduceMotion) != reduceMotion)
        forgetAll();
    ++m_plan;
}

void CardMiniKeeper::planEnded()
{
    // The nodes of the others went with the last plan's.
    m_kept.removeIf([this](const auto &kept) { return kept.value().plan != m_plan; });
}

void CardMiniKeeper::forgetAll()
{
    ++m_epoch;
}

std::unique_ptr<CardNode> CardMiniKeeper::node(const StructuredCardMiniView &mini,
                                               CardBodyContext &context)
{
    if (!keepable(mini))
        return MiniNodes::make(mini, context);
    const QUuid &objectID = mini.preview.objectID;
    MiniViewState &state = context.miniState(objectID);
    const auto found = m_kept.find(objectID);
    if (found != m_kept.end()) {
        Kept &kept = *found;
        // One built in this plan already is shown twice.
        CardNode *parent = kept.plan + 1 == m_plan ? kept.node->parent : nullptr;
        if (parent && kept.epoch == m_epoch && state.atRest() &&
            kept.latest->showsTheSameAs(mini)) {
            kept.plan = m_plan;
            StructuredCardMiniView &latest = *kept.latest;
            latest.onActivate = mini.onActivate;
            latest.onChecklistItemToggle = mini.onChecklistItemToggle;
            latest.onObjectControlTap = mini.onObjectControlTap;
            latest.interceptsObjectEdit = mini.interceptsObjectEdit;
            latest.onInteractiveHover = mini.onInteractiveHover;
            // A picture decoded for another card meanwhile shows, as it would once built again.
            const std::optional<FullPictureThumbnailSource> &source = mini.preview.thumbnailSource;
            if (source && state.thumbnailKey == source->key)
                (void)MiniThumbnailPicture::of(mini, context);
            return parent->takeChild(*kept.node);
        }
    }
    const quint64 epoch = m_epoch;
    auto latest = std::make_shared<StructuredCardMiniView>(mini);
    auto node = std::make_unique<KeptMiniNode>(MiniNodes::make(routedTo(mini, latest), context),
                                               m_relayouts);
    // Nodes built while the mini is hovered, held or edited show a moment of it.
    if (state.atRest())
        m_kept.insert(objectID, Kept{std::move(latest), node.get(), m_plan, epoch});
    else
        m_kept.remove(objectID);
    return node;
}
