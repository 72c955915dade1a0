#pragma once

#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <memory>

// How a kind's hosting installs its slot on a note's object host and is found again there.
namespace KindHostings {

// A new slot of the kind, installed on `host` in place of the plain one.
template<class Slot> Slot &installSlot(FloatingObjectHost &host)
{
    using Record = typename Slot::Records::value_type;
    auto slot = std::make_unique<Slot>(host.context(), floatingKindTraits<Record>());
    Slot &installed = *slot;
    host.installSlot(std::move(slot));
    return installed;
}

// The hosting that lives as long as the kind's slot (the kind is installed on first need);
// none once another slot took the kind's place.
template<class Hosting> Hosting *on(const FloatingObjectHost &host, FloatingKind kind)
{
    return host.slot(kind).lifetime()->template findChild<Hosting *>(QString(),
                                                                     Qt::FindDirectChildrenOnly);
}

// The same without installing the kind: none while the kind is not installed.
template<class Hosting> Hosting *installedOn(const FloatingObjectHost &host, FloatingKind kind)
{
    const FloatingKindSlotBase *slot = host.installedSlot(kind);
    return slot ? slot->lifetime()->template findChild<Hosting *>(QString(),
                                                                  Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace KindHostings
