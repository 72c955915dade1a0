/*
 * Keeps the object characters in the text and the list of blocks matched to each other. After
 * loading, bindLoadedCards gives unnamed cards the blocks that no card names, and remembers the
 * blocks left without one. After edits, syncCodeBlocksFromText rebuilds the list in the order of
 * the cards and appends the remembered blocks that still have none. Binding has to come first: a
 * block that has no named card and is not remembered drops out at the next sync.
 */
#include "objects/code/CodeBlockController.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextAttribute.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Identifier.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// A U+FFFC that is no object of any kind, or an attachment with nothing behind it.
bool isBareObjectCharacter(const QTextDocument &document, const QTextCharFormat &format)
{
    if (format.objectType() == QTextFormat::NoObject)
        return true;
    const std::optional<TextAttachment> attachment =
        TextDocumentBridge::attachment(document, format);
    return attachment && attachment->isPlaceholder();
}

// Other properties of the format stay as they are. The attachment id is cleared so that a former
// placeholder does not go on naming an attachment as well as a block.
void nameCard(QTextCharFormat &format, const QUuid &id)
{
    format.setObjectType(AttachmentKinds::objectType(AttachmentKind::CodeBlock));
    format.clearProperty(TextAttributeRegistry::attachmentIdProperty());
    TextFormats::set(format, TextAttribute::CodeBlockId, Identifier::text(id));
}

} // namespace

// With blocks A, B, C and cards unnamed, B, unnamed, the first card takes A and the last takes C.
void CodeBlockController::bindLoadedCards()
{
    MirvoTextView &view = textView();
    const QTextDocument &document = *view.document();
    const QString text = view.string();
    QSet<QUuid> claimed;
    QList<qsizetype> unnamed;
    for (qsizetype at = text.indexOf(QChar::ObjectReplacementCharacter); at >= 0;
         at = text.indexOf(QChar::ObjectReplacementCharacter, at + 1)) {
        const QTextCharFormat format = TextFormats::formatAt(document, at);
        const std::optional<QUuid> id = InlineItemText::itemID(format, AttachmentKind::CodeBlock);
        // The first card to name a block keeps it. A second card with the same id, or one naming a
        // block not in the list, counts as unnamed and may get another block.
        if (id && find(*id) && !claimed.contains(*id))
            claimed.insert(*id);
        else if (format.objectType() == AttachmentKinds::objectType(AttachmentKind::CodeBlock) ||
                 isBareObjectCharacter(document, format))
            unnamed.append(at);
    }
    // Only stored text is matched by position: the n-th unnamed card takes the n-th block that
    // no card names, so no two cards ever show one block.
    QList<QUuid> unplaced;
    for (const CodeSnippet &block : std::as_const(m_codeBlocks))
        if (!claimed.contains(block.id))
            unplaced.append(block.id);
    // Surplus cards stay as they are; surplus blocks go into the remembered set below. One unnamed
    // card and three unplaced blocks bind one pair and remember two blocks.
    const qsizetype bound = std::min(unnamed.size(), unplaced.size());
    for (qsizetype k = 0; k < bound; ++k)
        view.restyleQuietly(TextRange{unnamed.at(k), 1},
                            [&id = unplaced.at(k)](QTextCharFormat &format) { nameCard(format, id); });
    m_markerlessSinceLoad = QSet<QUuid>(unplaced.cbegin() + bound, unplaced.cend());
    if (bound > 0)
        refreshAttachments(true);
}

void CodeBlockController::syncCodeBlocksFromText()
{
    // The flag stops a second run from inside the first, which the format change below could set
    // off through the document's signals.
    if (m_codeBlocks.isEmpty() || m_syncing)
        return;
    const QScopedValueRollback guard(m_syncing, true);
    QTextDocument &document = *textView().document();
    QList<CodeSnippet> ordered;
    QSet<QUuid> shown;
    for (const InlineItemText::Character &card :
         InlineItemText::characters(document, AttachmentKind::CodeBlock)) {
        // The pointer stays good through the loop, as the list is not replaced until the very end.
        const CodeSnippet *block = find(card.id);
        if (!block)
            continue;
        if (!shown.contains(card.id)) {
            shown.insert(card.id);
            ordered.append(*block);
            continue;
        }
        // A pasted copy of a card shown already: a block of its own, in the same step.
        CodeSnippet copy = *block;
        copy.id = QUuid::createUuid();
        QTextCursor cursor(&document);
        cursor.setPosition(int(card.position));
        cursor.setPosition(int(card.position + 1), QTextCursor::KeepAnchor);
        // A cursor reports the format of the character before its position, and the position is
        // just behind the card, so this is the card's own format. Changing it moves no text, so
        // the positions still to come remain right.
        QTextCharFormat renamed = cursor.charFormat();
        nameCard(renamed, copy.id);
        cursor.setCharFormat(renamed);
        shown.insert(copy.id);
        ordered.append(copy);
    }
    // A block leaves the remembered set once a card shows it. From then on it is treated like the
    // others, and deleting its card removes it from the list.
    QList<CodeSnippet> retained;
    for (const CodeSnippet &block : std::as_const(m_codeBlocks))
        if (m_markerlessSinceLoad.contains(block.id) && !shown.contains(block.id))
            retained.append(block);
    m_markerlessSinceLoad.clear();
    for (const CodeSnippet &block : std::as_const(retained))
        m_markerlessSinceLoad.insert(block.id);
    QList<QUuid> reference;
    for (const CodeSnippet &block : std::as_const(m_codeBlocks))
        if (!m_markerlessSinceLoad.contains(block.id))
            reference.append(block.id);
    QList<QUuid> orderedIDs;
    for (const CodeSnippet &block : std::as_const(ordered))
        orderedIDs.append(block.id);
    // Comparing ids is enough, because the contents were copied from the list itself. With list A,
    // B, C, where C is remembered, and cards B, A, the ids B, A differ from A, B and the new list
    // is B, A, C.
    if (orderedIDs == reference)
        return;
    setCodeBlocks(ordered + retained);
}

std::optional<CodeBlockController::Card> CodeBlockController::cardAt(const QPointF &point) const
{
    const auto hit = textView().inlineItems().inlineItemAt(point, AttachmentKind::CodeBlock);
    // The rectangle is tested too, so a hit whose card does not cover the point gives none, as
    // does a card whose block is not in the list.
    if (!hit || !find(hit->id) || !hit->rect.contains(point))
        return std::nullopt;
    return Card{hit->id, hit->position, hit->rect};
}
