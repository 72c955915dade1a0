#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

// An alert asked for by code below the UI (the store, the model, sync). It never opens a
// dialog itself: the UI shows requests queued, one at a time, with these fixed texts, and
// calls `finished` with the index of the button that closed it.
struct AlertRequest
{
    enum class Style { Informational, Warning, Critical };

    Style style = Style::Critical;
    QString message;
    QString informativeText;
    QStringList buttons; // empty means one "OK" button
    // Requests with the same non-empty key show once while one of them waits or shows.
    QString key;
    // Centred on the primary screen and raised, where the eye goes first, instead of hung at
    // the pointer.
    bool raisedOnPrimaryScreen = false;
    // Where the alert hangs, in Qt's global coordinates; at the pointer when none.
    std::optional<QPoint> anchor;
    std::function<void(int buttonIndex)> finished;
};

Q_DECLARE_METATYPE(AlertRequest)
