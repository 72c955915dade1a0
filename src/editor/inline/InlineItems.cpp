/*
 * Connects the view's text with the records of its inline items. Pointer events come in through
 * routeInlineItemMouseEvent, which offers a press to tallies, ratings and footnote markers in turn
 * and remembers whether one took it, so that the matching release is taken too. Hit tests go from
 * a point to a character, its id and its box, read from the live document and layout. Outgoing
 * content gets markers stamped on, and pasted content is matched to the lists before it goes into
 * the text.
 */
#include "editor/inline/InlineItems.h"

#include "editor/footnotes/FootnoteController.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineObjectDescent.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/TallyStepHold.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/inline/CopiedInlineObjects.h"
#include "model/inline/InlineItemAdoption.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtGui/QTextObjectInterface>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

InlineItems::InlineItems(MirvoTextView &view)
    : m_view(view), m_ratingController(std::make_unique<RatingController>(view)),
      m_tallyController(std::make_unique<TallyController>(view))
{}

InlineItems &InlineItems::of(const MirvoTextView &view)
{
    return view.inlineItems();
}

// Defined here because the header only forward-declares the controllers, and unique_ptr needs
// their full types to delete them.
InlineItems::~InlineItems() = default;

AttributedText InlineItems::contentWithInlineMarkers() const
{
    return contentWithInlineMarkers(TextRange{0, m_view.textLength()});
}

AttributedText InlineItems::contentWithInlineMarkers(const TextRange &range) const
{
    AttributedText content = TextDocumentBridge::content(*m_view.document(), range);
    // The markers go onto the extracted copy, not into the document. The full lists are passed
    // whatever the range.
    InlineItemAdoption::stampMarkers(content, m_ratingController->items(),
                                     m_tallyController->items());
    return content;
}

AttributedText InlineItems::adoptPastedInlineItems(const AttributedText &text)
{
    // Ids that have a character in the text now. The lists alone cannot tell this, since a record
    // may be listed while its character is gone.
    QSet<QUuid> inUse;
    for (const AttachmentKind kind : {AttachmentKind::Rating, AttachmentKind::Tally}) {
        for (const InlineItemText::Character &character :
             InlineItemText::characters(*m_view.document(), kind))
            inUse.insert(character.id);
    }
    // This copy is handed through the steps below and returned; callers have to insert it, not the
    // text they passed in.
    AttributedText adopted = text;
    const InlineItemAdoption::Adopted added = InlineItemAdoption::adopt(
        adopted, m_ratingController->items(), m_tallyController->items(), inUse);
    m_ratingController->adopt(added.ratings);
    m_tallyController->adopt(added.tallies);
    // A pasted block is a copy of its own; the list follows the cards once they land.
    if (const QList<CodeSnippet> blocks = CopiedInlineObjects::adoptCodeBlocks(adopted);
        !blocks.isEmpty()) {
        InlineCodeBlocks &controller = m_view.inlineCodeBlocks();
        controller.setCodeBlocks(controller.codeBlocks() + blocks);
    }
    m_view.fileAttachmentController().adoptPasted(adopted);
    return adopted;
}

std::optional<InlineItems::InlineItemHit> InlineItems::inlineItemAt(const QPointF &point,
                                                                    AttachmentKind kind) const
{
    const std::optional<qsizetype> index = m_view.textGeometry().characterIndexAt(point);
    if (!index)
        return std::nullopt;
    // The character under the point decides, not the first one with the id, so position and box
    // fit the one being pointed at.
    const std::optional<QUuid> id =
        InlineItemText::itemID(TextFormats::formatAt(*m_view.document(), *index), kind);
    const std::optional<QRectF> box = id ? inlineItemBox(*index) : std::nullopt;
    if (!box)
        return std::nullopt;
    return InlineItemHit{*id, *index, *box};
}

std::optional<InlineItems::InlineItemHit> InlineItems::revealedItem(AttachmentKind kind,
                                                                    const QUuid &id)
{
    const std::optional<qsizetype> position =
        InlineItemText::positionOf(*m_view.document(), kind, id);
    if (!position || !m_view.isVisible())
        return std::nullopt;
    m_view.scrollGuard().scrollRangeToVisible(TextRange{*position, 1});
    // The box depends on the scroll bars, so it is read only after scrolling.
    const std::optional<QRectF> box = inlineItemBox(*position);
    if (!box)
        return std::nullopt;
    return InlineItemHit{id, *position, *box};
}

// Rebuilds the place the layout gave the character: width from the line's cursor positions, height
// and descent from the handler that draws it. A position outside the text gives none, as does a
// line that is not laid out yet.
std::optional<QRectF> InlineItems::inlineItemBox(qsizetype position) const
{
    if (position < 0 || position >= m_view.textLength())
        return std::nullopt;
    const QTextCharFormat format = TextFormats::formatAt(*m_view.document(), position);
    QTextObjectInterface *handler = m_view.noteLayout()->handlerForObject(format.objectType());
    const QTextBlock block = m_view.document()->findBlock(int(position));
    const QTextLayout *layout = block.layout();
    if (!handler || !layout)
        return std::nullopt;
    const int inBlock = int(position - block.position());
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return std::nullopt;
    const QSizeF size = handler->intrinsicSize(m_view.document(), int(position), format);
    // A handler without a descent of its own stands on the baseline.
    auto *sitsLow = dynamic_cast<InlineObjectDescent *>(handler);
    const double descent = sitsLow ? sitsLow->descent(m_view.document(), int(position), format) : 0;
    const double left = line.cursorToX(inBlock);
    const double baseline = layout->position().y() + line.y() + line.ascent();
    const QPointF scroll(m_view.horizontalScrollBar()->value(),
                         m_view.verticalScrollBar()->value());
    // With the baseline at 100, a height of 20 and a descent of 4, the box runs from 84 to 104.
    const QRectF box(layout->position().x() + left, baseline + descent - size.height(),
                     line.cursorToX(inBlock + 1) - left, size.height());
    return box.translated(-scroll);
}

bool InlineItems::routeInlineItemMouseEvent(QMouseEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        if (!m_tallyHold)
            return false;
        // The hold hears of each move, but a move with no button down is passed on.
        m_tallyHold->pointerMoved(event.position());
        return event.buttons() != Qt::NoButton;
    case QEvent::MouseButtonRelease:
        // Reading and clearing the flag in one step takes one release per press; a later click in
        // plain text keeps its own.
        if (!std::exchange(m_inlineItemPressed, false))
            return false;
        m_tallyHold.reset();
        m_view.scrollGuard().setInUserMouseEvent(false);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event.button() != Qt::LeftButton || event.modifiers() != Qt::NoModifier)
            return false;
        // A double click follows the press of the same click, which already acted.
        if (event.type() == QEvent::MouseButtonDblClick && m_inlineItemPressed)
            return true;
        // Cards are tried only for a double click. The flag stays false here, so the release that
        // follows is not taken.
        if (event.type() == QEvent::MouseButtonDblClick)
            if (const auto card = m_view.inlineCodeBlocks().cardAt(event.position())) {
                m_view.inlineCodeBlocks().openEditor(card->id);
                return true;
            }
        // Evaluation stops at the first taker, so one press never acts on two items. A double
        // click with no press pending arrives here as well and counts as another press.
        m_inlineItemPressed = pressInlineTally(event.position()) ||
                              pressInlineRating(event.position()) ||
                              m_view.footnoteController().pressFootnoteMarker(event.position());
        return m_inlineItemPressed;
    default:
        return false;
    }
}

bool InlineItems::endTallyHoldForKey(const QKeyEvent &event)
{
    if (!m_tallyHold)
        return false;
    // m_inlineItemPressed is left set, so the button's later release is still taken and resets the
    // scroll guard.
    m_tallyHold.reset();
    return event.key() == Qt::Key_Escape;
}

// The actions run after this method has returned, so they capture ids and selection by value and
// hold the view through a QPointer, which turns null if the view goes. In a read-only text the
// entries are shown disabled rather than left out.
void InlineItems::insertInlineItemMenuItems(QMenu &menu, QAction *before)
{
    const bool editable = m_view.textInteractionFlags() & Qt::TextEditable;
    const TextRange selection = m_view.selectedRange();
    const QPointer<MirvoTextView> self(&m_view);
    // Items added from the menu follow the selection, which stays.
    const auto addAfterSelection = [self, selection](auto insert) {
        return [self, selection, insert] {
            if (!self)
                return;
            // The text may have shrunk since the menu was built: a selection ending at 7 in a text
            // now 5 long puts the caret at 5.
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
    // Near a tally, removal takes the place of adding; for ratings, removal is offered in addition
    // to adding.
    if (const std::optional<QUuid> tally = m_tallyController->nearSelection(selection)) {
        item(MirvoTextView::tr("Remove Tally"), [self, id = *tally] {
            if (self)
                self->inlineItems().tallyController().deleteTally(id);
        });
    } else {
        item(MirvoTextView::tr("Add Tally"), addAfterSelection([](MirvoTextView &view) {
                 view.inlineItems().tallyController().insertTally();
             }));
    }
    item(MirvoTextView::tr("Add Rating"), addAfterSelection([](MirvoTextView &view) {
             view.inlineItems().ratingController().insertRating();
         }));
    if (const std::optional<QUuid> rating = m_ratingController->nearSelection(selection)) {
        item(MirvoTextView::tr("Remove Rating"), [self, id = *rating] {
            if (self)
                self->inlineItems().ratingController().deleteRating(id);
        });
    }
    item(MirvoTextView::tr("Add Footnote"), addAfterSelection([](MirvoTextView &view) {
             // The balloon is scheduled only when a footnote was really inserted.
             if (const std::optional<QUuid> made =
                     view.footnoteController().insertFootnoteAtSelection())
                 view.scheduleFootnoteBalloon(*made);
         }));
    if (before)
        menu.insertSeparator(before);
    // With `before` null, Qt appends the actions at the end.
    menu.insertActions(before, items);
}
