/*
 * Writes the image, media and file sections by appending lines to the shared MarkdownBodyState.
 * Each section returns early on an empty list, so no heading stands without content, and otherwise
 * visits its objects in export order. An object's id leads to the name of its exported file; with
 * a name it gets a link, or a plain label when there is no folder, and without one it gets a
 * "missing" line. Looking up a name also marks it as referenced in the state.
 */
#include "model/export/markdown/sections/MarkdownAttachmentSections.h"

#include "model/export/markdown/ExportOrder.h"
#include "model/export/markdown/MarkdownText.h"
#include "model/export/markdown/MarkdownBodyState.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>

namespace {

// The exported name of an object's file, recorded as referenced; none when it was not
// exported.
std::optional<QString> exportedName(const QUuid &id, MarkdownBodyState &state)
{
    const auto found = state.nameByID.constFind(id);
    if (found == state.nameByID.cend())
        return std::nullopt;
    // The lookup has this side effect even before a line is written, so call it only for an object
    // that is about to be listed.
    state.referencedNames.insert(*found);
    return *found;
}

// "[label](attachments/name)" with a folder, else the label alone.
QString linkedLabel(const QString &label, const QString &name, const MarkdownBodyState &state)
{
    if (!state.hasFolder)
        return markdownValueText(label);
    return u'[' + markdownValueText(label) + QStringLiteral("](") + markdownAttachmentLink(name) +
           u')';
}

// The text split at every line break; CR LF is one break.
QStringList brokenLines(const QString &text)
{
    // Starting with one empty line keeps last() valid, and an empty text gives one empty line.
    QStringList lines{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (!TextCharacters::isNewline(unit.unicode())) {
            lines.last().append(unit);
            continue;
        }
        // Skipping the line feed makes the pair count once: "a", CR LF, LF, "b" splits into "a",
        // "" and "b".
        if (unit == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        lines.append(QString());
    }
    return lines;
}

void appendTranscript(const std::optional<QString> &transcript, MarkdownBodyState &state)
{
    const QString text = TextCharacters::trimmedWhitespaceAndNewlines(transcript.value_or(QString()));
    if (text.isEmpty())
        return;
    // The empty line and the two-space indent make the transcript a block inside the list item
    // above it; without the indent it would end the list.
    state.appendEmptyLine();
    state.lines.append(QStringLiteral("  **") + markdownLocalized("Transcript") + QStringLiteral("**"));
    // Empty transcript lines get the quote mark too, which holds the quote together as one block.
    for (const QString &line : brokenLines(text))
        state.lines.append(QStringLiteral("  > ") + line);
}

} // namespace

void appendImageSection(const QList<FloatingImage> &images, MarkdownBodyState &state)
{
    if (images.isEmpty())
        return;
    // The macro only marks the word for translation and passes it on unchanged, so appendHeading
    // receives the English text.
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Images"));
    for (const FloatingImage &image : sortedForExport(images)) {
        const QString marker = state.footnoteMarker(image.footnoteID);
        const QString caption =
            TextCharacters::trimmedWhitespaceAndNewlines(image.caption.value_or(QString()));
        if (const auto name = exportedName(image.id, state)) {
            // The file name stands in for a missing or blank caption, so the label has text to
            // show.
            const QString label = caption.isEmpty() ? *name : caption;
            state.lines.append(state.hasFolder ? u'!' + linkedLabel(label, *name, state)
                                               : markdownValueText(label));
            // The caption appears both as the image's label and as a line of its own, and the
            // footnote marker follows the latter. Without a caption the marker gets its own line,
            // trimmed of the space that would have parted it from the caption.
            if (!caption.isEmpty())
                state.lines.append(u'*' + markdownValueText(caption) + u'*' + marker);
            else if (!marker.isEmpty())
                state.lines.append(TextCharacters::trimmedWhitespace(marker));
        } else {
            state.lines.append(
                markdownMissingLine(image.caption ? caption : markdownLocalized("Image"), marker));
        }
        // The empty line keeps the next image from running into this one's paragraph.
        state.appendEmptyLine();
    }
}

void appendMediaSection(const QList<FloatingVideo> &videos, MarkdownBodyState &state)
{
    if (videos.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Media"));
    for (const FloatingVideo &video : sortedForExport(videos)) {
        const QString marker = state.footnoteMarker(video.footnoteID);
        const auto name = exportedName(video.id, state);
        // A missing recording is listed under its original file name, and its transcript is left
        // out as well.
        if (!name) {
            state.lines.append(markdownMissingLine(video.filename, marker));
            continue;
        }
        const QString caption =
            TextCharacters::trimmedWhitespaceAndNewlines(video.caption.value_or(QString()));
        const QString kind = video.isAudioOnly ? markdownLocalized("Audio") : markdownLocalized("Video");
        // With a folder, a video captioned "Intro" and exported as "intro.mp4" reads "-
        // [Intro](attachments/intro.mp4) (Video)".
        state.lines.append(QStringLiteral("- ") +
                           linkedLabel(caption.isEmpty() ? *name : caption, *name, state) +
                           QStringLiteral(" (") + kind + u')' + marker);
        appendTranscript(video.transcript, state);
    }
}

void appendFileSection(const QList<FloatingFileAttachment> &files, MarkdownBodyState &state)
{
    if (files.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Files"));
    for (const FloatingFileAttachment &file : sortedForExport(files)) {
        const QString marker = state.footnoteMarker(file.footnoteID);
        // The label shows the file's own name while the link uses the exported one, since the two
        // can differ.
        if (const auto name = exportedName(file.id, state))
            state.lines.append(QStringLiteral("- ") + linkedLabel(file.filename, *name, state) +
                               marker);
        else
            state.lines.append(markdownMissingLine(file.filename, marker));
    }
}
