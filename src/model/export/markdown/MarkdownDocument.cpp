/*
 * Builds the finished Markdown text of a note: the marked text becomes inline Markdown, object
 * characters are replaced by their entries, and the renderer wraps the result together with the
 * files the body did not name.
 */
#include "model/export/markdown/MarkdownDocument.h"

#include "model/export/markdown/MarkdownBlackout.h"
#include "model/export/markdown/MarkdownBody.h"
#include "model/export/markdown/MarkdownInlineObjects.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"

QString markdownDocumentText(const NoteRecord &exportCopy, const AttributedText &textWithMarkers,
                             const QList<TextRange> &blackout, const MarkdownExportedFiles &files,
                             MarkdownNoteTitleLookup linkedNoteTitle)
{
    const QString inlineMarkdown = markdownInlineText(textWithMarkers, blackout, exportCopy.fontSize);
    const MarkdownBodySubstitution body =
        substituteMarkdownBodyORCs(inlineMarkdown, files.inlineEntries, files.hasFolder);
    // The renderer reads the body from a note, so a copy carries it and the caller's record stays
    // unchanged.
    NoteRecord note = exportCopy;
    note.text = body.text;
    QStringList unreferenced;
    // Inline names come first, then written files; a name the body already references is left out.
    for (const QString &name : markdownInlineNames(files.inlineEntries) + files.writtenNames) {
        if (!body.referencedNames.contains(name))
            unreferenced.append(name);
    }
    return renderMarkdownBody(note, unreferenced, files.nameByID, files.hasFolder,
                              std::move(linkedNoteTitle));
}
