/*
 * Gathers what the Note Info view shows about a note: a row for each floating image, video, file,
 * code block, table, link preview and contact card, in that order, then the size total and the
 * text counts. Sizes and URLs of attachment files come through the caller's lookup, while other
 * sizes are worked out from the record itself. noteContentSignature() condenses a selection of the
 * record's fields into one hash and never calls the lookup, so a change to a file on disk alone
 * does not alter it.
 */
#include "model/noteinfo/NoteInfoComputation.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/note/record/NoteRecord.h"
#include "model/noteinfo/NoteTextStatistics.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QLocale>

namespace {

using Row = NoteInfoData::Row;
using RowKind = NoteInfoData::RowKind;

// Counted in graphemes by blockName(), so the cut does not split a combined character.
constexpr qsizetype blockNameLength = 60;

constexpr TranslationContext localized("NoteInfo");

// Absent text and text of nothing but white space both give the fallback, which is returned
// untrimmed.
QString trimmedOr(const std::optional<QString> &text, const QString &fallback)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(text.value_or(QString()));
    return trimmed.isEmpty() ? fallback : trimmed;
}

// Measures an object without a file of its own by the length of its serialised JSON. A result that
// is not a JSON object gives no size, which the total counts as zero.
template<class T> std::optional<qint64> encodedBytes(const T &record)
{
    const QJsonValue json = Json<T>::write(record);
    if (!json.isObject())
        return std::nullopt;
    return serializeJson(json).size();
}

// The name is made from the position, counted from 1, and the lowercased extension: the second
// image with extension PNG becomes "Image 2.png" in English.
Row imageRow(const FloatingImage &image, qsizetype position, const AttachmentFileLookup &lookup)
{
    const AttachmentFileInfo file = lookup(image.id, image.fileExtension);
    QString name = localized("Image") + u' ' + QLocale().toString(position);
    if (!image.fileExtension.isEmpty())
        name += u'.' + image.fileExtension.toLower();
    // Image data held in the record decides the size even when a file exists; the URL still comes
    // from the lookup.
    return {image.id, QStringLiteral("photo"), RowKind::image, name, localized("Image"),
            image.data ? std::optional<qint64>(image.data->size()) : file.bytes, file.url, true};
}

Row videoRow(const FloatingVideo &video, const AttachmentFileLookup &lookup)
{
    const AttachmentFileInfo file = lookup(video.id, video.fileExtension);
    // Audio-only recordings are stored among the videos, so this flag alone selects their icon,
    // kind and label.
    const bool audio = video.isAudioOnly;
    return {video.id, audio ? QStringLiteral("waveform") : QStringLiteral("film"),
            audio ? RowKind::audio : RowKind::video,
            FileAttachmentNames::displayName(video.filename),
            localized(audio ? "Audio" : "Video"), file.bytes, file.url, true};
}

Row fileRow(const FloatingFileAttachment &attachment, const AttachmentFileLookup &lookup)
{
    const AttachmentFileInfo file = lookup(attachment.id, attachment.fileExtension);
    // Lowercased first, so "PDF" and "pdf" are treated alike.
    const bool pdf = attachment.fileExtension.toLower() == QLatin1StringView("pdf");
    return {attachment.id, pdf ? QStringLiteral("doc.richtext") : QStringLiteral("doc"),
            pdf ? RowKind::pdf : RowKind::file,
            FileAttachmentNames::displayName(attachment.filename),
            localized(pdf ? "PDF Document" : "File"), file.bytes, file.url, true};
}

// The first line of code with something besides horizontal white space on it.
std::optional<QString> firstLine(const QString &code)
{
    qsizetype start = 0;
    // Runs one step past the end so that a last line without a newline is examined too. For "\n
    // \nfoo" the pieces are an empty one, two spaces and "foo", and the last is returned; empty
    // code gives nothing.
    for (qsizetype i = 0; i <= code.size(); ++i) {
        if (i < code.size() && !TextCharacters::isNewline(code[i].unicode()))
            continue;
        const QStringView piece = QStringView(code).sliced(start, i - start);
        start = i + 1;
        if (!TextCharacters::trimmedWhitespace(piece).isEmpty())
            return TextCharacters::trimmedWhitespaceAndNewlines(piece);
    }
    return std::nullopt;
}

QString blockName(const FloatingCodeBlock &block)
{
    const bool textBlock = block.isTextBlock();
    // Ordered by preference: a text block tries title, caption, then first line of its content; a
    // code block's title is not considered.
    QList<std::optional<QString>> candidates;
    if (textBlock)
        candidates.append(block.title);
    candidates.append(block.caption);
    candidates.append(firstLine(block.code));
    for (const std::optional<QString> &candidate : candidates) {
        // Trimming before the test lets a title of spaces give way to the next candidate.
        const QString name = trimmedOr(candidate, QString());
        if (!name.isEmpty())
            return TextCharacters::leadingGraphemes(name, blockNameLength);
    }
    return localized(textBlock ? "Text Block" : "Code Block");
}

Row blockRow(const FloatingCodeBlock &block)
{
    // The UTF-8 length can exceed the QString length: "é" is one UTF-16 unit but two bytes. Stored
    // rich text is added on top.
    const qint64 bytes =
        block.code.toUtf8().size() + (block.richTextData ? block.richTextData->size() : 0);
    if (block.isTextBlock())
        return {block.id, QStringLiteral("doc.text"), RowKind::textBlock, blockName(block),
                localized("Text Block"), bytes, std::nullopt, true};
    // The label is the language resolved from the block's own setting and its code, or the generic
    // name when none results.
    return {block.id, QStringLiteral("chevron.left.forwardslash.chevron.right"),
            RowKind::codeBlock, blockName(block),
            CodeBlockLanguages::resolvedLanguage(block.language, block.code)
                .value_or(localized("Code Block")),
            bytes, std::nullopt, true};
}

Row tableRow(const FloatingTable &table)
{
    return {table.id, QStringLiteral("tablecells"), RowKind::table,
            trimmedOr(table.title, localized("Table")), localized("Table"), encodedBytes(table),
            std::nullopt, true};
}

// A preview without a usable title is named by its URL string.
Row linkPreviewRow(const FloatingLinkPreview &preview)
{
    return {preview.id, QStringLiteral("link"), RowKind::linkPreview,
            trimmedOr(preview.title, preview.urlString), localized("Link preview"),
            encodedBytes(preview), std::nullopt, true};
}

// Unlike the other rows, a contact has neither size nor URL and its last member is false.
Row contactRow(const FloatingContactCard &card)
{
    return {card.id, QStringLiteral("person.crop.circle"), RowKind::contact,
            trimmedOr(card.name, localized("Contact")), localized("Contact"), std::nullopt,
            std::nullopt, false};
}

} // namespace

NoteInfoData computeNoteInfo(const NoteRecord &record, const AttachmentFileLookup &lookup)
{
    NoteInfoData info;
    for (qsizetype i = 0; i < record.floatingImages.size(); ++i)
        info.rows.append(imageRow(record.floatingImages[i], i + 1, lookup));
    for (const FloatingVideo &video : record.floatingVideos)
        info.rows.append(videoRow(video, lookup));
    for (const FloatingFileAttachment &file : record.floatingFileAttachments)
        info.rows.append(fileRow(file, lookup));
    for (const FloatingCodeBlock &block : record.floatingCodeBlocks)
        info.rows.append(blockRow(block));
    for (const FloatingTable &table : record.floatingTables)
        info.rows.append(tableRow(table));
    for (const FloatingLinkPreview &preview : record.floatingLinkPreviews)
        info.rows.append(linkPreviewRow(preview));
    for (const FloatingContactCard &card : record.floatingContactCards)
        info.rows.append(contactRow(card));
    // Rows of unknown size add nothing, so the total covers only the sizes that could be
    // determined.
    for (const Row &row : info.rows)
        info.totalBytes += row.bytes.value_or(0);
    info.characters = NoteTextStatistics::characters(record.text);
    info.words = NoteTextStatistics::words(record.text);
    info.lines = NoteTextStatistics::lines(record.text);
    info.reminders = record.reminders.size();
    return info;
}

// Seeded from Qt's per-process hash seed, so compare signatures only within one run and do not
// store them. Each result seeds the next call, which makes the order of objects count as well as
// their values.
size_t noteContentSignature(const NoteRecord &record)
{
    // Makes an absent string and an empty one hash alike, so going from one to the other does not
    // change the signature by itself.
    const auto orEmpty = [](const std::optional<QString> &text) {
        return text.value_or(QString());
    };
    size_t seed = qHashMulti(QHashSeed::globalSeed(), record.modifiedAt.secondsSinceReference(),
                             NoteTextStatistics::characters(record.text),
                             record.reminders.size());
    // Only the length of the image data enters, so replacing it with data of equal length shows
    // only if modifiedAt changes too.
    for (const FloatingImage &image : record.floatingImages)
        seed = qHashMulti(seed, image.id, image.data ? image.data->size() : 0);
    for (const FloatingVideo &video : record.floatingVideos)
        seed = qHashMulti(seed, video.id, video.filename);
    for (const FloatingFileAttachment &file : record.floatingFileAttachments)
        seed = qHashMulti(seed, file.id, file.filename);
    // The language is included because it can change the row's label; code enters by its character
    // count, not its content.
    for (const FloatingCodeBlock &block : record.floatingCodeBlocks)
        seed = qHashMulti(seed, block.id, NoteTextStatistics::characters(block.code), orEmpty(block.title),
                          orEmpty(block.caption), orEmpty(block.language));
    for (const FloatingTable &table : record.floatingTables)
        seed = qHashMulti(seed, table.id, orEmpty(table.title));
    for (const FloatingLinkPreview &preview : record.floatingLinkPreviews)
        seed = qHashMulti(seed, preview.id);
    for (const FloatingContactCard &card : record.floatingContactCards)
        seed = qHashMulti(seed, card.id, card.name);
    return seed;
}
