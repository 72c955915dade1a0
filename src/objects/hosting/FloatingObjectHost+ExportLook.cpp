#include "objects/hosting/FloatingObjectHost.h"

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QPointer>

std::function<void()> FloatingObjectHost::enterExportLook()
{
    struct Saved
    {
        QPointer<FloatingObjectView> view;
        bool selected = false;
    };
    QList<Saved> selections;
    QList<std::function<void()>> innerRestores;
    for (FloatingKindSlotBase *slot : installedSlots()) {
        for (FloatingObjectView *view : slot->liveViews()) {
            selections.append({view, view->isSelected()});
            // The inner selection is read while the view still shows itself selected: a map
            // lets go of its idea when it is deselected.
            if (slot->enterExportLook)
                innerRestores.append(slot->enterExportLook(*view));
        }
    }
    for (const Saved &saved : selections)
        saved.view->setSelected(false);
    return [selections, innerRestores] {
        for (const Saved &saved : selections)
            if (saved.view)
                saved.view->setSelected(saved.selected);
        for (const auto &restore : innerRestores)
            restore();
    };
}
