/*
 * Changes the note's list of block records: deleting, stacking, duplicating and editing single
 * fields. The list order is the stacking order, with the last record in front. Stacking and
 * duplicating edit a copy of the whole list, while single-field edits ask the slot for a changed
 * list; both then go through apply under an undo name. Deletion and footnotes are handed to
 * FloatingFootnoteSteps. Unknown ids change nothing in the methods that look up the record here.
 */
#include "objects/code/CodeBlockHosting.h"

#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

namespace {

QString blockDeletionName(const FloatingCodeBlock &block)
{
    return block.isTextBlock() ? QStringLiteral("Delete Text Block")
                               : QStringLiteral("Delete Code Block");
}

} // namespace

bool CodeBlockHosting::deleteSelected()
{
    return deleteSelectedBy([this](const QUuid &id) { deleteBlock(id); });
}

void CodeBlockHosting::deleteBlock(const QUuid &id)
{
    // The undo name is taken from the record before the deletion, while it can still tell a text
    // block from a code block. The callback holds its own copy of the id.
    if (const FloatingCodeBlock *found = m_slot.record(id))
        FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, blockDeletionName(*found),
                                            [id] { CodeBlockViewers::closeViewer(id); });
}

void CodeBlockHosting::addFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

void CodeBlockHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

void CodeBlockHosting::bringToFront(const QUuid &id)
{
    QList<FloatingCodeBlock> records = m_slot.records();
    const qsizetype index = m_slot.recordIDs().indexOf(id);
    // An unknown id gives -1, and the last block is already in front; neither makes an undo step.
    if (index < 0 || index == records.size() - 1)
        return;
    // With A, B, C, bringing A to the front gives B, C, A.
    records.append(records.takeAt(index));
    apply(records, QStringLiteral("Bring to Front"));
    restackViews();
}

void CodeBlockHosting::sendToBack(const QUuid &id)
{
    QList<FloatingCodeBlock> records = m_slot.records();
    const qsizetype index = m_slot.recordIDs().indexOf(id);
    // Covers both an unknown id (-1) and a block already at the back (0).
    if (index <= 0)
        return;
    records.prepend(records.takeAt(index));
    apply(records, QStringLiteral("Send to Back"));
    restackViews();
}

void CodeBlockHosting::restackViews()
{
    // Raising the views in list order leaves the last record's view on top: A, B, C ends with C in
    // front. Records without a view are skipped.
    for (const FloatingCodeBlock &record : m_slot.records())
        if (FloatingCodeBlockView *view = m_slot.view(record.id))
            view->raise();
    // The note's title strip stays above the blocks.
    MirvoTextView &textView = m_host.textView();
    TitleStripForObjects &title = titleStripForObjects(textView);
    title.raiseEmbeddedTitleViews();
    title.layoutEmbeddedTitle(visibleTop(textView));
}

std::optional<QUuid> CodeBlockHosting::duplicate(const QUuid &id)
{
    const FloatingCodeBlockView *view = m_slot.view(id);
    const FloatingCodeBlock *found = m_slot.record(id);
    // The view's own block serves as the source when the slot has no record for the id.
    if (!found && !view)
        return std::nullopt;
    FloatingCodeBlock copy = found ? *found : view->block();
    copy.id = QUuid::createUuid();
    // The shift keeps the copy from hiding the original: a block at 100, 40 is copied to 114, 54.
    copy.x += 14;
    copy.y += 14;
    // The copy gets a footnote of its own with the same text, because keeping the id would tie two
    // blocks to one footnote. If the text can't be read or no footnote can be made, the copy has
    // none. This comes before apply so that the stored record already carries the new id.
    if (copy.footnoteID) {
        FloatingFootnotes &footnotes = m_host.footnotes();
        const auto text = footnotes.footnoteText(*copy.footnoteID);
        copy.footnoteID = text ? footnotes.createFootnote() : std::nullopt;
        if (copy.footnoteID)
            footnotes.setFootnoteText(*copy.footnoteID, *text);
    }
    QList<FloatingCodeBlock> records = m_slot.records();
    records.append(copy);
    apply(records, QStringLiteral("Duplicate Code Block"));
    select(copy.id);
    return copy.id;
}

void CodeBlockHosting::setCaption(const QUuid &id, const std::optional<QString> &caption)
{
    const auto records = m_slot.changedRecords(id, [&](FloatingCodeBlock &block) {
        // The height is worked out from the old and the new caption, so it must be set before the
        // old caption is overwritten.
        block.height = CodeBlockGeometry::heightForCaption(
            block.height, CodeBlockGeometry::hasCaption(block.caption),
            CodeBlockGeometry::hasCaption(caption));
        block.caption = caption;
    });
    if (!records)
        return;
    apply(*records, QStringLiteral("Set Caption"));
    deselectAllFloatingObjects(m_host.textView());
}

void CodeBlockHosting::toggleOutline(const QUuid &id)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found)
        return;
    const QString name = found->isTextBlock() ? QStringLiteral("Outline Text Block")
                                              : QStringLiteral("Outline Code Block");
    // The result is used unchecked: the record was found above, and flipping the flag makes it
    // differ from the stored one.
    apply(*m_slot.changedRecords(
              id, [](FloatingCodeBlock &block) { block.isOutlined = !block.isOutlined; }),
          name);
}

void CodeBlockHosting::fitToContent(const QUuid &id)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    // Nothing is fitted until the controller has a theme.
    if (!found || !m_controller.theme())
        return;
    const double height =
        CodeBlockGeometry::fittedHeight(*found, asTextEdit(m_host.textView()).height());
    // A difference of half a point or less makes no undo step: 150 to 150.4 is left alone, 150 to
    // 151 is stored. It also means that the changed list used below holds a real change.
    if (std::abs(height - found->height) <= 0.5)
        return;
    apply(*m_slot.changedRecords(id, [&](FloatingCodeBlock &block) { block.height = height; }),
          QStringLiteral("Fit to Content"));
}
