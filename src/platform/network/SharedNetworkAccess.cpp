#include "platform/network/SharedNetworkAccess.h"

#include "platform/network/NetworkFunctions.h"

#include <QtCore/QCoreApplication>

namespace {

struct SharedNetwork
{
    // A child of the application object: it lives as long as that.
    QNetworkAccessManager *manager = nullptr;
    QString cacheFolder;
};

SharedNetwork &shared()
{
    static SharedNetwork network;
    return network;
}

} // namespace

QNetworkAccessManager *SharedNetworkAccess::manager()
{
    SharedNetwork &network = shared();
    if (network.manager)
        return network.manager;
    const NetworkFunctions *module = NetworkModule::functions();
    if (!module)
        return nullptr;
    network.manager = module->newManager(QCoreApplication::instance());
    if (!network.cacheFolder.isEmpty())
        module->installCache(*network.manager, network.cacheFolder);
    return network.manager;
}

void SharedNetworkAccess::setCacheFolder(const QString &folder)
{
    SharedNetwork &network = shared();
    network.cacheFolder = folder;
    if (network.manager)
        NetworkModule::functions()->installCache(*network.manager, folder);
}

void SharedNetworkAccess::clearCache()
{
    // Before the first fetch nothing is cached in memory, and the module stays unloaded.
    if (QNetworkAccessManager *network = shared().manager)
        NetworkModule::functions()->clearCache(*network);
}
