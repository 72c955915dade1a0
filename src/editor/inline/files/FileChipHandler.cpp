/*
 * Supplies the note layout with the size, descent and painting of a file chip. All three callbacks
 * look the record up afresh through shownRecord, so they agree on whether a chip is visible, and a
 * rename or new colours need only a redraw. Nothing about a chip is kept here between calls.
 */
#include "editor/inline/files/FileChipHandler.h"

#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineObjectHandler.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/inline/files/FileChipText.h"
#include "editor/inline/files/chips/FileChipDrawing.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QPainter>

namespace {

// A record counts as shown only when the theme is set too; drawChip relies on this when it
// dereferences the theme unchecked.
const FileAttachment *shownRecord(const MirvoTextView &view, const QTextDocument *document,
                                  const QTextFormat &format)
{
    if (!document)
        return nullptr;
    const FileAttachmentController &chips = view.fileAttachmentController();
    const std::optional<QUuid> id = FileChipText::chipID(*document, format);
    return id && chips.theme ? chips.record(*id) : nullptr;
}

void drawChip(QPainter &painter, const MirvoTextView &view, const QRectF &rect,
              const FileAttachment &file)
{
    const FileAttachmentController &chips = view.fileAttachmentController();
    const FileChipTheme &theme = *chips.theme;
    painter.save();
    // Multiplied rather than replaced, so an opacity already on the painter still applies: 0.5
    // outside and 0.8 for the note give 0.4.
    painter.setOpacity(painter.opacity() * view.noteTextOpacity());
    // Only the top-left corner of the given rectangle is used; the size is the same fixed one the
    // layout was told.
    const QRectF chip(rect.topLeft(), QSizeF(FileChipDrawing::width, FileChipDrawing::height));
    const QRectF icon = FileChipDrawing::iconRect(chip);
    // Chips in the text are painted in their resting look, neither hovered nor pressed.
    drawFileChipIcon(painter, theme, false, false, icon);
    drawFileChipExtension(painter, file.fileExtension, theme, icon);
    if (chips.editingAttachmentID() != file.id)
        drawFileChipName(painter, file.filename, theme, FileChipDrawing::nameLineRect(chip));
    painter.restore();
}

} // namespace

// The callbacks hold the view by reference, so it must outlive the handler. The handler comes from
// a plain new and has no parent set here.
InlineObjectHandler *makeFileChipHandler(MirvoTextView &view)
{
    return new InlineObjectHandler(
        view, {[&view](QTextDocument *document, const QTextFormat &format) {
                   if (!shownRecord(view, document, format))
                       return QSizeF();
                   return QSizeF(FileChipDrawing::width, FileChipDrawing::height);
               },
               [&view](QTextDocument *document, const QTextFormat &format) {
                   if (!shownRecord(view, document, format))
                       return 0.0;
                   return InlineItemFont::at(view, format).descent;
               },
               [&view](QPainter &painter, const QRectF &rect, QTextDocument *document,
                       const QTextFormat &format) {
                   if (const FileAttachment *file = shownRecord(view, document, format))
                       drawChip(painter, view, rect, *file);
               }});
}
