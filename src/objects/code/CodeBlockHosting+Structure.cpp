#include "objects/code/CodeBlockHosting.h"

#include "editor/MirvoTextView.h"
#include "editor/NoteUndo.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/CodeBlockEditorWindow.h"
#include "objects/hosting/FloatingFootnotes.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

QString blockDeletionName(const FloatingCodeBlock &block)
{
    return block.isTextBlock() ? QStringLiteral("Delete Text Block")
                               : QStringLiteral("Delete Code Block");
}

} // namespace

bool CodeBlockHosting::deleteSelected()
{
    const auto selected = m_slot.selectedID();
    if (!selected || !m_slot.record(*selected))
        return false;
    deleteBlock(*selected);
    return true;
}

void CodeBlockHosting::deleteBlock(const QUuid &id)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found)
        return;
    const FloatingCodeBlock block = *found;
    if (!m_host.confirmDeletion({m_slot.traits().deletionStatus(block)}))
        return;
    // The question may have run its own event loop, in which the block may have gone.
    if (!m_slot.record(id))
        return;
    NoteUndo *undo = m_host.undoManager();
    if (undo)
        undo->beginGroup();
    removeFootnote(id);
    CodeBlockEditorWindow::closeFor(id);
    QList<FloatingCodeBlock> kept = m_slot.records();
    kept.removeIf([&](const FloatingCodeBlock &r) { return r.id == id; });
    if (m_slot.selectedID() == id)
        m_slot.setSelectedID(std::nullopt);
    // The group takes the name of its last step.
    apply(kept, blockDeletionName(block));
    if (undo)
        undo->endGroup();
}

void CodeBlockHosting::addFootnote(const QUuid &id)
{
    if (!m_slot.record(id))
        return;
    NoteUndo *undo = m_host.undoManager();
    if (undo)
        undo->beginGroup();
    if (const auto footnote = m_host.footnotes().createFootnote()) {
        apply(*changed(id, [&](FloatingCodeBlock &block) { block.footnoteID = footnote; }),
              QStringLiteral("Insert Footnote"));
        m_host.scheduleFootnoteBalloon(*footnote);
    }
    if (undo)
        undo->endGroup();
}

void CodeBlockHosting::removeFootnote(const QUuid &id)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found || !found->footnoteID)
        return;
    const QUuid footnote = *found->footnoteID;
    FloatingFootnotes &footnotes = m_host.footnotes();
    footnotes.dismissBalloonIfShowing(footnote);
    NoteUndo *undo = m_host.undoManager();
    if (undo)
        undo->beginGroup();
    footnotes.removeFootnote(footnote);
    apply(*changed(id, [](FloatingCodeBlock &block) { block.footnoteID.reset(); }),
          QStringLiteral("Remove Footnote"));
    if (undo)
        undo->endGroup();
}

void CodeBlockHosting::bringToFront(const QUuid &id)
{
    QList<FloatingCodeBlock> records = m_slot.records();
    const qsizetype index = m_slot.recordIDs().indexOf(id);
    if (index < 0 || index == records.size() - 1)
        return;
    records.append(records.takeAt(index));
    apply(records, QStringLiteral("Bring to Front"));
    restackViews();
}

void CodeBlockHosting::sendToBack(const QUuid &id)
{
    QList<FloatingCodeBlock> records = m_slot.records();
    const qsizetype index = m_slot.recordIDs().indexOf(id);
    if (index <= 0)
        return;
    records.prepend(records.takeAt(index));
    apply(records, QStringLiteral("Send to Back"));
    restackViews();
}

void CodeBlockHosting::restackViews()
{
    for (const FloatingCodeBlock &record : m_slot.records())
        if (FloatingCodeBlockView *view = m_slot.view(record.id))
            view->raise();
    // The note's title strip stays above the blocks.
    MirvoTextView &textView = m_host.textView();
    textView.raiseEmbeddedTitleViews();
    textView.layoutEmbeddedTitle(textView.visibleTop());
}

std::optional<QUuid> CodeBlockHosting::duplicate(const QUuid &id)
{
    const FloatingCodeBlockView *view = m_slot.view(id);
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found && !view)
        return std::nullopt;
    FloatingCodeBlock copy = found ? *found : view->block();
    copy.id = QUuid::createUuid();
    copy.x += 14;
    copy.y += 14;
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
    const auto records = changed(id, [&](FloatingCodeBlock &block) {
        block.height = CodeBlockGeometry::heightForCaption(
            block.height, CodeBlockGeometry::hasCaption(block.caption),
            CodeBlockGeometry::hasCaption(caption));
        block.caption = caption;
    });
    if (!records)
        return;
    apply(*records, QStringLiteral("Set Caption"));
    m_host.textView().deselectAllFloatingObjects();
}

void CodeBlockHosting::toggleOutline(const QUuid &id)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found)
        return;
    const QString name = found->isTextBlock() ? QStringLiteral("Outline Text Block")
                                              : QStringLiteral("Outline Code Block");
    apply(*changed(id, [](FloatingCodeBlock &block) { block.isOutlined = !block.isOutlined; }),
          name);
}

void CodeBlockHosting::fitToContent(const QUuid &id)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found || !m_controller.theme())
        return;
    const double height = CodeBlockGeometry::fittedHeight(*found, m_host.textView().height());
    if (std::abs(height - found->height) <= 0.5)
        return;
    apply(*changed(id, [&](FloatingCodeBlock &block) { block.height = height; }),
          QStringLiteral("Fit to Content"));
}
