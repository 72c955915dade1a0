/*
 * Toggles one file in the shared preview panel and runs the caller's callback either at once, when
 * the file is not shown, or on the panel's next closed signal. A call that closes its own file
 * drops the callback it was given.
 */
#include "windows/noteactions/CardFilePreview.h"

#include "objects/preview/GridQuickLookController.h"

#include <memory>

namespace CardFilePreview {

void toggle(const QString &file, std::function<void()> closed)
{
    GridQuickLookController &quickLook = GridQuickLookController::shared();
    if (quickLook.isShowing(file)) {
        quickLook.close();
        return;
    }
    // A preview already showing for another card ends first, running its own callback.
    quickLook.close();
    quickLook.present({file}, 0);
    if (!quickLook.isShowing(file)) {
        if (closed)
            closed();
        return;
    }
    if (!closed)
        return;
    // Shared because the lambda needs the handle before connect returns it; disconnecting first
    // keeps a later file's closing from running this callback again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&quickLook, &GridQuickLookController::closed, &quickLook,
                                   [connection, closed = std::move(closed)] {
                                       QObject::disconnect(*connection);
                                       closed();
                                   });
}

} // namespace CardFilePreview
