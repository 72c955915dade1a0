/*
 * Writes the objects that refer to something elsewhere as Markdown list items under a translated
 * heading. Each section returns before the heading when its list is empty, then goes through the
 * objects in export order and appends to the shared lines. Names, titles and captions pass through
 * markdownValueText before they enter a line, while a link's target goes through markdownAutolink.
 * Where a caption is written it follows on the same line, ahead of the footnote marker.
 */
#include "model/export/markdown/sections/MarkdownCardSections.h"

#include "model/export/markdown/ExportOrder.h"
#include "model/export/markdown/MarkdownText.h"
#include "model/export/markdown/MarkdownBodyState.h"
#include "model/objects/cards/ContactActions.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/values/text/TextCharacters.h"


namespace {

// ": " and the caption when it holds text.
QString captionPart(const std::optional<QString> &caption)
{
    // An absent or blank caption gives an empty string, so callers can join the result without
    // testing it and no stray colon appears.
    if (!caption || TextCharacters::isBlank(*caption))
        return {};
    return QStringLiteral(": ") + markdownValueText(*caption);
}

} // namespace

void appendLinkedNoteSection(const QList<FloatingNoteReference> &references,
                             MarkdownBodyState &state)
{
    if (references.isEmpty())
        return;
    // The macro only marks the literal for the translation tools and yields it unchanged;
    // appendHeading translates it at run time.
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Linked Notes"));
    for (const FloatingNoteReference &reference : sortedForExport(references)) {
        // The lookup is an optional callback, and calling an empty std::function would throw.
        // Without a callback, or when it finds no note, the title is absent and the label below
        // falls back to "Untitled note".
        const std::optional<QString> title =
            state.linkedNoteTitle ? state.linkedNoteTitle(reference.targetNoteID) : std::nullopt;
        const QString label =
            markdownTrimmedOr(title, markdownLocalized("Untitled note"));
        state.lines.append(QStringLiteral("- ") + markdownValueText(label) +
                           captionPart(reference.caption) +
                           state.footnoteMarker(reference.footnoteID));
    }
}

void appendFolderShortcutSection(const QList<FloatingFolderShortcut> &shortcuts,
                                 MarkdownBodyState &state)
{
    if (shortcuts.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Folder Shortcuts"));
    for (const FloatingFolderShortcut &shortcut : sortedForExport(shortcuts))
        state.lines.append(QStringLiteral("- ") + markdownValueText(shortcut.displayName) +
                           captionPart(shortcut.caption) +
                           state.footnoteMarker(shortcut.footnoteID));
}

void appendLinkSection(const QList<FloatingLinkPreview> &previews, MarkdownBodyState &state)
{
    if (previews.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Links"));
    // A preview whose title is absent or trims to nothing is labelled with its domain, so the link
    // text does not vanish with the title.
    for (const FloatingLinkPreview &preview : sortedForExport(previews))
        state.lines.append(QStringLiteral("- [") +
                           markdownValueText(markdownTrimmedOr(preview.title, preview.domain)) +
                           QStringLiteral("](") + markdownAutolink(preview.urlString) + u')' +
                           captionPart(preview.caption) + state.footnoteMarker(preview.footnoteID));
}

void appendContactSection(const QList<FloatingContactCard> &cards, MarkdownBodyState &state)
{
    if (cards.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Contacts"));
    for (const FloatingContactCard &card : sortedForExport(cards)) {
        // Only a value of the phone kind is reformatted for display; a value of another kind is
        // written as stored.
        const QString value = card.kind == FloatingContactCardKind::phone
                                  ? formatPhoneNumberForDisplay(card.value)
                                  : card.value;
        state.lines.append(QStringLiteral("- ") + markdownValueText(card.name) +
                           QStringLiteral(": ") + markdownValueText(value) +
                           state.footnoteMarker(card.footnoteID));
        // The extras are gathered first so that one loop gives them the same escaping and the
        // two-space indent that nests them under the contact's own item.
        QStringList extras;
        if (card.extraPhone)
            extras.append(formatPhoneNumberForDisplay(*card.extraPhone));
        if (card.extraEmail)
            extras.append(*card.extraEmail);
        if (card.address)
            extras.append(QString(*card.address).replace(u'\n', QStringLiteral(", ")));
        for (const QString &extra : extras)
            state.lines.append(QStringLiteral("  - ") + markdownValueText(extra));
    }
}
