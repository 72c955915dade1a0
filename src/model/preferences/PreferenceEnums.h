/*
 * Ties three enums to the strings that stand for them, through one EnumTable specialisation each.
 * A row holds the enumerator, its raw string and, for the menu bar icons and the insert buttons, a
 * label marked for translation. Insert buttons also travel as the payload of a drag, which encode
 * writes and decode turns back into an optional button. An enumerator and its row have to be added
 * or removed together.
 */
#pragma once

#include "model/values/StringEnum.h"

#include <QtCore/QByteArray>

// The stored choices of the status-bar item, the popover toolbar and the insert grid.

enum class MenuBarIcon { MirvoN, NoteText, Fan, SquareAndPencil, Pencil };
enum class NoteToolbarIcon { Favorite, Mic, Reminders, Lock, Folder, NewNote };
// The table further down has one row for each of these, in the same order.
enum class InsertButtonID {
    Checklist,
    Bullets,
    Numbered,
    TextBox,
    NoteEmbed,
    Table,
    Footnote,
    Divider,
    File,
    CodeBlock,
    TextBlock,
    Link,
    Path,
    Image,
    Video,
    Shape,
    Emoji,
    Clicker,
    Progress,
    FocusTimer,
    MindMap,
    Tally,
    Countdown,
    Shortcut,
    Rating,
    Keyword,
};

template<> struct EnumTable<MenuBarIcon>
{
    // Equal to the context given to QT_TRANSLATE_NOOP in the rows. Qt looks a translation up by
    // context and source text together, so the two must change together.
    static constexpr const char *context = "MenuBarIcon";
    // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it as it is, so the table
    // can be constexpr and a label still has to be translated at run time.
    static constexpr EnumCase<MenuBarIcon> cases[] = {
        {MenuBarIcon::MirvoN, "mirvoN", QT_TRANSLATE_NOOP("MenuBarIcon", "Mirvo")},
        {MenuBarIcon::NoteText, "noteText", QT_TRANSLATE_NOOP("MenuBarIcon", "Note")},
        {MenuBarIcon::Fan, "fan", QT_TRANSLATE_NOOP("MenuBarIcon", "Fan")},
        {MenuBarIcon::SquareAndPencil, "squareAndPencil",
         QT_TRANSLATE_NOOP("MenuBarIcon", "Note with pencil")},
        {MenuBarIcon::Pencil, "pencil", QT_TRANSLATE_NOOP("MenuBarIcon", "Pencil")},
    };
    // Icons of earlier versions that became the Mirvo mark.
    static constexpr EnumAlias<MenuBarIcon> aliases[] = {
        {"docText", MenuBarIcon::MirvoN},
        {"mirvoTile", MenuBarIcon::MirvoN},
        {"pin", MenuBarIcon::MirvoN},
        {"stack", MenuBarIcon::MirvoN},
    };
    // Appends the raw text unchanged: "bell" gives "Unknown menu bar icon: bell".
    static QString unknownMessage(const QString &raw)
    {
        return QStringLiteral("Unknown menu bar icon: ") + raw;
    }
};

template<> struct EnumTable<NoteToolbarIcon>
{
    static constexpr const char *context = "NoteToolbarIcon";
    // These rows end at the raw string; unlike the other two tables, they give no label.
    static constexpr EnumCase<NoteToolbarIcon> cases[] = {
        {NoteToolbarIcon::Favorite, "favorite"},   {NoteToolbarIcon::Mic, "mic"},
        {NoteToolbarIcon::Reminders, "reminders"}, {NoteToolbarIcon::Lock, "lock"},
        {NoteToolbarIcon::Folder, "folder"},       {NoteToolbarIcon::NewNote, "newNote"},
    };
};

template<> struct EnumTable<InsertButtonID>
{
    static constexpr const char *context = "InsertButtonID";
    // Raw string and label may differ: Numbered is "numbered" but labelled "List", and FocusTimer
    // is "focusTimer" but labelled "Timer". A label can be reworded alone, while a changed raw
    // string no longer matches data written under the old one.
    static constexpr EnumCase<InsertButtonID> cases[] = {
        {InsertButtonID::Checklist, "checklist", QT_TRANSLATE_NOOP("InsertButtonID", "Checklist")},
        {InsertButtonID::Bullets, "bullets", QT_TRANSLATE_NOOP("InsertButtonID", "Bullets")},
        {InsertButtonID::Numbered, "numbered", QT_TRANSLATE_NOOP("InsertButtonID", "List")},
        {InsertButtonID::TextBox, "textBox", QT_TRANSLATE_NOOP("InsertButtonID", "Text Box")},
        {InsertButtonID::NoteEmbed, "noteEmbed", QT_TRANSLATE_NOOP("InsertButtonID", "Note")},
        {InsertButtonID::Table, "table", QT_TRANSLATE_NOOP("InsertButtonID", "Table")},
        {InsertButtonID::Footnote, "footnote", QT_TRANSLATE_NOOP("InsertButtonID", "Footnote")},
        {InsertButtonID::Divider, "divider", QT_TRANSLATE_NOOP("InsertButtonID", "Divider")},
        {InsertButtonID::File, "file", QT_TRANSLATE_NOOP("InsertButtonID", "File")},
        {InsertButtonID::CodeBlock, "codeBlock", QT_TRANSLATE_NOOP("InsertButtonID", "Code")},
        {InsertButtonID::TextBlock, "textBlock", QT_TRANSLATE_NOOP("InsertButtonID", "Text Block")},
        {InsertButtonID::Link, "link", QT_TRANSLATE_NOOP("InsertButtonID", "Link")},
        {InsertButtonID::Path, "path", QT_TRANSLATE_NOOP("InsertButtonID", "Path")},
        {InsertButtonID::Image, "image", QT_TRANSLATE_NOOP("InsertButtonID", "Image")},
        {InsertButtonID::Video, "video", QT_TRANSLATE_NOOP("InsertButtonID", "Video")},
        {InsertButtonID::Shape, "shape", QT_TRANSLATE_NOOP("InsertButtonID", "Shape")},
        {InsertButtonID::Emoji, "emoji", QT_TRANSLATE_NOOP("InsertButtonID", "Emoji")},
        {InsertButtonID::Clicker, "clicker", QT_TRANSLATE_NOOP("InsertButtonID", "Clicker")},
        {InsertButtonID::Progress, "progress", QT_TRANSLATE_NOOP("InsertButtonID", "Progress")},
        {InsertButtonID::FocusTimer, "focusTimer", QT_TRANSLATE_NOOP("InsertButtonID", "Timer")},
        {InsertButtonID::MindMap, "mindMap", QT_TRANSLATE_NOOP("InsertButtonID", "Mind Map")},
        {InsertButtonID::Tally, "tally", QT_TRANSLATE_NOOP("InsertButtonID", "Tally")},
        {InsertButtonID::Countdown, "countdown", QT_TRANSLATE_NOOP("InsertButtonID", "Countdown")},
        {InsertButtonID::Shortcut, "shortcut", QT_TRANSLATE_NOOP("InsertButtonID", "Shortcut")},
        {InsertButtonID::Rating, "rating", QT_TRANSLATE_NOOP("InsertButtonID", "Rating")},
        {InsertButtonID::Keyword, "keyword", QT_TRANSLATE_NOOP("InsertButtonID", "Keyword")},
    };
};

// Dragging an insert button carries its raw value as a JSON string, under this format name.
namespace InsertButtonDrag {
// Drag source and drop target have to use this exact string to recognise each other's data.
inline constexpr char mimeType[] = "application/x-mirvo-insert-button";
// The result is what decode accepts: one JSON string, quotes included. Two strings joined by a
// comma would decode to none, since decode wants exactly one element.
QByteArray encode(InsertButtonID button);
// None for bytes that are not a JSON string naming a button.
std::optional<InsertButtonID> decode(const QByteArray &bytes);
} // namespace InsertButtonDrag
