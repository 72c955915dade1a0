#include "platform/network/NetworkFunctions.h"

#include "platform/modules/ModuleLibrary.h"

const NetworkFunctions *NetworkModule::functions()
{
    using Entry = const NetworkFunctions *(*)();
    static const NetworkFunctions *const functions = [] {
        const auto entry = reinterpret_cast<Entry>(ModuleLibrary::resolve(
            ModuleLibrary::candidates(QLatin1StringView("libmirvo_network.so")),
            "mirvoNetworkFunctions"));
        return entry ? entry() : nullptr;
    }();
    return functions;
}
