/*
 * Turns a note's floating objects into card minis from top to bottom and hands them on to be
 * placed in the text. Each object becomes an entry made of its top and a builder; what the builder
 * needs from the store or the disk is fetched first and captured by value. The entries are cut to
 * the limit and merged, and just those left run their builder. Dividers are gathered in a list of
 * their own, so they do not use up the places of the other objects.
 */
#include "windows/previews/NotePreviews.h"

#include "model/appearance/NotePaperColors.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/cards/ContactActions.h"
#include "model/previews/InlineReminderPreviews.h"
#include "model/previews/StructuredCardPlacement.h"
#include "model/previews/fan/FanObjectPlacement.h"
#include "model/previews/kinds/ImageThumbnailSource.h"
#include "model/previews/kinds/ObjectPreviewInputs.h"
#include "model/previews/kinds/ObjectPreviews.h"
#include "model/previews/kinds/PreviewEntries.h"
#include "model/values/text/TextCharacters.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/FileExistenceCache.h"

#include <QtCore/QUrl>
#include <memory>

namespace {

// Counts for objects and for dividers separately, so a limited card can hold 12 of each, 24 minis
// in all.
constexpr qsizetype cardPreviewLimit = 12;
// These widths serve objects whose record holds none. Note embeds and folder shortcuts take theirs
// unchanged, while the one for videos is first held to the content width.
constexpr double embedDefaultWidth = 160;
constexpr double folderDefaultWidth = 132;
constexpr double videoDefaultWidth = 360;

// The origin's height is 0 here, whereas placeObjectPreviews starts at the text's top offset, so
// the two sets of rectangles must not be mixed.
ObjectPreviews::BodyRects bodyRectsOf(const NoteRecord &record, double contentWidth)
{
    ObjectPreviews::BodyRects rects;
    for (const auto &body : FanObjectPlacement::reconstructedBodies(
             record, contentWidth, Point(StructuredCardPlacement::textInset, 0)))
        rects.insert(body.objectID, body.rect); // keeps the first of a shared id
    return rects;
}

// A title of nothing but blanks counts as no title. A border alone is enough to show the box, even
// when its text is just spaces and line breaks.
bool textBoxShowsNothing(const FloatingTextBox &box)
{
    return TextCharacters::trimmedWhitespaceAndNewlines(box.text).isEmpty() &&
           !TextCharacters::trimmedOrNone(box.title) && !box.hasBorder;
}

} // namespace

// Builds and places in one go. The fan's full preview runs the two halves itself, because it
// places the minis only when the attributed text reads the same as the body.
QList<StructuredCardPreview>
NotePreviews::structuredPreviews(const NoteRecord &record, bool unlimited,
                                 const std::optional<QString> &bodyText,
                                 FileExistenceCache *existence)
{
    FileExistenceCache ownCache;
    QList<StructuredCardPreview> previews =
        unplacedStructuredPreviews(record, unlimited, existence ? *existence : ownCache);
    if (previews.isEmpty())
        return previews;
    return placeObjectPreviews(std::move(previews), record, bodyText);
}

QList<StructuredCardPreview> NotePreviews::unplacedStructuredPreviews(const NoteRecord &record,
                                                                      bool unlimited,
                                                                      FileExistenceCache &files)
{
    using namespace ObjectPreviews;
    using namespace ObjectPreviewInputs;
    const NoteGeometry geometry = NoteGeometry::ofFrameWidth(record.frame.width());
    const double contentWidth = geometry.contentWidth;
    // Filled here while it can still be changed, then shared as const. Each builder holds a
    // pointer to this one set, so the rectangles and ids exist once however many entries there
    // are.
    auto shared = std::make_shared<NoteInputs>();
    shared->bodyRects = bodyRectsOf(record, contentWidth);
    shared->reminderObjects = InlineReminderPreviews::reminderAnchoredObjectIDs(record);
    shared->contentWidth = contentWidth;
    const std::shared_ptr<const NoteInputs> in = shared;
    const bool dark = m_store.preferences().isDarkMode;
    const AttachmentFolder attachments(m_store.paths().attachments);

    QList<PreviewEntry> objects;
    QList<PreviewEntry> dividers;
    // The order of the loops below is the kind order that decides between objects with equal tops;
    // moving a loop changes which of them comes first.
    const auto add = [&objects](double y, std::function<StructuredCardPreview()> builder) {
        objects.append({y, std::move(builder)});
    };

    for (const FloatingTable &table : record.floatingTables)
        add(table.y, [in, table] { return previewOfTable(table, *in); });
    for (const FloatingChecklist &checklist : record.floatingChecklists)
        add(checklist.y, [in, checklist] { return previewOfChecklist(checklist, *in); });
    for (const FloatingShape &shape : record.floatingShapes) {
        // Skipped before an entry is made, so a hidden shape takes none of the twelve places.
        if (shape.isBehindText || shape.isInvisible)
            continue;
        // The middle of the shape is measured against the whole note, not the content column: x
        // 100 with width 50 puts it at 125 of the note's width.
        const double centre = noteFraction(shape.x + shape.width * 0.5, geometry.noteWidth);
        add(shape.y, [in, shape, centre, noteWidth = geometry.noteWidth] {
            return previewOfShape(shape, *in, centre, noteWidth);
        });
    }
    for (const FloatingDivider &divider : record.floatingDividers) {
        // Worked out against the note's width as well, and passed to the builder as numbers so
        // that it needs no geometry.
        const DividerFractions fractions =
            dividerFractions(divider.widthPoints, divider.x, geometry.noteWidth);
        dividers.append({divider.y, [in, divider, fractions] {
                             return previewOfDivider(divider, *in, fractions.width,
                                                     fractions.centre);
                         }});
    }
    for (const FloatingVideo &video : record.floatingVideos) {
        const QString path = attachments.filePath(video.id, video.fileExtension);
        // Checked now, through the cache shared with the images; the builder gets just the
        // outcome, a frame source or none.
        const bool hasFile = files.exists(path);
        const std::optional<double> aspect = FullPictureThumbnailSource::imageAspectRatio(
            video.naturalWidth, video.naturalHeight, std::nullopt);
        // A recorded width comes first. Without one, a content width of 300 gives 300 and one of
        // 500 gives 360, the smaller of the two values.
        const double width = displayedMediaWidth(
            video.widthPoints.value_or(std::min(contentWidth, videoDefaultWidth)), contentWidth);
        std::optional<StructuredCardPreview::SideTextEdge> side;
        std::optional<FullPictureThumbnailSource> frame;
        // For sound alone both the side and the frame stay empty. A video whose file is missing
        // keeps its text side but has no frame.
        if (!video.isAudioOnly) {
            side = textSide(video.x, width, contentWidth);
            if (hasFile)
                frame = FullPictureThumbnailSource::floatingVideo(video.id, path, aspect);
        }
        add(video.y, [in, video, width, aspect, frame, side] {
            return previewOfVideo(video, *in, width, aspect, frame, side);
        });
    }
    for (const FloatingNoteReference &reference : record.floatingNoteReferences) {
        // The target may no longer exist. The embed still gets its entry then, with title and
        // colours empty and the missing flag set. Otherwise the colours are those of the note
        // pointed to, not of the note that holds the embed.
        const std::optional<NoteRecord> target = m_store.noteByID(reference.targetNoteID);
        std::optional<QString> title, bottom, text;
        if (target) {
            title = target->numberedDisplayTitle(m_store.notes());
            bottom = NotePaperColors::of(*target, dark).bottomHex;
            text = target->textColorHex(dark);
        }
        const std::optional<QString> caption = TextCharacters::trimmedOrNone(reference.caption);
        const double width = reference.widthPoints.value_or(embedDefaultWidth);
        add(reference.y, [in, reference, width, caption, title, bottom, text, missing = !target] {
            return previewOfNoteEmbed(reference, *in, width, caption, title, bottom, text, missing);
        });
    }
    for (const FloatingFileAttachment &file : record.floatingFileAttachments)
        add(file.y, [in, file] { return previewOfFileEmbed(file, *in); });
    for (const FloatingFolderShortcut &folder : record.floatingFolderShortcuts) {
        const double width = folder.widthPoints.value_or(folderDefaultWidth);
        add(folder.y, [in, folder, width] { return previewOfFolderShortcut(folder, *in, width); });
    }
    for (const FloatingImage &image : record.floatingImages) {
        // An image without a file still gets its entry; the empty URL goes to
        // imageThumbnailSource, which decides what source there is.
        const std::optional<QUrl> file = imageSidecarURL(image, &files);
        const std::optional<FullPictureThumbnailSource> source = imageThumbnailSource(image, file);
        // The crop takes part in the ratio here, while the video loop passes none.
        const std::optional<double> aspect = FullPictureThumbnailSource::imageAspectRatio(
            image.naturalWidth, image.naturalHeight, image.cropRect);
        const std::optional<QString> caption = TextCharacters::trimmedOrNone(image.caption);
        // Without a recorded width the image takes its share of the content width: a fraction of
        // 0.5 in a column of 400 gives 200.
        const double width = displayedMediaWidth(
            image.widthPoints.value_or(contentWidth * image.widthFraction), contentWidth);
        const auto side = textSide(image.x, width, contentWidth);
        add(image.y, [in, image, width, caption, aspect, source, side] {
            return previewOfImage(image, *in, width, caption, aspect, source, side);
        });
    }
    for (const FloatingLinkPreview &link : record.floatingLinkPreviews) {
        const std::optional<QString> caption = TextCharacters::trimmedOrNone(link.caption);
        const std::optional<QString> title = TextCharacters::trimmedOrNone(link.title);
        add(link.y,
            [in, link, caption, title] { return previewOfLink(link, *in, caption, title); });
    }
    for (const FloatingTextBox &box : record.floatingTextBoxes) {
        // As with shapes, a box that is left out takes no place in the limit.
        if (box.isBehindText || textBoxShowsNothing(box))
            continue;
        const std::optional<QString> title = TextCharacters::trimmedOrNone(box.title);
        add(box.y, [in, box, title] { return previewOfTextBox(box, *in, title); });
    }
    for (const FloatingCodeBlock &code : record.floatingCodeBlocks) {
        // The excerpt comes with the number of lines it leaves out, and the mini is given both.
        const CodeExcerpt excerpt = codeExcerpt(code.code);
        const std::optional<QString> caption = TextCharacters::trimmedOrNone(code.caption);
        add(code.y, [in, code, excerpt, caption] {
            return previewOfCode(code, *in, caption, excerpt.excerpt, excerpt.hiddenLineCount);
        });
    }
    for (const FloatingClicker &clicker : record.floatingClickers)
        add(clicker.y, [in, clicker] { return previewOfClicker(clicker, *in); });
    for (const FloatingProgress &progress : record.floatingProgress)
        add(progress.y, [in, progress] { return previewOfProgress(progress, *in); });
    for (const FloatingMindMap &map : record.floatingMindMaps)
        add(map.y, [in, map] { return previewOfMindMap(map, *in); });
    for (const FloatingFocusTimer &timer : record.floatingFocusTimers)
        add(timer.y, [in, timer] { return previewOfFocusTimer(timer, *in); });
    for (const FloatingShortcut &shortcut : record.floatingShortcuts)
        add(shortcut.y, [in, shortcut] { return previewOfShortcut(shortcut, *in); });
    for (const FloatingCountdown &countdown : record.floatingCountdowns)
        add(countdown.y, [in, countdown] { return previewOfCountdown(countdown, *in); });
    for (const FloatingContactCard &contact : record.floatingContactCards) {
        const std::optional<QString> name = TextCharacters::trimmedOrNone(contact.name);
        // Phone numbers are formatted for reading; the value of any other kind is passed on as
        // stored.
        const QString value = contact.kind == FloatingContactCardKind::phone
                                  ? formatPhoneNumberForDisplay(contact.value)
                                  : contact.value;
        add(contact.y,
            [in, contact, name, value] { return previewOfContact(contact, *in, name, value); });
    }

    if (objects.isEmpty() && dividers.isEmpty())
        return {};
    // The two lists are cut before they are joined: 15 objects and 3 dividers leave 12 and 3 when
    // limited, and all 18 when unlimited. Cutting the joined list instead would let dividers push
    // objects out.
    QList<PreviewEntry> entries =
        cutPreviewEntries(std::move(objects), cardPreviewLimit, unlimited);
    entries.append(cutPreviewEntries(std::move(dividers), cardPreviewLimit, unlimited));
    // The 0 cuts nothing, because unlimited is set. This pass works on the joined list, so that
    // the dividers fall among the objects by height and do not all trail behind them.
    entries = cutPreviewEntries(std::move(entries), 0, true);
    QList<StructuredCardPreview> previews;
    previews.reserve(entries.size());
    for (const PreviewEntry &entry : entries)
        previews.append(entry.builder());
    return previews;
}
