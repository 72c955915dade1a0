/*
 * Turns a note's checklists, tables, text boxes and drawn objects into text blocks, and joins them
 * with the card blocks into the note's objects text. Kinds whose entries share one label go
 * through the block template, while checklists, tables and text boxes get a block per object and
 * build it themselves. Lists passed through byY come out by their y value, the others in stored
 * order. The writers append to one shared list, so the call order sets the order of the text, and
 * a list still empty at the end means there is nothing to show.
 */
#include "model/archive/ArchiveAttachmentManifest.h"
#include "model/archive/ArchiveObjectBlocks.h"
#include "model/archive/ArchiveTextHelpers.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/cards/ContactActions.h"
#include "model/tables/TableExport.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <numbers>

using namespace Qt::StringLiterals;

namespace ArchiveObjectBlocks {

QString captionSuffix(const std::optional<QString> &caption)
{
    const auto text = TextCharacters::trimmedOrNone(caption);
    return text ? u" (caption: "_s + *text + u')' : QString();
}

QString titleOr(const std::optional<QString> &title, const QString &fallback)
{
    return TextCharacters::trimmedOrNone(title).value_or(fallback);
}

namespace {

// "Label: title", or "Label:" alone for a blank title.
QString headed(QStringView label, const std::optional<QString> &title)
{
    // Trimming first means a title of spaces alone gets the bare label, without a dangling space
    // after the colon.
    const auto text = TextCharacters::trimmedOrNone(title);
    return text ? QString(label + u": "_s + *text) : QString(label + u':');
}

void appendChecklistBlocks(const NoteRecord &note, QStringList &blocks)
{
    for (const InlineChecklist &checklist : note.inlineChecklists) {
        // Blank items write no line, so a checklist made up of them returns an empty list and gets
        // no heading either.
        const QStringList lines = archiveChecklistItemLines(checklist.items);
        if (!lines.isEmpty())
            blocks.append(u"Checklist:\n"_s + lines.join(u'\n'));
    }
    // byY takes its list by value and sorts that copy, so the note's stored order stays as it is.
    for (const FloatingChecklist &checklist : byY(note.floatingChecklists)) {
        const QStringList items = archiveChecklistItemLines(checklist.items);
        const auto caption = TextCharacters::trimmedOrNone(checklist.caption);
        const auto title = TextCharacters::trimmedOrNone(checklist.title);
        // A title or caption alone is enough to keep the block; it is left out when all three are
        // missing.
        if (items.isEmpty() && !caption && !title)
            continue;
        QStringList lines{headed(u"Checklist", checklist.title)};
        lines.append(items);
        if (caption)
            lines.append(u"  (caption: "_s + *caption + u')');
        blocks.append(lines.join(u'\n'));
    }
}

void appendTableAndTextBoxBlocks(const NoteRecord &note, QStringList &blocks)
{
    for (const FloatingTable &table : byY(note.floatingTables)) {
        // Unlike checklists and text boxes, a table is written without a check for content, so an
        // untitled one still gets its "Table:" line.
        QStringList lines{headed(u"Table", table.title),
                          TableExport::markdownText(table, TableExport::MarkdownEscaping::off)};
        if (const auto caption = TextCharacters::trimmedOrNone(table.caption))
            lines.append(u"(caption: "_s + *caption + u')');
        blocks.append(lines.join(u'\n'));
    }
    for (const FloatingTextBox &box : byY(note.floatingTextBoxes)) {
        const QString text = TextCharacters::trimmedWhitespaceAndNewlines(box.text);
        const auto caption = TextCharacters::trimmedOrNone(box.caption);
        // The same rule as for floating checklists: text, caption or title, one of them keeps the
        // box.
        if (text.isEmpty() && !caption && !TextCharacters::trimmedOrNone(box.title))
            continue;
        QStringList lines{headed(u"Text Box", box.title)};
        // Splitting an empty string gives one empty element, which would add a line of two spaces,
        // so empty text skips the loop.
        if (!text.isEmpty())
            for (const QString &line : text.split(u'\n'))
                lines.append(u"  "_s + line);
        if (caption)
            lines.append(u"  (caption: "_s + *caption + u')');
        blocks.append(lines.join(u'\n'));
    }
}

QString shapeKindName(FloatingShapeKind kind)
{
    switch (kind) {
    case FloatingShapeKind::rectangle: return u"rectangle"_s;
    case FloatingShapeKind::roundedRectangle: return u"rounded rectangle"_s;
    case FloatingShapeKind::ellipse: return u"ellipse"_s;
    case FloatingShapeKind::triangle: return u"triangle"_s;
    case FloatingShapeKind::diamond: return u"diamond"_s;
    case FloatingShapeKind::arrow: return u"arrow"_s;
    case FloatingShapeKind::emoji: return u"emoji sticker"_s;
    }
    return {};
}

void appendShapeEntry(const FloatingShape &shape, QStringList &lines)
{
    // Emoji stickers describe their border where other shapes give fill or outline width, and they
    // list no colour.
    const bool emoji = shape.kind == FloatingShapeKind::emoji;
    QStringList parts;
    if (emoji)
        parts.append(shape.stickerBorderEnabled ? u"white border"_s : u"no border"_s);
    else
        parts.append(shape.filled ? u"filled"_s
                                  : u"outline "_s + archiveNumberText(shape.lineWidth) + u" pt"_s);
    parts.append(archiveNumberText(shape.width) + u" × "_s + archiveNumberText(shape.height) +
                 u" pt"_s);
    if (!emoji && shape.colorHex && !shape.colorHex->isEmpty())
        parts.append(u"color #"_s + *shape.colorHex);
    // The angle is held in radians and written in degrees: pi / 2 comes out as 90. Turns of up to
    // 0.0001 radians, about 0.006 degrees, count as none and are not mentioned.
    if (std::abs(shape.rotation) > 0.0001)
        parts.append(u"rotation "_s + archiveNumberText(shape.rotation * 180 / std::numbers::pi) +
                     u'°');
    if (shape.isBehindText)
        parts.append(u"behind text"_s);
    if (shape.isInvisible)
        parts.append(u"invisible"_s);
    lines.append(archiveBulletPrefix + shapeKindName(shape.kind) + u" ("_s + parts.join(u"; "_s) +
                 u')');
    const QString text = TextCharacters::trimmedWhitespaceAndNewlines(shape.text);
    // A shape without text ends here; otherwise the last line written below would be four bare
    // spaces.
    if (text.isEmpty())
        return;
    QString line;
    // Splits at each character that isNewline accepts, which a split at LF alone would not do. A
    // line is written when its break is met, so "a", break, "b" writes "a" inside the loop and
    // leaves "b" over.
    for (const QChar unit : text) {
        if (!TextCharacters::isNewline(unit.unicode())) {
            line.append(unit);
            continue;
        }
        lines.append(u"    "_s + line);
        line.clear();
    }
    // The last line has no break after it, so it is written here; text without a break gets its
    // only line this way.
    lines.append(u"    "_s + line);
}

void appendContactEntry(const FloatingContactCard &card, QStringList &lines)
{
    const bool phone = card.kind == FloatingContactCardKind::phone;
    // The main value is formatted as a phone number only for the phone kind and is otherwise
    // written as stored; the extra phone below is formatted whatever the kind.
    lines.append(archiveBulletPrefix + card.name + u": "_s +
                 (phone ? formatPhoneNumberForDisplay(card.value) : card.value));
    if (card.extraPhone)
        lines.append(u"    - "_s + formatPhoneNumberForDisplay(*card.extraPhone));
    if (card.extraEmail)
        lines.append(u"    - "_s + *card.extraEmail);
    // The lines of an address are joined with commas, so it keeps to a single sub-entry.
    if (card.address)
        lines.append(u"    - "_s + QString(*card.address).replace(u'\n', u", "_s));
}

} // namespace

void appendObjectBlocks(const NoteRecord &note, const ArchiveTitleTable &titles,
                        QStringList &blocks)
{
    // These calls fix the order of the blocks in the text; moving one moves its block in the
    // archive.
    appendChecklistBlocks(note, blocks);
    appendTableAndTextBoxBlocks(note, blocks);
    appendKindBlock(blocks, u"Dividers:", byY(note.floatingDividers),
                    [](const FloatingDivider &divider, QStringList &lines) {
                        const QString width =
                            divider.widthPoints ? u"fixed width "_s +
                                                      archiveNumberText(*divider.widthPoints) +
                                                      u" pt"_s
                                                : u"full width"_s;
                        lines.append(archiveBulletPrefix + width);
                    });
    appendKindBlock(blocks, u"Shapes:", byY(note.floatingShapes), appendShapeEntry);
    // The lambda captures the title table by reference, which holds because appendKindBlock runs
    // it before returning and does not keep it.
    appendKindBlock(blocks, u"Linked Notes:", note.floatingNoteReferences,
                    [&](const FloatingNoteReference &reference, QStringList &lines) {
                        // value() gives an empty string for a note missing from the table, so an
                        // unknown note and one with a blank title both read "Untitled".
                        const auto title = TextCharacters::trimmedOrNone(titles.value(reference.targetNoteID));
                        lines.append(archiveBulletPrefix + title.value_or(u"Untitled"_s) +
                                     captionSuffix(reference.caption));
                    });
    appendKindBlock(blocks, u"Folder Shortcuts:", note.floatingFolderShortcuts,
                    [](const FloatingFolderShortcut &shortcut, QStringList &lines) {
                        lines.append(archiveBulletPrefix + shortcut.displayName +
                                     captionSuffix(shortcut.caption));
                    });
    appendKindBlock(blocks, u"Links:", note.floatingLinkPreviews,
                    [](const FloatingLinkPreview &link, QStringList &lines) {
                        const auto title = TextCharacters::trimmedOrNone(link.title);
                        // A title equal to the address is left out, so the address is not written
                        // twice; a differing title gives "title: address".
                        const QString named =
                            title && *title != link.urlString ? *title + u": "_s : QString();
                        lines.append(archiveBulletPrefix + named + link.urlString +
                                     captionSuffix(link.caption));
                    });
    appendKindBlock(blocks, u"Contacts:", note.floatingContactCards, appendContactEntry);
}

} // namespace ArchiveObjectBlocks

std::optional<QString> archiveObjectsText(const NoteRecord &note, const ArchiveTitleTable &titles)
{
    QStringList blocks;
    // Objects come before cards in the text because both calls append to the same list in turn.
    ArchiveObjectBlocks::appendObjectBlocks(note, titles, blocks);
    ArchiveObjectBlocks::appendCardBlocks(note, blocks);
    // Having no value, rather than an empty text, tells the caller that the note has no objects;
    // archiveNoteSection turns it into an empty part and drops it.
    if (blocks.isEmpty())
        return std::nullopt;
    return blocks.join(u"\n\n"_s);
}

QStringList archiveChecklistItemLines(const QList<InlineChecklistItem> &items)
{
    QStringList lines;
    for (const InlineChecklistItem &item : items) {
        const QString text = TextCharacters::trimmedWhitespaceAndNewlines(item.text);
        // Skipping blank items also lets callers read an empty result as a checklist with nothing
        // to show.
        if (text.isEmpty())
            continue;
        // Indent 0 gives two spaces and indent 2 gives six; a negative indent is raised to 0,
        // which keeps the length passed to QString from falling below two.
        QString line = QString(2 + 2 * std::max(item.indent, 0), u' ');
        line += item.isChecked ? u"[x] "_s : u"[ ] "_s;
        line += text;
        if (item.progressEnabled)
            line += u" ("_s + item.progressLabel() + u')';
        lines.append(line);
    }
    return lines;
}
