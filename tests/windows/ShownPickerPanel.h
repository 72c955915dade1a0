#pragma once

#include "windows/panels/ContextMenuPanel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

// The one caret picker panel on screen, if any; dismissed panels are gone once deferred
// deletions have run.
inline ContextMenuPanel *shownPickerPanel()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *panel = qobject_cast<ContextMenuPanel *>(window); panel && panel->isVisible())
            return panel;
    return nullptr;
}
