/*
 * Turns the records of floating objects into the phrases a screen reader speaks. The label
 * overloads are picked by record type. Where a kind has a name, the field passes through present
 * or trimmed, which turn an unusable name into nullopt, and the bare phrase then takes over.
 * Checklists, tables and clickers report numbers as well. Each overload accepts a null record and
 * falls back to its plain name.
 */
#include "objects/hosting/FloatingAccessibility.h"

#include "model/objects/FloatingChecklist.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/tables/FloatingTable.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace FloatingAccessibility {

namespace {

// Free functions have no class to supply a translation context, so it is named here; changing the
// string would detach existing translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("FloatingAccessibility", text);
}

// Present: at least one character, as stored.
std::optional<QString> present(const std::optional<QString> &value)
{
    // Only emptiness counts here: a caption of two spaces is kept as stored, while trimmed would
    // discard it.
    return value && !value->isEmpty() ? value : std::nullopt;
}

std::optional<QString> present(const QString &value)
{
    // The explicit optional selects the other overload; passing the string itself would call this
    // function again without end.
    return present(std::optional(value));
}

// Present once leading and trailing white space is gone.
std::optional<QString> trimmed(const std::optional<QString> &value)
{
    return value ? present(value->trimmed()) : std::nullopt;
}

// The kind's label with the object's name in it, or the bare label for an unnamed object.
QString named(const std::optional<QString> &name, const QString &withName, const QString &bare)
{
    return name ? withName.arg(*name) : bare;
}

QString shapeName(FloatingShapeKind kind)
{
    switch (kind) {
    case FloatingShapeKind::rectangle:
        return tr("Rectangle");
    case FloatingShapeKind::roundedRectangle:
        return tr("Rounded rectangle");
    case FloatingShapeKind::ellipse:
        return tr("Ellipse");
    case FloatingShapeKind::triangle:
        return tr("Triangle");
    case FloatingShapeKind::diamond:
        return tr("Diamond");
    case FloatingShapeKind::arrow:
        return tr("Arrow");
    case FloatingShapeKind::emoji:
        return tr("Emoji Sticker");
    }
    // Reached for a value outside the listed kinds; with no default case the compiler can warn
    // when a new kind is not handled.
    return tr("Rectangle");
}

} // namespace

QString label(const FloatingImage *image)
{
    return named(image ? present(image->caption) : std::nullopt, tr("Image: %1"),
                 tr("Image attachment"));
}

QString label(const FloatingFileAttachment *file)
{
    return named(file ? present(file->filename) : std::nullopt, tr("File: %1"),
                 tr("File attachment"));
}

QString label(const FloatingVideo *video)
{
    const auto name = video ? present(video->filename) : std::nullopt;
    // The name is worked out before the kind, so an audio-only record without a filename still
    // reads as audio, while a null record reads as a video attachment.
    if (video && video->isAudioOnly)
        return named(name, tr("Audio: %1"), tr("Audio attachment"));
    return named(name, tr("Video: %1"), tr("Video attachment"));
}

QString label(const FloatingCodeBlock *block)
{
    return named(block ? present(block->language) : std::nullopt, tr("Code block: %1"),
                 tr("Code block"));
}

QString label(const FloatingTextBox *box)
{
    return named(box ? present(box->title) : std::nullopt, tr("Text box: %1"), tr("Text box"));
}

QString label(const FloatingChecklist *checklist)
{
    if (!checklist)
        return tr("Checklist");
    // An empty list counts to 0 and reads as 0 of 0 complete; three items with one checked read as
    // 1 of 3.
    const auto checked = std::count_if(checklist->items.cbegin(), checklist->items.cend(),
                                       [](const auto &item) { return item.isChecked; });
    return tr("Checklist, %1 of %2 complete").arg(checked).arg(checklist->items.size());
}

QString label(const FloatingTable *table)
{
    if (!table)
        return tr("Table");
    return tr("Table, %1 columns, %2 rows").arg(table->columns.size()).arg(table->rows.size());
}

QString label(const FloatingFolderShortcut *folder)
{
    return named(folder ? present(folder->displayName) : std::nullopt, tr("Folder shortcut: %1"),
                 tr("Folder shortcut"));
}

QString label(const FloatingLinkPreview *preview)
{
    if (!preview)
        return tr("Link preview");
    auto name = trimmed(preview->title);
    // A title of nothing but white space counts as missing, so the domain gets its turn; if that
    // is blank too, the bare label is used.
    if (!name)
        name = trimmed(preview->domain);
    return named(name, tr("Link preview: %1"), tr("Link preview"));
}

QString label(const FloatingContactCard *card)
{
    return named(card ? trimmed(card->name) : std::nullopt, tr("Contact card: %1"),
                 tr("Contact card"));
}

QString label(const FloatingClicker *clicker)
{
    if (!clicker)
        return tr("Clicker");
    // A missing title is replaced before the count is added, so an untitled clicker at 3 reads
    // "Clicker, count 3".
    const QString name = trimmed(clicker->title).value_or(tr("Clicker"));
    return tr("%1, count %2").arg(name).arg(clicker->count);
}

QString label(const FloatingCountdown *countdown)
{
    const auto title = countdown ? trimmed(countdown->title) : std::nullopt;
    return title.value_or(tr("Countdown"));
}

QString label(const FloatingShape *shape)
{
    return shape ? tr("Shape: %1").arg(shapeName(shape->kind)) : tr("Shape");
}

// The record is never read; its type alone selects this overload.
QString label(const FloatingDivider *)
{
    return tr("Divider");
}

QString label(const FloatingNoteReference *)
{
    return tr("Note reference");
}

QString label(const FloatingShortcut *)
{
    return tr("Shortcut");
}

QString label(const FloatingProgress *)
{
    return tr("Progress");
}

QString label(const FloatingMindMap *)
{
    return tr("Mind Map");
}

QString label(const FloatingFocusTimer *)
{
    return tr("Focus");
}

// A null view or an empty accessible name falls back to plainName, so a label can be given before
// the view exists.
QString viewLabel(const QWidget *view, const QString &plainName)
{
    return view && !view->accessibleName().isEmpty() ? view->accessibleName() : plainName;
}

QString focusedObjectHelp()
{
    return tr("Selected embedded object. Press Return to open or edit, Space to preview when "
              "available, arrow keys to move, Delete to remove, Escape to deselect.");
}

} // namespace FloatingAccessibility
