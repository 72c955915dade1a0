/*
 * Decides which attachments of a note become archive files, without doing any of the work.
 * Attachments in the text come first, then floating images, files, videos and code blocks, and
 * each one accepted adds a job to the list shared by the whole run. The plan keeps the name and
 * job index it got back, which later links the job's result to the object. As names are handed out
 * in this order, an earlier object keeps its preferred name when two clash.
 */
#include "store/notearchive/ArchiveSidecarPlan.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/AttachmentFileName.h"
#include "store/attachments/AttachmentNames.h"

#include <QtCore/QStringEncoder>

namespace {

// The id is written in upper case without braces; on a case-sensitive file system any other
// spelling would miss the stored file.
QString storedFilePath(const QString &attachmentsFolder, const QUuid &id, const QString &extension)
{
    return attachmentsFolder + u'/' + id.toString(QUuid::WithoutBraces).toUpper() + u'.' +
           sanitizedFileExtension(extension);
}

bool isChip(const TextAttachment &attachment, QLatin1StringView prefix)
{
    return StoredRichText::markerId(prefix, attachment.fileName).has_value();
}

void planInlineAttachments(const NoteRecord &note, const AttributedText &text,
                           const QString &attachmentsFolder, ArchiveSidecarPlan &plan,
                           ArchiveSidecarJobs &run)
{
    // Holds pointers into the note's own list, which stays unchanged while this function runs.
    QHash<QUuid, const FileAttachment *> files;
    for (const FileAttachment &file : note.fileAttachments)
        if (!files.contains(file.id)) // the first of a shared id wins
            files.insert(file.id, &file);
    int pictureNumber = 0;
    for (const PlacedAttachment &placed : text.attachments()) {
        const TextAttachment &attachment = placed.attachment;
        // Code blocks are written into the text itself; tallies and ratings are text too.
        if (attachment.kind == AttachmentKind::CodeBlock)
            continue;
        // A file chip ends here whether or not its file is found, so it is never taken for a
        // picture and does not use up a picture number.
        if (const auto chipID = StoredRichText::fileMarkerId(attachment.fileName)) {
            if (const FileAttachment *file = files.value(*chipID)) {
                const auto [name, index] = appendArchiveSidecarJob(
                    file->filename,
                    ArchiveSidecarJob::CopyFile{
                        storedFilePath(attachmentsFolder, file->id, file->fileExtension)},
                    run);
                plan.inlineFiles.append({*chipID, name, index});
            }
            continue;
        }
        // A tally needs a readable marker id after its prefix, while for a rating the prefix is
        // enough. A name with the tally prefix but no such id is treated as a picture.
        if (isChip(attachment, QLatin1StringView("mirvo-tally-")) ||
            attachment.fileName.startsWith(QLatin1StringView("mirvo-rating-")))
            continue;
        // Pictures without content are counted too: if the second has none and the third has no
        // name, the third becomes "image-3.png".
        ++pictureNumber;
        if (!attachment.contents) {
            // Keeps the picture's place in the list; having no job index, it is later counted as
            // missing.
            plan.inlineImages.append({QString(), std::nullopt});
            continue;
        }
        const QString preferred = attachment.fileName.isEmpty()
                                      ? QStringLiteral("image-%1.png").arg(pictureNumber)
                                      : attachment.fileName;
        const auto [name, index] = appendArchiveSidecarJob(preferred, *attachment.contents, run);
        plan.inlineImages.append({name, index});
    }
}

template <typename Object>
void planStoredCopies(const QList<Object> &objects, const QString &attachmentsFolder,
                      QList<ArchiveSidecarPlan::Floating<Object>> &entries,
                      ArchiveSidecarJobs &run)
{
    for (const Object &object : objects) {
        const auto [name, index] = appendArchiveSidecarJob(
            object.filename,
            ArchiveSidecarJob::CopyFile{
                storedFilePath(attachmentsFolder, object.id, object.fileExtension)},
            run);
        entries.append({object, name, index});
    }
}

} // namespace

// `usedNames` has to be the set of the whole run, since all notes share one files folder.
QString uniqueArchiveFileName(const QString &preferred, QSet<QString> &usedNames)
{
    const QString trimmed = preferred.trimmed();
    return uniqueFileName(trimmed.isEmpty() ? QStringLiteral("attachment") : trimmed, usedNames);
}

std::pair<QString, qsizetype> appendArchiveSidecarJob(const QString &preferred,
                                                      ArchiveSidecarJob::Payload payload,
                                                      ArchiveSidecarJobs &run)
{
    const QString name = uniqueArchiveFileName(preferred, run.usedNames);
    run.jobs.append({name, std::move(payload)});
    // Jobs are only ever appended, so an index given out stays right: the first job gets 0, the
    // next 1.
    return {name, run.jobs.size() - 1};
}

ArchiveSidecarPlan planArchiveSidecars(const NoteRecord &note,
                                       const std::optional<AttributedText> &richText,
                                       const QString &attachmentsFolder,
                                       ArchiveSidecarJobs &run)
{
    ArchiveSidecarPlan plan;
    // A note without rich text has no inline attachments to plan, but its floating objects below
    // are still planned.
    if (richText && !richText->isEmpty())
        planInlineAttachments(note, *richText, attachmentsFolder, plan, run);

    int imageNumber = 0;
    for (const FloatingImage &image : note.floatingImages) {
        ++imageNumber;
        // An image that carries its bytes is written from them; otherwise the stored file is
        // copied.
        ArchiveSidecarJob::Payload payload =
            image.data ? ArchiveSidecarJob::Payload(*image.data)
                       : ArchiveSidecarJob::CopyFile{
                             storedFilePath(attachmentsFolder, image.id, image.fileExtension)};
        // Numbers start again at 1 for each note, so a second note asking for
        // "floating-image-1.png" relies on the unique naming to get a name of its own.
        const auto [name, index] = appendArchiveSidecarJob(
            QStringLiteral("floating-image-%1.%2").arg(imageNumber).arg(image.fileExtension),
            std::move(payload), run);
        plan.floatingImages.append({image, name, index});
    }
    planStoredCopies(note.floatingFileAttachments, attachmentsFolder, plan.floatingFiles, run);
    planStoredCopies(note.floatingVideos, attachmentsFolder, plan.floatingVideos, run);

    int codeNumber = 0;
    for (const FloatingCodeBlock &block : note.floatingCodeBlocks) {
        // Counted before encoding is tried, so a block that fails leaves a gap: with the second
        // unusable, the files are numbered 1 and 3.
        ++codeNumber;
        const QString extension =
            CodeBlockLanguages::fileExtension(block.language, block.code)
                .value_or(QStringLiteral("txt"));
        // A lone surrogate has no UTF-8 form: the block is reported missing, never mangled.
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        // The encoder works only when its result is converted to a QByteArray. With `auto` here,
        // `hasError` would be asked before anything had been encoded.
        QByteArray bytes = utf8.encode(block.code);
        if (utf8.hasError()) {
            // The block gets no job and no entry, so this count is the only trace from which the
            // manifest step can report it.
            ++plan.planFailures;
            continue;
        }
        const auto [name, index] = appendArchiveSidecarJob(
            QStringLiteral("floating-code-%1.%2").arg(codeNumber).arg(extension),
            std::move(bytes), run);
        plan.floatingCodeBlocks.append({block, name, index});
    }
    return plan;
}
