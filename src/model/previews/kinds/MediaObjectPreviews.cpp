/*
 * Builds the previews of videos, images, embedded notes, files and folder shortcuts. Each builder
 * takes the shared values from startedPreview, then sets its horizontal centre and its own fields.
 * Values that need more than the record, such as displayed widths, aspects, thumbnail sources and
 * the side text runs on, are worked out by the caller and passed in. Footnote marks are set for
 * all of these kinds but folder shortcuts.
 */
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/previews/StructuredCardPlacement.h"
#include "model/previews/kinds/ObjectPreviewBasics.h"
#include "model/values/text/TextCharacters.h"

#include <cmath>

namespace ObjectPreviews {

namespace {

// A file card's icon is 60 points wide.
constexpr double fileCardHalfWidth = 30;

} // namespace

StructuredCardPreview previewOfVideo(const FloatingVideo &video, const NoteInputs &note,
                                     double displayedWidth, std::optional<double> mediaAspect,
                                     std::optional<FullPictureThumbnailSource> thumbnailSource,
                                     std::optional<SideTextEdge> sideTextEdge)
{
    StructuredCardPreview preview = startedPreview(Kind::video, video, note);
    setFootnote(preview, video.footnoteID);
    // The displayed width is used, not the recorded one, so the centre matches the picture as it
    // is shown.
    preview.sourceX = centredSourceX(video.x, displayedWidth, note);
    preview.caption = video.caption;
    preview.fileName = video.filename;
    preview.isAudioOnly = video.isAudioOnly;
    preview.mediaIsOutlined = video.isOutlined;
    preview.thumbnailSource = std::move(thumbnailSource);
    preview.mediaAspect = mediaAspect;
    preview.sideTextEdge = sideTextEdge;
    // Audio has no picture to size, so its width fraction stays at the default.
    if (!video.isAudioOnly)
        preview.mediaWidthFraction =
            StructuredCardPlacement::fraction(displayedWidth, note.contentWidth);
    return preview;
}

StructuredCardPreview previewOfImage(const FloatingImage &image, const NoteInputs &note,
                                     double displayedWidth, const std::optional<QString> &caption,
                                     std::optional<double> mediaAspect,
                                     std::optional<FullPictureThumbnailSource> thumbnailSource,
                                     std::optional<SideTextEdge> sideTextEdge)
{
    StructuredCardPreview preview = startedPreview(Kind::image, image, note);
    setFootnote(preview, image.footnoteID);
    // The centre is kept half the image's width inside either edge of the column.
    const double centre = centredSourceX(image.x, displayedWidth, note);
    // Half the width as a fraction of the column. The divisor is at least 1, so an empty column
    // cannot cause a division by zero.
    const double halfWidth = displayedWidth / std::max(1.0, note.contentWidth) * 0.5;
    // An image 200 points wide in a column of 400 has a half width of 0.25, so its centre stays
    // within 0.25 to 0.75. An image may be wider than the column: at 418 points the half width is
    // 0.5225 and the limits cross. The outer `min` then wins and gives 0.4775, which lines the
    // right edge up with the column's. std::clamp must not be used here, because it requires
    // ordered limits. A half width that is not finite leaves the centre as it was.
    preview.sourceX =
        std::isfinite(halfWidth) ? std::min(1 - halfWidth, std::max(halfWidth, centre)) : centre;
    preview.caption = nonEmpty(caption);
    preview.thumbnailSource = std::move(thumbnailSource);
    preview.mediaAspect = mediaAspect;
    preview.sideTextEdge = sideTextEdge;
    preview.mediaWidthFraction =
        StructuredCardPlacement::fraction(displayedWidth, note.contentWidth);
    preview.mediaIsOutlined = image.isOutlined;
    preview.mediaRotation = image.rotation;
    return preview;
}

StructuredCardPreview previewOfNoteEmbed(const FloatingNoteReference &reference,
                                         const NoteInputs &note, double displayedWidth,
                                         const std::optional<QString> &caption,
                                         const std::optional<QString> &targetTitle,
                                         const std::optional<QString> &bottomHex,
                                         const std::optional<QString> &textHex, bool isMissing)
{
    StructuredCardPreview preview = startedPreview(Kind::noteEmbed, reference, note);
    setFootnote(preview, reference.footnoteID);
    preview.sourceX = centredSourceX(reference.x, displayedWidth, note);
    // An empty caption becomes an absent one, unlike in the folder card below, where the two
    // differ.
    preview.caption = nonEmpty(caption);
    preview.embedTitle = targetTitle;
    preview.embedBottomHex = bottomHex;
    preview.embedTextHex = textHex;
    // The flag travels beside the title and colours and clears none of them, so a missing target
    // can still carry a title.
    preview.embedIsMissing = isMissing;
    return preview;
}

StructuredCardPreview previewOfFileEmbed(const FloatingFileAttachment &file, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(Kind::fileEmbed, file, note);
    setFootnote(preview, file.footnoteID);
    // The icon has a fixed width, so no displayed width is passed in. With x 70 points past the
    // inset and a column of 400, the centre is (70 + 30) / 400 = 0.25.
    preview.sourceX = StructuredCardPlacement::fraction(file.x + fileCardHalfWidth - note.textInset,
                                                        note.contentWidth);
    preview.fileName = file.filename;
    preview.fileExt = file.fileExtension;
    return preview;
}

StructuredCardPreview previewOfFolderShortcut(const FloatingFolderShortcut &folder,
                                              const NoteInputs &note, double displayedWidth)
{
    StructuredCardPreview preview = startedPreview(Kind::folderShortcut, folder, note);
    // The centre follows the displayed width, as for media, because a folder card has no fixed
    // width here.
    preview.sourceX = centredSourceX(folder.x, displayedWidth, note);
    // A blank caption stays as an empty one: the card still leaves its caption line.
    if (folder.caption)
        preview.caption = TextCharacters::trimmedWhitespaceAndNewlines(*folder.caption);
    preview.fileName = folder.displayName;
    return preview;
}

} // namespace ObjectPreviews
