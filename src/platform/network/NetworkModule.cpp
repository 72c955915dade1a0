/*
 * Looks the table up once, under the thread-safe set-up of a static; a null answer is kept too.
 */
#include "platform/network/NetworkFunctions.h"

#include "platform/modules/ModuleLibrary.h"

const NetworkFunctions *NetworkModule::functions()
{
    static const NetworkFunctions *const functions = ModuleLibrary::table<NetworkFunctions>(
        QLatin1StringView("libmirvo_network.so"), "mirvoNetworkFunctions");
    return functions;
}
