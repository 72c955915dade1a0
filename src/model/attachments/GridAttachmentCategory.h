#pragma once

#include "model/previews/FloaterThumb.h"
#include "model/values/StringEnum.h"

#include <QtCore/QString>
#include <optional>

struct Rgb;

// The display categories of a card's attachment chips and of the attachment list, in the order
// every walk over them follows. The raw value is the case name; a file attachment is sorted by
// its extension, every other object by its kind.
enum class GridAttachmentCategory {
    image,
    video,
    audio,
    pdf,
    document,
    spreadsheet,
    archive,
    code,
    textBox,
    table,
    checklist,
    folder,
    shape,
    contact,
    link,
    noteEmbed,
    clicker,
    progress,
    focusTimer,
    countdown,
    shortcut,
    mindMap,
    other
};

template<> struct EnumTable<GridAttachmentCategory>
{
    using C = GridAttachmentCategory;
    static constexpr const char *context = "GridAttachmentCategory";
    static constexpr EnumCase<C> cases[] = {
        {C::image, "image", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Image")},
        {C::video, "video", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Video")},
        {C::audio, "audio", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Audio")},
        {C::pdf, "pdf", QT_TRANSLATE_NOOP("GridAttachmentCategory", "PDF")},
        {C::document, "document", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Document")},
        {C::spreadsheet, "spreadsheet", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Spreadsheet")},
        {C::archive, "archive", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Archive")},
        {C::code, "code", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Code")},
        {C::textBox, "textBox", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Text Box")},
        {C::table, "table", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Table")},
        {C::checklist, "checklist", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Checklist")},
        {C::folder, "folder", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Folder")},
        {C::shape, "shape", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Shape")},
        {C::contact, "contact", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Contact")},
        {C::link, "link", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Link")},
        {C::noteEmbed, "noteEmbed", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Note Link")},
        {C::clicker, "clicker", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Clicker")},
        {C::progress, "progress", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Progress")},
        {C::focusTimer, "focusTimer", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Timer")},
        {C::countdown, "countdown", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Countdown")},
        {C::shortcut, "shortcut", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Shortcut")},
        {C::mindMap, "mindMap", QT_TRANSLATE_NOOP("GridAttachmentCategory", "Mind Map")},
        {C::other, "other", QT_TRANSLATE_NOOP("GridAttachmentCategory", "File")},
    };
};

// What each category looks like, and how an object or a file finds its category. Raw values,
// all cases and the translated labels come from the table above (Enums::rawValue, fromRaw,
// allCases, label).
namespace GridAttachmentCategories {

// Every kind has the category of its own name, except files, which go by their extension.
GridAttachmentCategory of(FloaterThumb::Kind kind, const std::optional<QString> &fileExtension);
inline GridAttachmentCategory of(const FloaterThumb &thumb)
{
    return of(thumb.kind, thumb.fileExtension);
}

// A file attachment's category by its extension, in either case and with or without one leading
// dot: images, videos, audio, "pdf", spreadsheets, archives, code, documents, in that order of
// precedence; no extension or an unknown one is `other`.
GridAttachmentCategory classify(const std::optional<QString> &fileExtension);

// The translated display name ("Note Link" for `noteEmbed`, "File" for `other`).
inline QString label(GridAttachmentCategory category)
{
    return Enums::label(category);
}
// The name of the category's symbol in SymbolRegistry ("doc.richtext").
QString systemImage(GridAttachmentCategory category);
// A chip's light background and the darker colour of its symbol, both opaque.
Rgb fillColor(GridAttachmentCategory category);
Rgb symbolColor(GridAttachmentCategory category);
// Images and videos, whose chips and rows may show a picture in place of the symbol.
bool isVisualMedia(GridAttachmentCategory category);

} // namespace GridAttachmentCategories
