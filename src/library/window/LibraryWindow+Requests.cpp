#include "library/window/LibraryWindow.h"

#include "library/view/LibraryView.h"
#include "windows/services/LibraryServices.h"

void LibraryWindow::connectRequests()
{
    // Tied to the window: once it is gone the requests reach nobody.
    LibraryView *view = m_view.get();
    m_services.libraryObserveRequests(
        this, [view] { view->createNoteRequestReceived(); },
        [view](const std::optional<QUuid> &stackID) { view->savedStackFocusRequested(stackID); });
}
