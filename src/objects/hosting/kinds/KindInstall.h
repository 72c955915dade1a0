#pragma once

#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/KindHostings.h"

#include <utility>

// How a kind's install on a note's object host begins: its slot in place of the plain one, the
// hosting that lives with that slot, and an adapter whose views the hosting makes. The kind sets
// the rest of the adapter and hands it to the slot. A hosting names this its friend, as its
// constructor and makeView are its own.
template<class Hosting> struct KindInstall
{
    using Slot = typename Hosting::Slot;

    Slot &slot;
    Hosting *hosting;
    typename Slot::Adapter adapter;

    static KindInstall start(FloatingObjectHost &host)
    {
        Slot &slot = KindHostings::installSlot<Slot>(host);
        auto *hosting = new Hosting(host, slot);
        typename Slot::Adapter adapter;
        adapter.makeView = [hosting](const auto &record) {
            return hosting->makeView(record);
        };
        return {slot, hosting, std::move(adapter)};
    }
};
