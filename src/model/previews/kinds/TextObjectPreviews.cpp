#include "model/objects/FloatingMindMap.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/previews/kinds/ObjectPreviewBasics.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextAttributes.h"
#include "model/values/text/TextCharacters.h"

namespace ObjectPreviews {

namespace {

constexpr qsizetype textBoxExcerptLength = 160;
constexpr qsizetype mindMapOutlineLines = 5;

} // namespace

StructuredCardPreview previewOfLink(const FloatingLinkPreview &link, const NoteInputs &note,
                                    const std::optional<QString> &caption,
                                    const std::optional<QString> &title)
{
    StructuredCardPreview preview = startedPreview(Kind::link, link, note);
    setFootnote(preview, link.footnoteID);
    preview.sourceX = centredSourceX(link.x, link.widthPoints, note);
    preview.caption = nonEmpty(caption);
    preview.linkTitle = nonEmpty(title);
    preview.linkDomain = link.domain;
    preview.linkIconData = link.iconData;
    return preview;
}

StructuredCardPreview previewOfTextBox(const FloatingTextBox &box, const NoteInputs &note,
                                       const std::optional<QString> &title)
{
    StructuredCardPreview preview = startedPreview(Kind::textBox, box, note);
    setFootnote(preview, box.footnoteID);
    preview.sourceX = centredSourceX(box.x, box.width, note);
    preview.caption = box.caption;
    const QString excerpt = TextCharacters::leadingGraphemes(box.text, textBoxExcerptLength);
    preview.textBoxText = excerpt;
    // Detected addresses count as links too; a link running past the excerpt is cut at its end.
    const AttributedText linked =
        TextHyperlink::attributedText(box.text, box.hyperlinks, TextAttributes(), std::nullopt);
    preview.textBoxLinks = TextHyperlink::collected(linked.mid(0, excerpt.size()));
    preview.textBoxTitle = nonEmpty(title);
    preview.textBoxHasBorder = box.hasBorder;
    return preview;
}

StructuredCardPreview previewOfCode(const FloatingCodeBlock &code, const NoteInputs &note,
                                    const std::optional<QString> &caption, const QString &excerpt,
                                    int hiddenLineCount)
{
    StructuredCardPreview preview = startedPreview(Kind::code, code, note);
    setFootnote(preview, code.footnoteID);
    preview.sourceX = centredSourceX(code.x, code.width, note);
    preview.caption = nonEmpty(caption);
    preview.codeTitle = code.title;
    preview.codeText = excerpt;
    preview.codeLanguage = code.language;
    preview.codeTheme = code.codeTheme;
    preview.codeHeightRatio = code.height / std::max(1.0, code.width);
    preview.codeHiddenLineCount = hiddenLineCount;
    return preview;
}

StructuredCardPreview previewOfContact(const FloatingContactCard &contact, const NoteInputs &note,
                                       const std::optional<QString> &name,
                                       const QString &displayValue)
{
    StructuredCardPreview preview = startedPreview(Kind::contact, contact, note);
    setFootnote(preview, contact.footnoteID);
    preview.sourceX = centredSourceX(contact.x, contact.widthPoints, note);
    preview.contactName = nonEmpty(name);
    preview.contactAvatarData = contact.avatarData;
    preview.contactValue = TextCharacters::trimmedWhitespaceAndNewlines(displayValue);
    const bool isEmail = contact.kind == FloatingContactCardKind::email;
    preview.contactHasEmail = isEmail || contact.extraEmail.has_value();
    preview.contactHasPhone = !isEmail || contact.extraPhone.has_value();
    preview.contactHasAddress = contact.address.has_value();
    return preview;
}

StructuredCardPreview previewOfMindMap(const FloatingMindMap &map, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(Kind::mindMap, map, note);
    preview.sourceX = centredSourceX(map.x, map.width, note);
    preview.title = map.title;
    preview.totalCount = int(map.nodes.size());
    preview.mindMapIdeaCount = int(map.nodes.size());
    if (map.nodes.isEmpty())
        return preview;
    QList<FloatingMindMap::OutlineEntry> outline;
    map.appendOutline(map.rootNodeID(), 0, QStringLiteral("  "), outline);
    for (const auto &entry : outline.first(std::min(mindMapOutlineLines, outline.size()))) {
        preview.mindMapLines.append(entry.line);
        preview.mindMapNodeTints.append(entry.tint);
    }
    return preview;
}

} // namespace ObjectPreviews
