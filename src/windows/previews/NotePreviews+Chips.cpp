/*
 * Turns a note's floating objects into the small chips shown on its card. Each kind has its own
 * loop that only appends, so the order of the loops is the order of the chips, and the record's
 * order holds within a kind. Excluded objects are skipped in every loop. Kinds that depend on a
 * stored file ask through one existence cache, which the caller may share with other preview
 * steps. The result holds all chips along with the number beyond the shown limit.
 */
#include "windows/previews/NotePreviews.h"

#include "model/attachments/GridAttachmentCategory.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/FloaterChipTexts.h"
#include "model/previews/FloaterThumb.h"
#include "model/previews/FullPictureThumbnailSource.h"
#include "model/previews/PreviewText.h"
#include "model/previews/kinds/ImageThumbnailSource.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/FolderBookmark.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/FileExistenceCache.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Limits both the text recognized in images and the transcripts of videos, so long ones don't
// travel whole with a chip.
constexpr qsizetype chipTranscriptLimit = 240;

// Looks the text up under one translation context, so the English words passed in must match the
// entries there.
QString thumbText(const char *english)
{
    return QCoreApplication::translate("FloaterThumbs", english);
}

// Fills in what all kinds have in common; the caller adds sources, links or transcripts. The
// filename field also carries titles and summaries for kinds that have no file.
FloaterThumb floaterChip(const QUuid &objectID, FloaterThumb::Kind kind,
                         std::optional<QString> filename = std::nullopt)
{
    FloaterThumb thumb;
    // A chip has no identity across builds; its object does.
    thumb.id = QUuid::createUuid();
    // Since id is new on each build, code that has to find the object again must use attachmentID.
    thumb.attachmentID = objectID;
    thumb.kind = kind;
    thumb.filename = std::move(filename);
    return thumb;
}

} // namespace

FloaterThumbs NotePreviews::floaterThumbs(const NoteRecord &record,
                                          const QSet<QUuid> &excludedObjectIDs,
                                          FileExistenceCache *existence)
{
    using namespace FloaterChipTexts;
    using Kind = FloaterThumb::Kind;
    // Read once, so all focus timers of a pass are summed up for the same moment.
    const Date now = Date::now();
    FileExistenceCache ownCache;
    // The local cache is used only when the caller passes none. It is declared outside the choice
    // so that the reference stays valid for the whole method.
    FileExistenceCache &files = existence ? *existence : ownCache;
    // The stored file of a video or file object, when it is there, asked once a pass.
    const AttachmentFolder attachments(m_store.paths().attachments);
    // Gives the path only if the file exists, so the loops can test the result instead of asking
    // the cache themselves.
    const auto storedFile = [&](const QUuid &id, const QString &extension) {
        const QString path = attachments.filePath(id, extension);
        return files.exists(path) ? std::optional(path) : std::nullopt;
    };
    QList<FloaterThumb> thumbs;
    const auto shown = [&](const QUuid &id) {
        return !excludedObjectIDs.contains(id);
    };

    for (const FloatingImage &image : record.floatingImages) {
        if (!shown(image.id))
            continue;
        const std::optional<QUrl> file = imageSidecarURL(image, &files);
        // An image needs either bytes in the record or a file. Data without a file is enough, and
        // so is a file without data; with neither there is nothing to show and the chip is
        // dropped.
        if ((!image.data || image.data->isEmpty()) && !file)
            continue;
        FloaterThumb thumb = floaterChip(image.id, Kind::image);
        thumb.thumbnailSource = ObjectPreviews::imageThumbnailSource(image, file);
        thumb.fileExtension = image.fileExtension;
        thumb.sidecarURL = file;
        thumb.transcript =
            PreviewText::clippedPreviewText(image.recognizedText, chipTranscriptLimit);
        thumbs.append(std::move(thumb));
    }
    for (const FloatingVideo &video : record.floatingVideos) {
        if (!shown(video.id))
            continue;
        // Unlike an image, a video has no data in the record to fall back on here, so a missing
        // file means no chip.
        const std::optional<QString> file = storedFile(video.id, video.fileExtension);
        if (!file)
            continue;
        FloaterThumb thumb =
            floaterChip(video.id, video.isAudioOnly ? Kind::audio : Kind::video, video.filename);
        const QUrl url = QUrl::fromLocalFile(*file);
        // Audio has no picture, so its chip goes without a thumbnail source but still gets the
        // file's link and the transcript.
        if (!video.isAudioOnly)
            thumb.thumbnailSource = FullPictureThumbnailSource::floatingVideo(
                video.id, *file,
                FullPictureThumbnailSource::imageAspectRatio(video.naturalWidth,
                                                             video.naturalHeight, std::nullopt));
        thumb.fileExtension = video.fileExtension;
        thumb.sidecarURL = url;
        thumb.transcript = PreviewText::clippedPreviewText(video.transcript, chipTranscriptLimit);
        thumbs.append(std::move(thumb));
    }
    for (const FloatingFileAttachment &file : record.floatingFileAttachments) {
        if (!shown(file.id))
            continue;
        // The chip is made before the file is looked up: a missing file still leaves a chip with
        // name and extension, only without link and thumbnail.
        FloaterThumb thumb = floaterChip(file.id, Kind::file, file.filename);
        thumb.fileExtension = file.fileExtension;
        if (const std::optional<QString> path = storedFile(file.id, file.fileExtension)) {
            const QUrl url = QUrl::fromLocalFile(*path);
            thumb.sidecarURL = url;
            const GridAttachmentCategory category =
                GridAttachmentCategories::classify(file.fileExtension);
            // The category comes from the extension alone. Kinds other than image and video keep
            // the link but get no thumbnail source.
            if (category == GridAttachmentCategory::image)
                thumb.thumbnailSource = FullPictureThumbnailSource::fileImage(file.id, *path);
            else if (category == GridAttachmentCategory::video)
                thumb.thumbnailSource = FullPictureThumbnailSource::fileVideo(file.id, *path);
        }
        thumbs.append(std::move(thumb));
    }
    for (const FloatingCodeBlock &code : record.floatingCodeBlocks) {
        if (!shown(code.id))
            continue;
        FloaterThumb thumb = floaterChip(code.id, Kind::code);
        thumb.codeLanguage = code.language;
        thumbs.append(std::move(thumb));
    }
    // From here on most kinds need only a label. A title that trims to nothing is passed as none,
    // so the chip carries no filename instead of a blank one.
    for (const FloatingTable &table : record.floatingTables) {
        if (shown(table.id))
            thumbs.append(
                floaterChip(table.id, Kind::table, TextCharacters::trimmedOrNone(table.title)));
    }
    for (const FloatingChecklist &checklist : record.floatingChecklists) {
        if (shown(checklist.id))
            thumbs.append(floaterChip(checklist.id, Kind::checklist,
                                      TextCharacters::trimmedOrNone(checklist.title)));
    }
    for (const FloatingFolderShortcut &folder : record.floatingFolderShortcuts) {
        if (!shown(folder.id))
            continue;
        FloaterThumb thumb = floaterChip(folder.id, Kind::folder, folder.displayName);
        // A bookmark that does not resolve, such as one for a deleted folder, only leaves out the
        // link. The chip keeps the bookmark data either way.
        if (const std::optional<QString> path = FolderBookmark::resolve(folder.bookmarkData))
            thumb.sidecarURL = QUrl::fromLocalFile(*path);
        thumb.folderBookmarkData = folder.bookmarkData;
        thumbs.append(std::move(thumb));
    }
    for (const FloatingClicker &clicker : record.floatingClickers) {
        if (shown(clicker.id))
            thumbs.append(floaterChip(clicker.id, Kind::clicker, clickerSummary(clicker)));
    }
    for (const FloatingProgress &progress : record.floatingProgress) {
        if (shown(progress.id))
            thumbs.append(floaterChip(progress.id, Kind::progress, progressSummary(progress)));
    }
    for (const FloatingMindMap &map : record.floatingMindMaps) {
        if (shown(map.id))
            thumbs.append(floaterChip(map.id, Kind::mindMap, mindMapSummary(map)));
    }
    for (const FloatingFocusTimer &timer : record.floatingFocusTimers) {
        if (shown(timer.id))
            thumbs.append(floaterChip(timer.id, Kind::focusTimer, focusTimerSummary(timer, now)));
    }
    for (const FloatingShortcut &shortcut : record.floatingShortcuts) {
        // The translated word is handed over as the name to use when the shortcut has none of its
        // own.
        if (shown(shortcut.id))
            thumbs.append(floaterChip(shortcut.id, Kind::shortcut,
                                      chipName(shortcut.name, thumbText("Shortcut"))));
    }
    for (const FloatingCountdown &countdown : record.floatingCountdowns) {
        if (shown(countdown.id))
            thumbs.append(floaterChip(countdown.id, Kind::countdown, countdownSummary(countdown)));
    }
    for (const FloatingContactCard &contact : record.floatingContactCards) {
        if (shown(contact.id))
            thumbs.append(floaterChip(contact.id, Kind::contact,
                                      TextCharacters::trimmedOrNone(contact.name)));
    }
    for (const FloatingTextBox &box : record.floatingTextBoxes) {
        // Text boxes placed behind the text get no chip, and so do not add to the extra count
        // either.
        if (shown(box.id) && !box.isBehindText)
            thumbs.append(
                floaterChip(box.id, Kind::textBox, TextCharacters::trimmedOrNone(box.title)));
    }
    for (const FloatingLinkPreview &link : record.floatingLinkPreviews) {
        // A link always gets a label: with a title that trims to nothing, its domain is used.
        if (shown(link.id))
            thumbs.append(
                floaterChip(link.id, Kind::link,
                            TextCharacters::trimmedOrNone(link.title).value_or(link.domain)));
    }
    for (const FloatingNoteReference &reference : record.floatingNoteReferences) {
        if (!shown(reference.id))
            continue;
        // The title is read from the store at each build, so a renamed target shows its current
        // name. A reference whose target is gone keeps its chip, labelled as missing.
        const std::optional<NoteRecord> target = m_store.noteByID(reference.targetNoteID);
        thumbs.append(floaterChip(reference.id, Kind::noteEmbed,
                                  target ? target->displayTitle() : thumbText("Missing note")));
    }

    // The list itself is not cut; drawing only the first ones is left to the reader of the result.
    // Two chips over the limit give 2, and a shorter list gives 0 rather than a negative number.
    // The count has to be taken before thumbs is moved from in the return.
    const qsizetype extra = std::max<qsizetype>(thumbs.size() - FloaterThumbs::shownLimit, 0);
    return {std::move(thumbs), extra};
}
