/*
 * Assembles the text of a note archive and recognises such a file by its beginning. A note becomes
 * one section made of title, body, objects and saved files, where an empty part is dropped; the
 * sections are then joined under a header. The manifest, when given, supplies saved file names
 * both to the body and to the attachment list, so the two agree. Recognition depends on the
 * header's first line, so both have to change together.
 */
#include "model/archive/ArchiveNoteText.h"

#include "model/archive/ArchiveAttachmentManifest.h"
#include "model/archive/ArchiveObjectBlocks.h"
#include "model/archive/ArchiveTextHelpers.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/note/record/NoteRecord.h"
#include "model/plaintext/PlainTextOfRichText.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;
using ArchiveObjectBlocks::captionSuffix;

namespace {

QString titleLine(const QString &title)
{
    QString line = title;
    // Line breaks turn into spaces before the trim, so the title stays on one line and breaks at
    // its ends vanish.
    for (QChar &unit : line)
        if (TextCharacters::isNewline(unit.unicode()))
            unit = u' ';
    line = TextCharacters::trimmedWhitespaceAndNewlines(line);
    return line.isEmpty() ? QString() : u"Title: "_s + line;
}

QString bodyText(const NoteRecord &note, const std::optional<AttributedText> &richText,
                 const ArchiveAttachmentManifest *manifest)
{
    // Without rich text the body falls back to the note's plain text with its code block
    // placeholders replaced; the manifest is not used on this path.
    if (!richText)
        return TextCharacters::trimmedWhitespaceAndNewlines(
            replacingCodeBlockPlaceholders(note.text, note.codeBlocks, false));
    PlainTextSources sources = PlainTextSources::ofNote(note);
    if (manifest) {
        // These replace whatever names ofNote set, so the body refers to the saved files.
        sources.imageNames = manifest->inlineImageNames;
        sources.fileChipNames = manifest->inlineFileNames;
    }
    return TextCharacters::trimmedWhitespaceAndNewlines(plainTextOfRichText(*richText, sources));
}

QString codeBlockLanguageName(const FloatingCodeBlock &block)
{
    if (auto language = CodeBlockLanguages::resolvedLanguage(block.language, block.code))
        return *language;
    return QCoreApplication::translate("ArchiveNoteText", "Code");
}

} // namespace

QString archiveNoteSection(const NoteRecord &note, const std::optional<AttributedText> &richText,
                           const ArchiveAttachmentManifest *manifest,
                           const ArchiveTitleTable &titles)
{
    QStringList parts{titleLine(note.title), bodyText(note, richText, manifest),
                      archiveObjectsText(note, titles).value_or(QString()),
                      manifest ? archiveAttachmentsText(*manifest).value_or(QString()) : QString()};
    // A null QString equals an empty one, so this drops both sorts; left in, they would add extra
    // empty lines to the join.
    parts.removeAll(QString());
    return parts.join(u"\n\n"_s);
}

std::optional<QString> archiveAttachmentsText(const ArchiveAttachmentManifest &manifest)
{
    if (!manifest.sidecarRelativePath)
        return std::nullopt;
    QStringList lines;
    const auto entry = [&](const QString &name, QStringView what, const QString &suffix = {}) {
        lines.append(archiveBulletPrefix + name + u": "_s + what + suffix);
    };
    for (const QString &name : manifest.inlineImageNames)
        if (!name.isEmpty())
            entry(name, u"image");
    // A QHash has no dependable order, so the names are sorted to give the same text on each run.
    QStringList fileNames = manifest.inlineFileNames.values();
    std::ranges::sort(fileNames);
    for (const QString &name : fileNames)
        entry(name, u"file attachment");
    for (const auto &[image, name] : manifest.floatingImages)
        entry(name, u"floating image", captionSuffix(image.caption));
    for (const auto &[file, name] : manifest.floatingFiles)
        entry(name, u"floating file attachment");
    for (const auto &[video, name] : manifest.floatingVideos) {
        entry(name, video.isAudioOnly ? u"floating audio" : u"floating video",
              captionSuffix(video.caption));
        if (const auto transcript = TextCharacters::trimmedOrNone(video.transcript))
            lines.append(u"    Transcript: "_s + QString(*transcript).replace(u'\n', u"\n    "_s));
    }
    // The bracket opened in the type text is closed in the suffix, as in "a.py: floating code
    // block (Python)", and the caption follows it.
    for (const auto &[block, name] : manifest.floatingCodeBlocks)
        entry(name, u"floating code block (", codeBlockLanguageName(block) + u')' +
                                                   captionSuffix(block.caption));
    // Checked before the folder line is prepended, so a folder without entries yields nothing
    // rather than a lone heading.
    if (lines.isEmpty())
        return std::nullopt;
    lines.prepend(u"Attachments saved to: "_s + *manifest.sidecarRelativePath);
    return lines.join(u'\n');
}

QString archiveFileText(const QList<QUuid> &noteIDs, const QString &archivedAt,
                        const QStringList &sections)
{
    // beginsAsArchive looks for exactly this line at the start, followed by a line break.
    QStringList header{u"Mirvo Archive v1"_s};
    if (noteIDs.size() == 1)
        header.append(u"Note ID: "_s + Identifier::text(noteIDs.first()));
    header.append(u"Mirvo Archive: "_s + archivedAt);
    header.append(QString(44, QChar(0x2550)));
    return header.join(u'\n') + u"\n\n"_s + sections.join(u"\n\n---\n\n"_s);
}

bool hasArchiveFileName(QStringView fileName)
{
    // Requiring a dot past position 0 rejects both a name without a dot (-1) and a bare ".txt"
    // (0).
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 && fileName.sliced(dot + 1).compare(u"txt", Qt::CaseInsensitive) == 0;
}

bool beginsAsArchive(QByteArrayView firstBytes)
{
    // The minimum keeps first() within the bytes of a short file. The 18 bytes are the 16 of the
    // marker plus CR LF, and the required line break keeps "v10" from passing as "v1".
    const QString start = QString::fromUtf8(firstBytes.first(
        std::min<qsizetype>(firstBytes.size(), archiveRecognitionLength)));
    return start.startsWith(u"Mirvo Archive v1\n"_s) || start.startsWith(u"Mirvo Archive v1\r\n"_s);
}
