#pragma once

#include "model/objects/FloatingRecordsFwd.h"
#include "model/previews/StructuredCardPlacement.h"
#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

struct TableColumn;
struct TableRow;

// One card mini per floating object, from the object's record and what the caller worked out
// for the whole note (NoteInputs). The builders read nothing else; a field a kind does not use
// keeps its default.
namespace ObjectPreviews {

// Object id → its body rectangle in the text column.
using BodyRects = QHash<QUuid, Rect>;
using Kind = StructuredCardPreview::Kind;
using SideTextEdge = StructuredCardPreview::SideTextEdge;

// What every builder of one note is handed besides its object: where each object's body lies in
// the card's text column, the column's width, the note text's horizontal inset and the objects
// an enabled reminder points at.
struct NoteInputs
{
    BodyRects bodyRects;
    QSet<QUuid> reminderObjects;
    double contentWidth = 1;
    double textInset = StructuredCardPlacement::textInset;
};

// Tables and checklists: at most 4 columns and 5 rows of a table, 5 rows of a checklist.
StructuredCardPreview previewOfTable(const FloatingTable &table, const NoteInputs &note);
StructuredCardPreview previewOfChecklist(const FloatingChecklist &checklist,
                                         const NoteInputs &note);
// The links of one previewed row, one list per previewed column; none where the column is not
// text or the cell shows something other than what was typed.
QList<QList<TextHyperlink>> tableRowCellLinks(qsizetype rowIndex, const TableRow &row,
                                              const QList<TableColumn> &columns,
                                              const QList<QList<QString>> &displayRows);

// Drawn objects. A shape is never marked by a reminder.
StructuredCardPreview previewOfShape(const FloatingShape &shape, const NoteInputs &note,
                                     double centreFraction, double noteWidth);
StructuredCardPreview previewOfDivider(const FloatingDivider &divider, const NoteInputs &note,
                                       std::optional<double> widthFraction, double centreFraction);

// Media, files and embeds. Captions and titles passed in are already trimmed.
StructuredCardPreview previewOfVideo(const FloatingVideo &video, const NoteInputs &note,
                                     double displayedWidth, std::optional<double> mediaAspect,
                                     std::optional<FullPictureThumbnailSource> thumbnailSource,
                                     std::optional<SideTextEdge> sideTextEdge);
StructuredCardPreview previewOfImage(const FloatingImage &image, const NoteInputs &note,
                                     double displayedWidth, const std::optional<QString> &caption,
                                     std::optional<double> mediaAspect,
                                     std::optional<FullPictureThumbnailSource> thumbnailSource,
                                     std::optional<SideTextEdge> sideTextEdge);
StructuredCardPreview previewOfNoteEmbed(const FloatingNoteReference &reference,
                                         const NoteInputs &note, double displayedWidth,
                                         const std::optional<QString> &caption,
                                         const std::optional<QString> &targetTitle,
                                         const std::optional<QString> &bottomHex,
                                         const std::optional<QString> &textHex, bool isMissing);
StructuredCardPreview previewOfFileEmbed(const FloatingFileAttachment &file,
                                         const NoteInputs &note);
// A folder card carries no footnote mark.
StructuredCardPreview previewOfFolderShortcut(const FloatingFolderShortcut &folder,
                                              const NoteInputs &note, double displayedWidth);

// Text objects.
StructuredCardPreview previewOfLink(const FloatingLinkPreview &link, const NoteInputs &note,
                                    const std::optional<QString> &caption,
                                    const std::optional<QString> &title);
// The box's first 160 characters with the links that fall in them.
StructuredCardPreview previewOfTextBox(const FloatingTextBox &box, const NoteInputs &note,
                                       const std::optional<QString> &title);
StructuredCardPreview previewOfCode(const FloatingCodeBlock &code, const NoteInputs &note,
                                    const std::optional<QString> &caption, const QString &excerpt,
                                    int hiddenLineCount);
StructuredCardPreview previewOfContact(const FloatingContactCard &contact, const NoteInputs &note,
                                       const std::optional<QString> &name,
                                       const QString &displayValue);
// The first five lines of the map's outline, with their tints.
StructuredCardPreview previewOfMindMap(const FloatingMindMap &map, const NoteInputs &note);

// Cards. Clickers, progress bars and countdowns sit at the middle of their body rectangle.
StructuredCardPreview previewOfClicker(const FloatingClicker &clicker, const NoteInputs &note);
StructuredCardPreview previewOfProgress(const FloatingProgress &progress, const NoteInputs &note);
StructuredCardPreview previewOfCountdown(const FloatingCountdown &countdown,
                                         const NoteInputs &note);
// The clock as it reads at `now`.
StructuredCardPreview previewOfFocusTimer(const FloatingFocusTimer &timer, const NoteInputs &note,
                                          Date now = Date::now());
StructuredCardPreview previewOfShortcut(const FloatingShortcut &shortcut, const NoteInputs &note);

} // namespace ObjectPreviews
