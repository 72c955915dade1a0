/*
 * Chooses and builds the menu for a right click in the note's text. contextMenuEvent tries the
 * title strip, then cards, chips, ratings and the selection, then links, keywords and the area
 * behind the text, and stops at the first that yields a menu; a builder that returns null passes
 * the click on. Menus are shown with popup(), which returns at once, so they are set to delete
 * themselves on close and their actions reach the view through a QPointer.
 */
#include "editor/textview/MirvoTextView.h"

#include "objects/code/CodeBlockController.h"

#include "editor/formatting/TextFormats.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/textview/SelectionMenuStates.h"
#include "model/values/text/TextCharacters.h"
#include "widgets/RowPlaceLog.h"
#include "editor/inline/KeywordPills.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/links/TextLinks.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>

namespace {

// setChecked does not emit triggered, so building a menu runs no command.
QAction *addContextMenuToggle(QMenu &menu, const QString &title, bool on, bool enabled)
{
    QAction *action = menu.addAction(title);
    action->setCheckable(true);
    action->setChecked(on);
    action->setEnabled(enabled);
    return action;
}

constexpr qint64 selectionOpacityPercents[] = {25, 50, 75, 100};

} // namespace

void MirvoTextView::addSelectionOpacityMenu(QMenu &menu, const TextRange &selection, bool editable)
{
    QMenu *opacity = menu.addMenu(tr("Opacity"));
    opacity->setEnabled(editable);
    const QPointer<MirvoTextView> self(this);
    for (const qint64 percent : selectionOpacityPercents) {
        // The entries form no exclusive group; each tick is worked out from the selection on its
        // own.
        QAction *entry = addContextMenuToggle(
            *opacity, tr("%1%").arg(percent),
            SelectionMenuStates::opacityTicked(*document(), selection, percent), editable);
        entry->setData(percent);
        // The submenu is the connection's context, so the connection ends with it; the QPointer
        // covers a view destroyed before the entry is chosen.
        connect(entry, &QAction::triggered, opacity, [self, percent] {
            if (self)
                self->applySelectionOpacity(percent);
        });
    }
}

void MirvoTextView::contextMenuEvent(QContextMenuEvent *event)
{
    // The first thing under the pointer that has a menu answers; the right click itself moves
    // neither the selection nor the caret.
    const QPointF point = event->pos();
    // Scroll area events carry viewport coordinates, while the strip is measured in the view.
    const QPointF inView = viewport()->mapTo(this, event->pos());
    NoteWindowHost *noteWindow = NoteWindowHost::of(this);
    // The strip where it stands (pinned or scrolled with the text), or the top inset of a note
    // whose title is hidden.
    const double stripTop = titleBand() ? visibleTop() : 0;
    const double stripHeight =
        embeddedTitleHeight() > 0 ? embeddedTitleHeight() : textContainerInset().height();
    // The bottom edge is left out: with stripTop 120 and height 28, y counts from 120 up to but
    // not including 148.
    if (inView.y() >= stripTop && inView.y() < stripTop + stripHeight) {
        if (noteWindow)
            noteWindow->announceContextMenu();
        showTitleMenu();
        event->accept();
        return;
    }
    CodeBlockController &codeBlocks = CodeBlockController::of(floatingObjectHost());
    if (const auto card = codeBlocks.cardAt(point)) {
        // A card without a menu does not end the search; the click goes on to the checks below.
        if (QMenu *menu = codeBlocks.contextMenu(card->id, this)) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
            event->accept();
            return;
        }
    }
    FileAttachmentController &chips = fileAttachmentController();
    if (const auto chip = chips.chipHit(point)) {
        QMenu *menu = chips.showContextMenu(chip->id, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return;
    }
    if (QMenu *rating = ratingMenuAt(point)) {
        rating->setAttribute(Qt::WA_DeleteOnClose);
        rating->popup(event->globalPos());
        event->accept();
        return;
    }
    QMenu *menu = selectionContextMenu(point);
    // Action 1 is the separator after the first item, which marks the place for the inline items.
    if (menu) {
        // In the selection's menu they follow "Open in New Note", its first item.
        insertInlineItemMenuItems(*menu, menu->actions().value(1));
        textLinks().insertLinkMenuItems(*menu, point);
    } else {
        // Each fallback is tried only while menu is still null: a link, then a keyword pill, and
        // the menu behind the text box only where no character lies under the pointer.
        menu = linkContextMenu(point);
        if (!menu && keywordPills().keywordHit(point))
            menu = keywordContextMenu();
        if (!menu && !characterIndexAt(point))
            menu = behindTextBoxMenu(point);
    }
    if (menu) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        RowPlaceLog::logWhenShown(*menu);
        menu->popup(event->globalPos());
        event->accept();
        return;
    }
    // Plain text without a selection, like the paper below it, opens the note's panel.
    if (noteWindow) {
        noteWindow->handleRightClick(event->globalPos());
        event->accept();
        return;
    }
    // QTextEdit's own menu would act on the document's own history, which is never used.
    event->ignore();
}

bool MirvoTextView::pointHitsSelection(const QPointF &point) const
{
    const TextRange selection = selectedRange();
    if (selection.length <= 0)
        return false;
    // The end is exclusive: for {4, 3} the characters 4, 5 and 6 hit. Any other point is left to
    // eventHitsSelection.
    if (const auto index = characterIndexAt(point);
        index && *index >= selection.location && *index < selection.end())
        return true;
    return eventHitsSelection(point);
}

QMenu *MirvoTextView::selectionContextMenu(const QPointF &point)
{
    // A selection of nothing but blanks counts as none, and so does a click beside the selection;
    // the caller then goes on to the other menus.
    const TextRange selection = selectedRange();
    if (selection.length <= 0 ||
        TextCharacters::isBlank(QStringView(string()).mid(selection.location, selection.length)) ||
        !pointHitsSelection(point))
        return nullptr;
    const QTextDocument &text = *document();
    // Cut, Paste and the formatting items are greyed out in a read-only view; Copy and "Open in
    // New Note" stay available.
    const bool editable = textInteractionFlags() & Qt::TextEditable;
    const QPointer<MirvoTextView> self(this);
    // Wraps a member function for a menu action; the QPointer is tested when the item is chosen,
    // not when the menu is built.
    const auto on = [self](auto member) {
        return [self, member] {
            if (self)
                (self.get()->*member)();
        };
    };

    auto *menu = new QMenu(this);
    menu->addAction(tr("Open in New Note"), menu, on(&MirvoTextView::openSelectionInNewNote));
    menu->addSeparator();
    menu->addAction(tr("Cut"), menu, on(&MirvoTextView::cutToClipboard))->setEnabled(editable);
    menu->addAction(tr("Copy"), menu, on(&MirvoTextView::copyToClipboard));
    menu->addAction(tr("Paste"), menu, on(&MirvoTextView::pasteFromClipboard))
        ->setEnabled(editable && canPasteFromClipboard());
    menu->addSeparator();
    const auto toggleTrait = [self](FontTrait trait) {
        return [self, trait] {
            if (!self)
                return;
            self->toggleFontTrait(trait);
            self->notifyMutationObserver();
        };
    };
    const auto toggleAttribute = [self](TextAttribute key, qint64 value) {
        return [self, key, value] {
            if (self)
                self->toggleTextAttribute(key, value);
        };
    };
    // A mixed selection shows its item unticked.
    const auto ticked = [&text, &selection](bool (*runValue)(const QTextCharFormat &),
                                            const QList<TextRange> &ranges = {}) {
        // Runs only while the menu is being built, which is why text and selection can be captured
        // by reference. An empty list of ranges stands for the whole selection.
        return SelectionMenuStates::toggleState(text, ranges.isEmpty() ? QList{selection} : ranges,
                                                runValue) == SelectionMenuStates::ToggleState::on;
    };
    using namespace SelectionMenuStates;
    connect(addContextMenuToggle(*menu, tr("Bold"), ticked(runIsBold), editable),
            &QAction::triggered, menu, toggleTrait(FontTrait::Bold));
    connect(addContextMenuToggle(*menu, tr("Italic"), ticked(runIsItalic), editable),
            &QAction::triggered, menu, toggleTrait(FontTrait::Italic));
    // Judged on the text after list markers, so that a marker without an underline does not make
    // the selection count as mixed.
    connect(addContextMenuToggle(*menu, tr("Underline"),
                                 ticked(runIsUnderlined, rangesAfterListMarkers(selection)),
                                 editable),
            &QAction::triggered, menu,
            toggleAttribute(TextAttribute::UnderlineStyle, UnderlineStyleBits::Single));
    connect(addContextMenuToggle(*menu, tr("Strikethrough"), ticked(runIsStruckThrough), editable),
            &QAction::triggered, menu,
            toggleAttribute(TextAttribute::StrikethroughStyle,
                            UnderlineStyleBits::Single | UnderlineStyleBits::Thick));
    addSelectionOpacityMenu(*menu, selection, editable);
    addColorsMenuEntry(*menu, editable);
    keywordPills().addKeywordMenuItems(*menu, selection, editable);
    reminderAnchorMarks().addReminderMenuEntry(*menu, selection);
    menu->addSeparator();
    addRedactionMenuEntry(*menu, selection, editable);
    return menu;
}

void MirvoTextView::addColorsMenuEntry(QMenu &menu, bool editable)
{
    const QPointer<MirvoTextView> self(this);
    menu.addAction(tr("Colors…"), &menu,
                   [self] {
                       if (self)
                           self->showColorPanel();
                   })
        ->setEnabled(editable);
}

// "Remove Redaction" when any of the selection is redacted. Both act on the selection as it is
// when chosen.
void MirvoTextView::addRedactionMenuEntry(QMenu &menu, const TextRange &selection, bool editable)
{
    // uniformValue() is empty for a mixed selection, and an empty optional differs from false, so
    // a partly redacted selection is offered removal just like a fully redacted one.
    const bool redacted =
        SelectionMenuStates::walk<bool>(*document(), {selection}, [](const QTextCharFormat &f) {
            return TextFormats::has(f, TextAttribute::Blackout);
        }).uniformValue() != false;
    QAction *redaction = menu.addAction(redacted ? tr("Remove Redaction") : tr("Redact"));
    redaction->setEnabled(editable);
    const QPointer<MirvoTextView> self(this);
    // Whether to remove or apply is fixed when the menu is built, to match the title shown; only
    // the range is read anew, and an empty one does nothing.
    connect(redaction, &QAction::triggered, &menu, [self, redacted] {
        if (!self || self->selectedRange().length <= 0)
            return;
        if (redacted)
            self->removeBlackout(self->selectedRange());
        else
            self->applyBlackout(self->selectedRange());
    });
}

QMenu *MirvoTextView::keywordContextMenu()
{
    // The menu has to exist before addKeywordMenuItems can tell whether there is anything to add;
    // an unused one is deleted and null returned, so contextMenuEvent can try the next.
    auto *menu = new QMenu(this);
    if (keywordPills().addKeywordMenuItems(*menu, selectedRange(),
                                           textInteractionFlags() & Qt::TextEditable))
        return menu;
    delete menu;
    return nullptr;
}

QMenu *MirvoTextView::linkContextMenu(const QPointF &point)
{
    // On success the caller takes over: contextMenuEvent sets the menu to delete itself on close.
    auto *menu = new QMenu(this);
    if (textLinks().insertLinkMenuItems(*menu, point))
        return menu;
    delete menu;
    return nullptr;
}
