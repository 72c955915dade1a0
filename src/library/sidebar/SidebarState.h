#pragma once

#include "library/cards/DragOffsetModel.h"
#include "library/cards/FolderMergeRequest.h"
#include "model/library/LibrarySection.h"
#include "model/note/NoteFolder.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <map>
#include <optional>

// What the sidebar counts, frozen while a note window is dragged on the desktop so that the
// rows do not jump under the pointer.
struct SidebarCounts
{
    qsizetype all = 0;
    qsizetype favorites = 0;
    qsizetype reminders = 0;
    qsizetype locked = 0;
    qsizetype recent = 0;
    // Notes per existing folder; notes in no existing folder under the empty key.
    std::map<std::optional<QUuid>, qsizetype> folder;
    QSet<QUuid> liveNoteIDs;

    bool operator==(const SidebarCounts &) const = default;
};

// The last pointer position of a sidebar drag and where auto-scroll is heading: -1 towards
// the top, 0 nowhere, +1 towards the bottom. Written on every move without a re-render.
struct FolderDragPointer
{
    Point location;
    int autoScroll = 0;
};

// A request to bring a folder row into view at the top (toTop) or the bottom of the list; the
// token makes two requests for the same row differ.
struct FolderScrollRequest
{
    QUuid target;
    bool toTop = false;
    QUuid token;

    bool operator==(const FolderScrollRequest &) const = default;
};

// What the lifted copy of a dragged row shows and where it starts: `origin` is the row's
// top-left relative to the sidebar's top-left.
struct FolderDragGhostPayload
{
    QString name;
    QString symbol;
    std::optional<QString> emoji;
    QColor tint;
    Point origin;
    Size size;

    bool operator==(const FolderDragGhostPayload &) const = default;
};

// The horizontal insets of the folders header's rule.
struct SidebarRuleInsets
{
    double leading = 0;
    double trailing = 0;

    bool operator==(const SidebarRuleInsets &) const = default;
};

// Every field the sidebar's parts share. The parts keep no state of their own; they read and
// write these and tell the host when a change should show (SidebarHost::stateDidChange).
// Frames are library-window coordinates, y down.
struct SidebarState
{
    QHash<QString, Rect> categoryFrames;
    std::optional<QString> draggingCategory;
    std::optional<QString> categoryDropBefore;
    std::optional<QString> categoryScrollTarget;

    std::optional<NoteFolder> renamingFolder;
    QString renameText;
    std::optional<NoteFolder> colorPickerFolder;
    std::optional<NoteFolder> emojiPickerFolder;
    // Each increment opens the emoji picker once.
    int emojiPaletteToken = 0;

    std::optional<LibrarySection> hoveredSection;
    // In global screen coordinates: a row takes the hover only when the pointer really moved.
    Point lastHoverPointer;
    bool settingsGearHovered = false;
    std::optional<LibrarySection> dropTarget;
    SidebarRuleInsets foldersRuleInsets;

    std::optional<QUuid> folderMergeTargetID;
    std::optional<FolderDragGhostPayload> folderGhost;
    DragOffsetModel folderGhostOffset;
    FolderDragPointer folderPointer;
    Rect folderListFrame;
    std::optional<FolderScrollRequest> folderScrollRequest;
    ScheduledWork folderAutoScrollTimer;
    std::optional<FolderMergeRequest> pendingFolderMerge;
    std::optional<QUuid> draggingFolderID;
    bool sidebarDragActive = false;
    bool didPushFolderDragCursor = false;
    std::optional<int> folderDropIndex;
    std::optional<QUuid> pendingScrollFolderID;
    std::optional<SidebarCounts> frozenSidebarCounts;
};
