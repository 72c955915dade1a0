#include "windows/services/StackServices.h"

#include "model/previews/fan/FanNoteOrder.h"
#include "windows/services/SavedLayoutListing.h"
#include "windows/services/SpringServices.h"
#include "windows/services/SpringTourAnchor.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackTitleStripPress.h"

std::optional<StackMemberPlacement> StackServices::stackPlacement(const QUuid & /*noteID*/) const
{
    return std::nullopt;
}

SpringServices &StackServices::spring()
{
    static SpringServices noBubbles;
    return noBubbles;
}

std::optional<SpringTourAnchor>
SpringServices::springTourAnchor(const Point & /*near*/,
                                 const std::optional<Rect> & /*rememberedHint*/) const
{
    return std::nullopt;
}

QList<SavedLayoutListing> StackServices::savedLayouts() const
{
    return {};
}

QList<FanNoteOrder::StackMembers> StackServices::liveStackMembers() const
{
    return {};
}

StackTitleStripPress StackServices::pressTitleStrip(const QUuid & /*noteID*/)
{
    return StackTitleStripPress::Window;
}
