#pragma once

#include "model/preferences/CapturedShortcut.h"
#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// One note as the status menu lists it.
struct StatusMenuNote
{
    QUuid id;
    // The colour its symbol is drawn in before it is made legible: the border of a custom
    // colour, the dark header or paper in dark mode, else the colour's accent.
    QString symbolColorHex;
    bool isFavorite = false;
    bool isLocked = false;
    Date lastViewed = Date::distantPast();
};

struct StatusMenuFolder
{
    QUuid id;
    QString name;
    std::optional<QString> colorHex;
};

// The commands whose windows or services may not exist yet; their rows show disabled until they
// do.
enum class StatusMenuCommand {
    Library,
    FullPicture,
    HideAllNotes,
    ShowHiddenNotes,
    StackOpenNotes,
    NewFolder,
    Settings,
    Help,
    RestartTour,
    SendFeedback,
};

// The shortcuts the status menu shows beside its commands.
enum class StatusMenuShortcut { NewNote, ShowAllNotes, FullPicture, StackNotes };

// What the status menu reads of the notes and the commands it sends; the note window manager
// answers for both.
class StatusMenuSource
{
public:
    virtual ~StatusMenuSource() = default;

    virtual int noteCount() const = 0;
    // Any open note on screen, as a window or a bubble.
    virtual bool hasVisibleNotes() const = 0;
    // Hidden notes, hidden stacks or hidden bubbles waiting.
    virtual bool hasHiddenItems() const = 0;
    // At least two visible note windows on the screen stack commands act on.
    virtual bool canStackOpenNotes() const = 0;
    virtual bool hasOpenNoteWindows() const = 0;

    virtual QList<StatusMenuNote> notes() const = 0; // store order
    virtual QList<StatusMenuNote> notesInFolder(const QUuid &folderId) const = 0;
    virtual QList<StatusMenuFolder> folders() const = 0; // display order
    // Titles of notes shown together: untitled ones are numbered in the order given.
    virtual QHash<QUuid, QString> displayTitles(const QList<QUuid> &shown) const = 0;
    virtual std::optional<CapturedShortcut> shortcut(StatusMenuShortcut which) const = 0;
    virtual bool provides(StatusMenuCommand command) const = 0;

    virtual void newNote() = 0; // always on the desktop, never into the library
    virtual void openLibrary() = 0;
    virtual void toggleFullPicture() = 0;
    virtual void hideAllNotes() = 0;
    virtual void showHiddenNotes() = 0;
    virtual void stackOpenNotes() = 0;
    virtual void closeAllNotes() = 0;
    virtual void newFolder() = 0;
    virtual void openSettings() = 0;
    virtual void openHelp() = 0;
    virtual void restartTour() = 0;
    virtual void sendFeedback() = 0;
    virtual void openNote(const QUuid &noteId) = 0;
    virtual void openFolderNotes(const QUuid &folderId) = 0;
};

// Until the note window manager is attached: no notes, nothing on screen, no optional command,
// and every command logged as having nobody to run it.
class DetachedStatusMenuSource final : public StatusMenuSource
{
public:
    int noteCount() const override { return 0; }
    bool hasVisibleNotes() const override { return false; }
    bool hasHiddenItems() const override { return false; }
    bool canStackOpenNotes() const override { return false; }
    bool hasOpenNoteWindows() const override { return false; }
    QList<StatusMenuNote> notes() const override { return {}; }
    QList<StatusMenuNote> notesInFolder(const QUuid &) const override { return {}; }
    QList<StatusMenuFolder> folders() const override { return {}; }
    QHash<QUuid, QString> displayTitles(const QList<QUuid> &) const override { return {}; }
    std::optional<CapturedShortcut> shortcut(StatusMenuShortcut) const override
    {
        return std::nullopt;
    }
    bool provides(StatusMenuCommand) const override { return false; }

    void newNote() override;
    void openLibrary() override { unhandled("Mirvo Library"); }
    void toggleFullPicture() override { unhandled("Fan View"); }
    void hideAllNotes() override { unhandled("Hide All Notes"); }
    void showHiddenNotes() override { unhandled("Show Hidden Notes"); }
    void stackOpenNotes() override { unhandled("Stack Open Notes"); }
    void closeAllNotes() override { unhandled("Close All Notes"); }
    void newFolder() override { unhandled("New Folder"); }
    void openSettings() override { unhandled("Settings"); }
    void openHelp() override { unhandled("Mirvo Help"); }
    void restartTour() override { unhandled("Restart Tour"); }
    void sendFeedback() override { unhandled("Send Feedback"); }
    void openNote(const QUuid &) override { unhandled("open note"); }
    void openFolderNotes(const QUuid &) override { unhandled("open folder notes"); }

private:
    static void unhandled(const char *command);
};
