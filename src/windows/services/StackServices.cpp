/*
 * Supplies the answers of a desktop without stacks that need complete types, which the headers
 * only declare. StackServices hands out four families, each a shared default object unless a
 * subclass overrides the accessor. The other bodies return an empty value or a fixed choice.
 */
#include "windows/services/StackServices.h"

#include "model/previews/fan/FanNoteOrder.h"
#include "windows/services/MemberWindowSettings.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/SavedLayoutListing.h"
#include "windows/services/SpringServices.h"
#include "windows/services/SpringTourAnchor.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackTitleStripPress.h"

std::optional<StackMemberPlacement> StackMembership::stackPlacement(const QUuid & /*noteID*/) const
{
    return std::nullopt;
}

QList<FanNoteOrder::StackMembers> StackMembership::liveStackMembers() const
{
    return {};
}

namespace {

// A family as a desktop without stacks answers it: its defaults, one instance for the program.
template<class Family> Family &withoutStacks()
{
    // Built on the first call for each Family and kept until the program ends, so the returned
    // reference stays valid; anything stored in it would be seen by every caller.
    static Family defaults;
    return defaults;
}

} // namespace

SpringServices &StackServices::spring()
{
    return withoutStacks<SpringServices>();
}

StackMembership &StackServices::membership()
{
    return withoutStacks<StackMembership>();
}

PeekedOutMembers &StackServices::peekedOutMembers()
{
    return withoutStacks<PeekedOutMembers>();
}

MemberWindowSettings &StackServices::memberSettings()
{
    return withoutStacks<MemberWindowSettings>();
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

StackTitleStripPress StackServices::pressTitleStrip(const QUuid & /*noteID*/)
{
    // The header declares this enum without its values, so the enumerator can be named only here.
    return StackTitleStripPress::Window;
}
