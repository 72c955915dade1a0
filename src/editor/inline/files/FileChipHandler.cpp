#include "editor/inline/files/FileChipHandler.h"

#include "editor/inline/InlineItemFont.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/inline/files/FileChipText.h"
#include "editor/inline/files/chips/FileChipDrawing.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QPainter>

namespace {

const FileAttachment *shownRecord(const MirvoTextView &view, const QTextDocument &document,
                                  const QTextFormat &format)
{
    const FileAttachmentController &chips = view.fileAttachmentController();
    const std::optional<QUuid> id = FileChipText::chipID(document, format);
    return id && chips.theme ? chips.record(*id) : nullptr;
}

} // namespace

FileChipHandler::FileChipHandler(MirvoTextView &view) : QObject(&view), m_view(view) {}

QSizeF FileChipHandler::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    if (!document || !shownRecord(m_view, *document, format))
        return {};
    return {FileChipDrawing::width, FileChipDrawing::height};
}

double FileChipHandler::descent(QTextDocument *document, int, const QTextFormat &format)
{
    if (!document || !shownRecord(m_view, *document, format))
        return 0;
    return InlineItemFont::at(m_view, format).descent;
}

void FileChipHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                                 const QTextFormat &format)
{
    const FileAttachment *file = document ? shownRecord(m_view, *document, format) : nullptr;
    if (!painter || !file)
        return;
    const FileAttachmentController &chips = m_view.fileAttachmentController();
    const FileChipTheme &theme = *chips.theme;
    painter->save();
    painter->setOpacity(painter->opacity() * m_view.noteTextOpacity());
    const QRectF chip(rect.topLeft(), QSizeF(FileChipDrawing::width, FileChipDrawing::height));
    const QRectF icon = FileChipDrawing::iconRect(chip);
    drawFileChipIcon(*painter, theme, false, false, icon);
    drawFileChipExtension(*painter, file->fileExtension, theme, icon);
    if (chips.editingAttachmentID() != file->id)
        drawFileChipName(*painter, file->filename, theme, FileChipDrawing::nameLineRect(chip));
    painter->restore();
}
