/*
 * Supplies a status menu source whose answers are plain public fields, so that a menu can be
 * tested without a window manager. Queries read the fields, and commands change none of them: they
 * only append their name to one list, in the order they were called. Tests fill the fields
 * directly or add notes through addNote, which keeps the list, the titles and the count in step.
 */
#pragma once

#include "app/menus/StatusMenuSource.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

inline QUuid idNumber(int n)
{
    // The number is padded with zeros to 12 decimal digits, so idNumber(7) ends in 000000000007.
    // Equal numbers give equal ids, which lets a test name a note again without keeping its id.
    return QUuid(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// Stands in for the note window manager with values the test sets; commands are recorded.
class FakeStatusMenuSource final : public StatusMenuSource
{
public:
    int noteCount() const override { return count; }
    bool hasVisibleNotes() const override { return visible; }
    bool hasHiddenItems() const override { return hidden; }
    bool canStackOpenNotes() const override { return stackable; }
    bool hasOpenNoteWindows() const override { return windowsOpen; }
    QList<StatusMenuNote> notes() const override { return noteList; }
    QList<StatusMenuNote> notesInFolder(const QUuid &folder) const override
    {
        // A folder that was not filled in gives an empty list.
        return folderNotes.value(folder);
    }
    QList<StatusMenuFolder> folders() const override { return folderList; }
    QHash<QUuid, QString> displayTitles(const QList<QUuid> &shown) const override
    {
        QHash<QUuid, QString> result;
        int untitled = 0;
        // Ids without a title are numbered in the order shown, from 1 on each call: for titles
        // "A", "", "" the result is "A", "Untitled 1", "Untitled 2". An id with no entry counts as
        // untitled too.
        for (const QUuid &id : shown) {
            const QString title = titles.value(id);
            result.insert(id,
                          title.isEmpty() ? QStringLiteral("Untitled %1").arg(++untitled) : title);
        }
        return result;
    }
    std::optional<CapturedShortcut> shortcut(StatusMenuShortcut which) const override
    {
        return shortcuts.value(which);
    }
    // Commands are on offer unless a test puts them in missing.
    bool provides(StatusMenuCommand command) const override { return !missing.contains(command); }

    void newNote() override { commands << QStringLiteral("newNote"); }
    void openLibrary() override { commands << QStringLiteral("openLibrary"); }
    void toggleFullPicture() override { commands << QStringLiteral("toggleFullPicture"); }
    void hideAllNotes() override { commands << QStringLiteral("hideAllNotes"); }
    void showHiddenNotes() override { commands << QStringLiteral("showHiddenNotes"); }
    void stackOpenNotes() override { commands << QStringLiteral("stackOpenNotes"); }
    void closeAllNotes() override { commands << QStringLiteral("closeAllNotes"); }
    void newFolder() override { commands << QStringLiteral("newFolder"); }
    void openSettings() override { commands << QStringLiteral("openSettings"); }
    void openHelp() override { commands << QStringLiteral("openHelp"); }
    void restartTour() override { commands << QStringLiteral("restartTour"); }
    void sendFeedback() override { commands << QStringLiteral("sendFeedback"); }
    // The id is written with its braces, as QUuid::toString gives it, so expected strings need
    // them as well.
    void openNote(const QUuid &id) override { commands << u"openNote " + id.toString(); }
    void openFolderNotes(const QUuid &id) override { commands << u"openFolder " + id.toString(); }

    void addNote(int n, const QString &title, Date viewed, bool favorite = false)
    {
        noteList << StatusMenuNote{idNumber(n), QStringLiteral("FFD54F"), favorite, false, viewed};
        titles.insert(idNumber(n), title);
        // The count is a field of its own: filling noteList directly leaves it alone, and a value
        // set by hand is overwritten by the next addNote.
        count = int(noteList.size());
    }

    int count = 0;
    bool visible = false, hidden = false, stackable = false, windowsOpen = false;
    QList<StatusMenuNote> noteList;
    QHash<QUuid, QString> titles;
    QHash<QUuid, QList<StatusMenuNote>> folderNotes;
    QList<StatusMenuFolder> folderList;
    QHash<StatusMenuShortcut, CapturedShortcut> shortcuts;
    QSet<StatusMenuCommand> missing;
    QStringList commands;
};
