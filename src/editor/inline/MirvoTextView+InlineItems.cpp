#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/footnotes/FootnoteBridgeSteps.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/footnotes/FootnoteMarkerHandler.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/InlineItemHandler.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineObjectDescent.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/RatingObjectHandler.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/TallyObjectHandler.h"
#include "editor/inline/TallyStepHold.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/inline/files/FileChipBridgeSteps.h"
#include "editor/inline/files/FileChipHandler.h"
#include "editor/smartcalc/LiveCalcBridgeSteps.h"
#include "editor/textview/NoteDocumentLayout.h"
#include "editor/textview/ReminderOrphanBridgeSteps.h"
#include "model/inline/CopiedInlineObjects.h"
#include "model/inline/InlineItemAdoption.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

void MirvoTextView::installInlineItems()
{
    m_ratingController = std::make_unique<RatingController>(*this);
    m_tallyController = std::make_unique<TallyController>(*this);
    m_footnoteController = std::make_unique<FootnoteController>(*this);
    m_fileAttachmentController = std::make_unique<FileAttachmentController>(*this);
    NoteDocumentLayout *layout = noteLayout();
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::Rating),
                            makeRatingObjectHandler(*this));
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::Tally),
                            makeTallyObjectHandler(*this));
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::Footnote),
                            new FootnoteMarkerHandler(*this));
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::File),
                            new FileChipHandler(*this));
    // The chips follow the text before the footnotes do.
    FileChipBridgeSteps::install();
    FootnoteBridgeSteps::install();
    LiveCalcBridgeSteps::install();
    ReminderOrphanBridgeSteps::install();
    installCodeBlockCards();
}

AttributedText MirvoTextView::contentWithInlineMarkers() const
{
    return contentWithInlineMarkers(TextRange{0, textLength()});
}

AttributedText MirvoTextView::contentWithInlineMarkers(const TextRange &range) const
{
    AttributedText content = TextDocumentBridge::content(*document(), range);
    InlineItemAdoption::stampMarkers(content, m_ratingController->items(),
                                     m_tallyController->items());
    return content;
}

AttributedText MirvoTextView::adoptPastedInlineItems(const AttributedText &text)
{
    QSet<QUuid> inUse;
    for (const AttachmentKind kind : {AttachmentKind::Rating, AttachmentKind::Tally}) {
        for (const InlineItemText::Character &character :
             InlineItemText::characters(*document(), kind))
            inUse.insert(character.id);
    }
    AttributedText adopted = text;
    const InlineItemAdoption::Adopted added = InlineItemAdoption::adopt(
        adopted, m_ratingController->items(), m_tallyController->items(), inUse);
    m_ratingController->adopt(added.ratings);
    m_tallyController->adopt(added.tallies);
    // A pasted block is a copy of its own; the list follows the cards once they land.
    if (const QList<CodeSnippet> blocks = CopiedInlineObjects::adoptCodeBlocks(adopted);
        !blocks.isEmpty()) {
        InlineCodeBlocks &controller = inlineCodeBlocks();
        controller.setCodeBlocks(controller.codeBlocks() + blocks);
    }
    m_fileAttachmentController->adoptPasted(adopted);
    return adopted;
}

std::optional<MirvoTextView::InlineItemHit> MirvoTextView::inlineItemAt(const QPointF &point,
                                                                        AttachmentKind kind) const
{
    const std::optional<qsizetype> index = characterIndexAt(point);
    if (!index)
        return std::nullopt;
    const std::optional<QUuid> id =
        InlineItemText::itemID(TextFormats::formatAt(*document(), *index), kind);
    const std::optional<QRectF> box = id ? inlineItemBox(*index) : std::nullopt;
    if (!box)
        return std::nullopt;
    return InlineItemHit{*id, *index, *box};
}

std::optional<QRectF> MirvoTextView::inlineItemBox(qsizetype position) const
{
    if (position < 0 || position >= textLength())
        return std::nullopt;
    const QTextCharFormat format = TextFormats::formatAt(*document(), position);
    QTextObjectInterface *handler = noteLayout()->handlerForObject(format.objectType());
    const QTextBlock block = document()->findBlock(int(position));
    const QTextLayout *layout = block.layout();
    if (!handler || !layout)
        return std::nullopt;
    const int inBlock = int(position - block.position());
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return std::nullopt;
    const QSizeF size = handler->intrinsicSize(document(), int(position), format);
    auto *sitsLow = dynamic_cast<InlineObjectDescent *>(handler);
    const double descent = sitsLow ? sitsLow->descent(document(), int(position), format) : 0;
    const double left = line.cursorToX(inBlock);
    const double baseline = layout->position().y() + line.y() + line.ascent();
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF box(layout->position().x() + left, baseline + descent - size.height(),
                     line.cursorToX(inBlock + 1) - left, size.height());
    return box.translated(-scroll);
}

bool MirvoTextView::routeInlineItemMouseEvent(QMouseEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        if (!m_tallyHold)
            return false;
        m_tallyHold->pointerMoved(event.position());
        return event.buttons() != Qt::NoButton;
    case QEvent::MouseButtonRelease:
        if (!std::exchange(m_inlineItemPressed, false))
            return false;
        m_tallyHold.reset();
        m_inUserMouseEvent = false;
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event.button() != Qt::LeftButton || event.modifiers() != Qt::NoModifier)
            return false;
        // A double click follows the press of the same click, which already acted.
        if (event.type() == QEvent::MouseButtonDblClick && m_inlineItemPressed)
            return true;
        if (event.type() == QEvent::MouseButtonDblClick)
            if (const auto card = inlineCodeBlocks().cardAt(event.position())) {
                inlineCodeBlocks().openEditor(card->id);
                return true;
            }
        m_inlineItemPressed = pressInlineTally(event.position()) ||
                              pressInlineRating(event.position()) ||
                              pressFootnoteMarker(event.position());
        return m_inlineItemPressed;
    default:
        return false;
    }
}

bool MirvoTextView::endTallyHoldForKey(const QKeyEvent &event)
{
    if (!m_tallyHold)
        return false;
    m_tallyHold.reset();
    return event.key() == Qt::Key_Escape;
}

void MirvoTextView::insertInlineItemMenuItems(QMenu &menu, QAction *before)
{
    const bool editable = textInteractionFlags() & Qt::TextEditable;
    const TextRange selection = selectedRange();
    const QPointer<MirvoTextView> self(this);
    // Items added from the menu follow the selection, which stays.
    const auto addAfterSelection = [self, selection](auto insert) {
        return [self, selection, insert] {
            if (!self)
                return;
            self->setSelectedRange(TextRange{std::min(selection.end(), self->textLength()), 0});
            insert(*self);
        };
    };
    QList<QAction *> items;
    const auto item = [&menu, &items, editable](const QString &title, std::function<void()> act) {
        auto *action = new QAction(title, &menu);
        action->setEnabled(editable);
        QObject::connect(action, &QAction::triggered, &menu, std::move(act));
        items.append(action);
    };
    if (const std::optional<QUuid> tally = m_tallyController->nearSelection(selection)) {
        item(tr("Remove Tally"), [self, id = *tally] {
            if (self)
                self->tallyController().deleteTally(id);
        });
    } else {
        item(tr("Add Tally"),
             addAfterSelection([](MirvoTextView &view) { view.tallyController().insertTally(); }));
    }
    item(tr("Add Rating"),
         addAfterSelection([](MirvoTextView &view) { view.ratingController().insertRating(); }));
    if (const std::optional<QUuid> rating = m_ratingController->nearSelection(selection)) {
        item(tr("Remove Rating"), [self, id = *rating] {
            if (self)
                self->ratingController().deleteRating(id);
        });
    }
    item(tr("Add Footnote"), addAfterSelection([](MirvoTextView &view) {
             if (const std::optional<QUuid> made =
                     view.footnoteController().insertFootnoteAtSelection())
                 view.scheduleFootnoteBalloon(*made);
         }));
    if (before)
        menu.insertSeparator(before);
    menu.insertActions(before, items);
}
