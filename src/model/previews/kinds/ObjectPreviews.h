#pragma once

#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

struct FloatingChecklist;
struct FloatingClicker;
struct FloatingCodeBlock;
struct FloatingContactCard;
struct FloatingCountdown;
struct FloatingDivider;
struct FloatingFileAttachment;
struct FloatingFocusTimer;
struct FloatingFolderShortcut;
struct FloatingImage;
struct FloatingLinkPreview;
struct FloatingMindMap;
struct FloatingNoteReference;
struct FloatingProgress;
struct FloatingShape;
struct FloatingShortcut;
struct FloatingTable;
struct FloatingTextBox;
struct FloatingVideo;
struct TableColumn;
struct TableRow;

// One card mini per floating object, from the object's record and what the caller worked out
// for the whole note: where each object's body lies in the card's text column, the column's
// width, the note text's horizontal inset and the objects an enabled reminder points at. The
// builders read nothing else; a field a kind does not use keeps its default.
namespace ObjectPreviews {

// Object id → its body rectangle in the text column.
using BodyRects = QHash<QUuid, Rect>;
using Kind = StructuredCardPreview::Kind;
using SideTextEdge = StructuredCardPreview::SideTextEdge;

// Tables and checklists: at most 4 columns and 5 rows of a table, 5 rows of a checklist.
StructuredCardPreview previewOfTable(const FloatingTable &table, const BodyRects &bodyRects,
                                     const QSet<QUuid> &reminderObjects, double contentWidth,
                                     double textInset);
StructuredCardPreview previewOfChecklist(const FloatingChecklist &checklist,
                                         const BodyRects &bodyRects,
                                         const QSet<QUuid> &reminderObjects, double contentWidth,
                                         double textInset);
// The links of one previewed row, one list per previewed column; none where the column is not
// text or the cell shows something other than what was typed.
QList<QList<TextHyperlink>> tableRowCellLinks(qsizetype rowIndex, const TableRow &row,
                                              const QList<TableColumn> &columns,
                                              const QList<QList<QString>> &displayRows);

// Drawn objects. A shape is never marked by a reminder.
StructuredCardPreview previewOfShape(const FloatingShape &shape, const BodyRects &bodyRects,
                                     double contentWidth, double centreFraction, double noteWidth);
StructuredCardPreview previewOfDivider(const FloatingDivider &divider, const BodyRects &bodyRects,
                                       const QSet<QUuid> &reminderObjects, double contentWidth,
                                       std::optional<double> widthFraction, double centreFraction);

// Media, files and embeds. Captions and titles passed in are already trimmed.
StructuredCardPreview previewOfVideo(const FloatingVideo &video, const BodyRects &bodyRects,
                                     const QSet<QUuid> &reminderObjects, double contentWidth,
                                     double textInset, double displayedWidth,
                                     std::optional<double> mediaAspect,
                                     std::optional<FullPictureThumbnailSource> thumbnailSource,
                                     std::optional<SideTextEdge> sideTextEdge);
StructuredCardPreview previewOfImage(const FloatingImage &image, const BodyRects &bodyRects,
                                     const QSet<QUuid> &reminderObjects, double contentWidth,
                                     double textInset, double displayedWidth,
                                     const std::optional<QString> &caption,
                                     std::optional<double> mediaAspect,
                                     std::optional<FullPictureThumbnailSource> thumbnailSource,
                                     std::optional<SideTextEdge> sideTextEdge);
StructuredCardPreview previewOfNoteEmbed(const FloatingNoteReference &reference,
                                         const BodyRects &bodyRects,
                                         const QSet<QUuid> &reminderObjects, double contentWidth,
                                         double textInset, double displayedWidth,
                                         const std::optional<QString> &caption,
                                         const std::optional<QString> &targetTitle,
                                         const std::optional<QString> &bottomHex,
                                         const std::optional<QString> &textHex, bool isMissing);
StructuredCardPreview previewOfFileEmbed(const FloatingFileAttachment &file,
                                         const BodyRects &bodyRects,
                                         const QSet<QUuid> &reminderObjects, double contentWidth,
                                         double textInset);
// A folder card carries no footnote mark.
StructuredCardPreview previewOfFolderShortcut(const FloatingFolderShortcut &folder,
                                              const BodyRects &bodyRects,
                                              const QSet<QUuid> &reminderObjects,
                                              double contentWidth, double textInset,
                                              double displayedWidth);

// Text objects.
StructuredCardPreview previewOfLink(const FloatingLinkPreview &link, const BodyRects &bodyRects,
                                    const QSet<QUuid> &reminderObjects, double contentWidth,
                                    double textInset, const std::optional<QString> &caption,
                                    const std::optional<QString> &title);
// The box's first 160 characters with the links that fall in them.
StructuredCardPreview previewOfTextBox(const FloatingTextBox &box, const BodyRects &bodyRects,
                                       const QSet<QUuid> &reminderObjects, double contentWidth,
                                       double textInset, const std::optional<QString> &title);
StructuredCardPreview previewOfCode(const FloatingCodeBlock &code, const BodyRects &bodyRects,
                                    const QSet<QUuid> &reminderObjects, double contentWidth,
                                    double textInset, const std::optional<QString> &caption,
                                    const QString &excerpt, int hiddenLineCount);
StructuredCardPreview previewOfContact(const FloatingContactCard &contact,
                                       const BodyRects &bodyRects,
                                       const QSet<QUuid> &reminderObjects, double contentWidth,
                                       double textInset, const std::optional<QString> &name,
                                       const QString &displayValue);
// The first five lines of the map's outline, with their tints.
StructuredCardPreview previewOfMindMap(const FloatingMindMap &map, const BodyRects &bodyRects,
                                       const QSet<QUuid> &reminderObjects, double contentWidth,
                                       double textInset);

// Cards. Clickers, progress bars and countdowns sit at the middle of their body rectangle.
StructuredCardPreview previewOfClicker(const FloatingClicker &clicker, const BodyRects &bodyRects,
                                       const QSet<QUuid> &reminderObjects, double contentWidth);
StructuredCardPreview previewOfProgress(const FloatingProgress &progress,
                                        const BodyRects &bodyRects,
                                        const QSet<QUuid> &reminderObjects, double contentWidth);
StructuredCardPreview previewOfCountdown(const FloatingCountdown &countdown,
                                         const BodyRects &bodyRects,
                                         const QSet<QUuid> &reminderObjects, double contentWidth);
// The clock as it reads at `now`.
StructuredCardPreview previewOfFocusTimer(const FloatingFocusTimer &timer,
                                          const BodyRects &bodyRects,
                                          const QSet<QUuid> &reminderObjects, double contentWidth,
                                          double textInset, Date now = Date::now());
StructuredCardPreview previewOfShortcut(const FloatingShortcut &shortcut,
                                        const BodyRects &bodyRects,
                                        const QSet<QUuid> &reminderObjects, double contentWidth,
                                        double textInset);

} // namespace ObjectPreviews
