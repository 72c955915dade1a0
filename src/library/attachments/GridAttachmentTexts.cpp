/*
 * Picks the words for an attachment by falling through from the most telling fact to the least:
 * file name, then code language, then category label. An empty name or language counts as absent,
 * so no text ends in a blank. The rows, tooltips and spoken labels share the two helpers for this
 * and differ in their wording and in when the language is used.
 */
#include "library/attachments/GridAttachmentTexts.h"

#include "model/attachments/GridAttachmentCategory.h"
#include "model/previews/FloaterThumb.h"
#include "model/values/TranslationContext.h"

namespace GridAttachmentTexts {

namespace {

constexpr TranslationContext attachmentText("GridAttachmentTexts");

// The file name as shown, when the thumb has a non-empty one.
std::optional<QString> shownFilename(const FloaterThumb &thumb)
{
    if (!thumb.filename || thumb.filename->isEmpty())
        return std::nullopt;
    // Works on a copy, so the thumb keeps its stored name: "a:b.txt" is shown as "a/b.txt".
    QString name = *thumb.filename;
    return name.replace(u':', u'/');
}

std::optional<QString> codeLanguage(const FloaterThumb &thumb)
{
    if (!thumb.codeLanguage || thumb.codeLanguage->isEmpty())
        return std::nullopt;
    return thumb.codeLanguage;
}

} // namespace

QString rowTitle(const FloaterThumb &thumb)
{
    if (const std::optional<QString> name = shownFilename(thumb))
        return *name;
    if (const std::optional<QString> language = codeLanguage(thumb))
        return attachmentText("Code (%1)").arg(*language);
    return GridAttachmentCategories::label(GridAttachmentCategories::of(thumb));
}

QString chipTooltip(const FloaterThumb &thumb)
{
    if (const std::optional<QString> name = shownFilename(thumb))
        return *name;
    // The language counts here only if the category is code; a thumb of another category that
    // carries one gets its category label.
    const GridAttachmentCategory category = GridAttachmentCategories::of(thumb);
    if (const std::optional<QString> language = codeLanguage(thumb);
        language && category == GridAttachmentCategory::code)
        return attachmentText("Code Block · %1").arg(*language);
    return GridAttachmentCategories::label(category);
}

QString chipAccessibilityLabel(const FloaterThumb &thumb)
{
    const GridAttachmentCategory category = GridAttachmentCategories::of(thumb);
    const std::optional<QString> name = shownFilename(thumb);
    // Contacts are settled first, so a contact without a name reads "Contact" and never reaches
    // the language or label wording below.
    if (category == GridAttachmentCategory::contact)
        return name ? attachmentText("Contact: %1").arg(*name) : attachmentText("Contact");
    if (name)
        return attachmentText("Attachment: %1").arg(*name);
    if (const std::optional<QString> language = codeLanguage(thumb))
        return attachmentText("Code attachment: %1").arg(*language);
    return attachmentText("Attachment: %1").arg(GridAttachmentCategories::label(category));
}

QString chipAccessibilityHint(GridAttachmentCategory category)
{
    // A category without a case of its own gets the preview hint, so a new one whose click does
    // something else needs a case here.
    switch (category) {
    case GridAttachmentCategory::audio:
        return attachmentText("Plays or pauses this audio attachment");
    case GridAttachmentCategory::folder:
        return attachmentText("Opens this folder");
    case GridAttachmentCategory::contact:
        return attachmentText("Shows this contact's information");
    default:
        return attachmentText("Opens this attachment preview");
    }
}

QString overflowText(qsizetype remaining)
{
    // The count is put in as given: 8 gives "+8" and 0 gives "+0", so the caller decides whether
    // there is an overflow to show.
    return attachmentText("+%1").arg(remaining);
}

QString overflowAccessibilityLabel(qsizetype remaining)
{
    return attachmentText("%1 more attachments").arg(remaining);
}

QString overflowAccessibilityHint()
{
    return attachmentText("Shows all attachments for this note");
}

} // namespace GridAttachmentTexts
