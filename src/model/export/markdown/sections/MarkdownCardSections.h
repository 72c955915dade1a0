#pragma once

#include <QtCore/QList>

struct FloatingContactCard;
struct FloatingFolderShortcut;
struct FloatingLinkPreview;
struct FloatingNoteReference;
struct MarkdownBodyState;

// The cards that point elsewhere, one list item each: linked notes by title, folder
// shortcuts by name, link previews as links, contacts with their extra values beneath.
void appendLinkedNoteSection(const QList<FloatingNoteReference> &references,
                             MarkdownBodyState &state);
void appendFolderShortcutSection(const QList<FloatingFolderShortcut> &shortcuts,
                                 MarkdownBodyState &state);
void appendLinkSection(const QList<FloatingLinkPreview> &previews, MarkdownBodyState &state);
void appendContactSection(const QList<FloatingContactCard> &cards, MarkdownBodyState &state);
