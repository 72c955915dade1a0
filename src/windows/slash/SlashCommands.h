#pragma once

#include "model/values/Geometry.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>

class NoteContextPopovers;
class NoteFavorites;
class NoteFormatting;
class NoteInserts;
class NoteSharing;
class NoteStore;
class NoteWindowLookup;
class NoteWindowRegistry;
class QAction;
class QMenu;
class SlashCommandsPeers;
enum class InsertButtonID;
enum class NoteQuickAction;
enum class NoteWindowBehavior;
struct InsertCommandAction;
struct NoteWindowRoomContext;

// The insert catalogue's commands, the insert grid's buttons and the pickers that open at a
// note's caret. `anchor` is the caret in design screen space; the zero rectangle places pickers
// and menus at the pointer. Every target looks the note up itself and does nothing without it.
// Main thread only.
class SlashCommands : public QObject
{
    Q_OBJECT

public:
    SlashCommands(const NoteWindowRoomContext &context, SlashCommandsPeers &peers,
                  NoteInserts &inserts, NoteContextPopovers &popovers, NoteFavorites &favorites,
                  NoteSharing &sharing, NoteFormatting &formatting);
    ~SlashCommands() override;

    void performSlashAction(const InsertCommandAction &action, const QUuid &noteID,
                            const Rect &anchor);
    void performInsertButton(InsertButtonID button, const QUuid &noteID);
    // Window behaviours and note actions; a stacked note's behaviour flips its whole stack.
    void toggleWindowBehavior(NoteWindowBehavior behavior, const QUuid &noteID);
    void performNoteQuickAction(NoteQuickAction action, const QUuid &noteID, const Rect &anchor);
    void collapseNoteFromSlash(const QUuid &noteID);
    // The PDF, Markdown and PNG items at the anchor; each hands its target to
    // handleSlashExportItem. Items stay greyed while their writer is missing.
    void showSlashExportMenu(const QUuid &noteID, const Rect &anchor);
    QMenu *makeSlashExportMenu(const QUuid &noteID);
    void handleSlashExportItem(const QAction *item);
    // The folder picker's clear action: the note leaves every folder.
    void clearNoteFolders(const QUuid &noteID);

    // The pickers open only with the note's window and text view. The folder picker files the
    // note in and out of folders, the embed picker embeds another note or a new one;
    // `afterChoice` runs once a note is embedded or made.
    void showSlashFolderPicker(const QUuid &noteID, const Rect &anchor);
    void presentSlashEmbedPicker(const QUuid &noteID, const Rect &anchor,
                                 const std::function<void()> &afterChoice = {});
    // The selection, else the word at the caret, becomes a keyword pill; with neither, a
    // selected "keyword" pill is put at the caret for typing to replace.
    void insertKeywordFromSlash(const QUuid &noteID);

private:
    NoteWindowRegistry &m_windows;
    // What the pickers need of the windows.
    NoteWindowLookup &m_windowLookup;
    NoteStore &m_store;
    const ShellFamilies m_shell;
    SlashCommandsPeers &m_peers;
    NoteInserts &m_inserts;
    NoteContextPopovers &m_popovers;
    NoteFavorites &m_favorites;
    NoteSharing &m_sharing;
    NoteFormatting &m_formatting;
};
