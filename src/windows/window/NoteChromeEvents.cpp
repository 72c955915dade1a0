/*
 * Turns chrome events into signals tagged with a note's UUID, by two routes. post() looks up a
 * name and takes the UUID from the user information; observe() connects to a window's own signals
 * and takes the UUID from that window. Collapse is the exception on both routes, passing the
 * window itself.
 */
#include "windows/window/NoteChromeEvents.h"

#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <optional>

namespace {

std::optional<QUuid> chromeEventNoteID(const QVariantMap &userInfo)
{
    const QVariant value = userInfo.value(QString::fromLatin1(NoteChromeEvents::noteIDKey));
    if (value.metaType() == QMetaType::fromType<QUuid>())
        return value.toUuid();
    // Only a UUID or a string is accepted; other types are refused rather than converted.
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    const QUuid parsed = QUuid::fromString(value.toString());
    // Text that does not parse comes back as the null UUID, so null means failure here.
    if (parsed.isNull())
        return std::nullopt;
    return parsed;
}

} // namespace

NoteChromeEvents::NoteChromeEvents(QObject *parent)
    : QObject(parent)
{
}

bool NoteChromeEvents::post(const QString &name, NoteWindow *window, const QVariantMap &userInfo)
{
    if (name == QLatin1String(collapseDidBeginName)) {
        Q_EMIT collapseDidBegin(window);
        return true;
    }
    if (name == QLatin1String(libraryCreateNoteName)) {
        Q_EMIT libraryCreateNote();
        return true;
    }
    // Live resize and keyword popover signals have no entry, so they cannot be posted by name.
    static const QList<std::pair<const char *, NoteSignal>> noteSignals = {
        {contextMenuWillOpenName, &NoteChromeEvents::contextMenuWillOpen},
        {contextPopoverDidOpenName, &NoteChromeEvents::contextPopoverDidOpen},
        {contextPopoverDidCloseName, &NoteChromeEvents::contextPopoverDidClose},
        {dragDidBeginName, &NoteChromeEvents::dragDidBegin},
        {dragDidEndName, &NoteChromeEvents::dragDidEnd},
    };
    for (const auto &[signalName, signal] : noteSignals) {
        if (name != QLatin1String(signalName))
            continue;
        const std::optional<QUuid> noteID = chromeEventNoteID(userInfo);
        if (!noteID)
            return false;
        Q_EMIT(this->*signal)(*noteID);
        return true;
    }
    return false;
}

// Call once per window: a second call adds a second set of connections, and each event would then
// go out twice.
void NoteChromeEvents::observe(NoteWindow &window)
{
    const QPointer<NoteWindow> source(&window);
    const auto forward = [this, source](NoteSignal signal) {
        return [this, source, signal] {
            // The note is read when the event fires, not when observing starts, so a window whose
            // note is set later is still tagged with it. Without a note nothing goes out.
            if (source && source->noteID)
                Q_EMIT(this->*signal)(*source->noteID);
        };
    };
    connect(&window, &NoteWindow::contextMenuWillOpen, this,
            forward(&NoteChromeEvents::contextMenuWillOpen));
    connect(&window, &NoteWindow::dragDidBegin, this, forward(&NoteChromeEvents::dragDidBegin));
    connect(&window, &NoteWindow::dragDidEnd, this, forward(&NoteChromeEvents::dragDidEnd));
    connect(&window, &NoteWindow::liveResizeDidEnd, this,
            forward(&NoteChromeEvents::liveResizeDidEnd));
    connect(&window, &NoteWindow::collapseDidBegin, this,
            [this, source] { Q_EMIT collapseDidBegin(source.data()); });
}
