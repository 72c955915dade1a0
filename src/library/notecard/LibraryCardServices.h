#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

class LibraryPointerEventState;
class LibraryServices;
class LibraryScrollGuard;
class PointerButtons;
class Scheduler;

// What every library note card runs on, shared by all cards of a window: the window manager's
// library services (renames, reminders, objects, object controls), the scheduler its deferred
// turns and fades are timed by (its clock also says what today is), the pointer buttons, the
// process's scroll guard and press record, where links and folders open, and the attachments
// folder its file chips resolve in.
struct LibraryCardServices
{
    LibraryServices &library;
    Scheduler &scheduler;
    PointerButtons &buttons;
    LibraryScrollGuard &scrollGuard;
    LibraryPointerEventState &pointerEvents;
    std::function<void(const QUrl &url)> openLink;
    // Opens a folder the note links to, without asking.
    std::function<void(const QString &path)> openFolder;
    // The folder attachment files live in; file chips preview the files found there.
    QString attachmentsFolder;
};
