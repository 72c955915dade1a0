/*
 * Builds and shows the menu for a right click in the note's text. showContextMenu tries the
 * candidates in a fixed order: title strip, code card, file chip, rating, selection, link,
 * keyword, text box behind the text, and last the note window. The builders for selection, link
 * and keyword return null when they do not apply, which passes the click on. Ticks and enabled
 * states are taken while a menu is built; the actions run later and reach the view through a
 * QPointer.
 */
#include "editor/textview/TextContextMenus.h"

#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/KeywordPills.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/links/TextLinks.h"
#include "editor/paste/PasteChain.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/SelectionMenuStates.h"
#include "editor/textview/TextInsertions.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/values/text/TextCharacters.h"
#include "widgets/RowPlaceLog.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>

namespace {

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

TextContextMenus::TextContextMenus(MirvoTextView &view) : m_view(view) {}

void TextContextMenus::addSelectionOpacityMenu(QMenu &menu, const TextRange &selection,
                                               bool editable)
{
    QMenu *opacity = menu.addMenu(MirvoTextView::tr("Opacity"));
    opacity->setEnabled(editable);
    const QPointer<MirvoTextView> self(&m_view);
    // A uniform percentage can equal only one entry, so at most one is ticked; a selection at 60
    // percent ticks none.
    for (const qint64 percent : selectionOpacityPercents) {
        QAction *entry = addContextMenuToggle(
            *opacity, MirvoTextView::tr("%1%").arg(percent),
            SelectionMenuStates::opacityTicked(*m_view.document(), selection, percent), editable);
        entry->setData(percent);
        QObject::connect(entry, &QAction::triggered, opacity, [self, percent] {
            if (self)
                self->textColours().applySelectionOpacity(percent);
        });
    }
}

void TextContextMenus::showContextMenu(QContextMenuEvent *event)
{
    // The first thing under the pointer that has a menu answers; the right click itself moves
    // neither the selection nor the caret.
    const QPointF point = event->pos();
    // The title strip is measured in the view's own coordinates, cards, chips and text in the
    // viewport's, so both points are kept.
    const QPointF inView = m_view.viewport()->mapTo(&m_view, event->pos());
    NoteWindowHost *noteWindow = NoteWindowHost::of(&m_view);
    // The strip where it stands (pinned or scrolled with the text), or the top inset of a note
    // whose title is hidden.
    const double stripTop = m_view.embeddedTitleBand().rect() ? m_view.visibleTop() : 0;
    const double stripHeight = m_view.embeddedTitleBand().height() > 0
                                   ? m_view.embeddedTitleBand().height()
                                   : m_view.textContainerInset().height();
    // The lower edge is outside: a strip from 0 with height 40 takes y = 39 but leaves y = 40 to
    // the text.
    if (inView.y() >= stripTop && inView.y() < stripTop + stripHeight) {
        // Without a host window only the announcement is left out; the title menu still opens.
        if (noteWindow)
            noteWindow->announceContextMenu();
        m_view.titleStrip().showTitleMenu();
        event->accept();
        return;
    }
    InlineCodeBlocks &codeBlocks = m_view.inlineCodeBlocks();
    if (const auto card = codeBlocks.cardAt(point)) {
        // A card that yields no menu does not end the search: the click goes on to the candidates
        // below.
        if (QMenu *menu = codeBlocks.contextMenu(card->id, &m_view)) {
            // popup returns at once, so the menu has to outlive this method and deletes itself on
            // closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
            event->accept();
            return;
        }
    }
    FileAttachmentController &chips = m_view.fileAttachmentController();
    if (const auto chip = chips.chipHit(point)) {
        QMenu *menu = chips.showContextMenu(chip->id, &m_view);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return;
    }
    if (QMenu *rating = m_view.inlineItems().ratingMenuAt(point)) {
        rating->setAttribute(Qt::WA_DeleteOnClose);
        rating->popup(event->globalPos());
        event->accept();
        return;
    }
    QMenu *menu = selectionContextMenu(point);
    // On a selection, link entries join the existing menu. Elsewhere they form a menu of their
    // own, built by linkContextMenu.
    if (menu) {
        // In the selection's menu they follow "Open in New Note", its first item.
        m_view.inlineItems().insertInlineItemMenuItems(*menu, menu->actions().value(1));
        m_view.textLinks().insertLinkMenuItems(*menu, point);
    } else {
        // Each step runs only while no menu has been found: a link wins over a keyword, and the
        // text box behind the text answers only where the point is on no character.
        menu = linkContextMenu(point);
        if (!menu && m_view.keywordPills().keywordHit(point))
            menu = keywordContextMenu();
        if (!menu && !m_view.textGeometry().characterIndexAt(point))
            menu = m_view.objectInserter().behindTextBoxMenu(point);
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

bool TextContextMenus::pointHitsSelection(const QPointF &point) const
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length <= 0)
        return false;
    // A selection at 5 with length 3 takes the indexes 5 to 7; 8 is outside. When no index is
    // found or it falls outside, the geometry test below has the last word.
    if (const auto index = m_view.textGeometry().characterIndexAt(point);
        index && *index >= selection.location && *index < selection.end())
        return true;
    return m_view.textGeometry().eventHitsSelection(point);
}

QMenu *TextContextMenus::selectionContextMenu(const QPointF &point)
{
    const TextRange selection = m_view.selectedRange();
    // A selection of nothing but blanks counts as none here, so the click can still reach the
    // link, keyword or note window menus. The text and hit tests run only for a selection with a
    // length.
    if (selection.length <= 0 ||
        TextCharacters::isBlank(
            QStringView(m_view.string()).mid(selection.location, selection.length)) ||
        !pointHitsSelection(point))
        return nullptr;
    const QTextDocument &text = *m_view.document();
    // Governs Cut, Paste and the formatting entries; Open in New Note and Copy stay available in a
    // read-only view.
    const bool editable = m_view.textInteractionFlags() & Qt::TextEditable;
    const QPointer<MirvoTextView> self(&m_view);

    // The menu is also the context object of its actions' connections, so these end with it.
    auto *menu = new QMenu(&m_view);
    menu->addAction(MirvoTextView::tr("Open in New Note"), menu, [self] {
        if (self)
            self->textInsertions().openSelectionInNewNote();
    });
    // This separator is action 1, which showContextMenu passes on as the place for the inline item
    // entries. An action added before it would shift that place.
    menu->addSeparator();
    menu->addAction(MirvoTextView::tr("Cut"), menu,
                    [self] {
                        if (self)
                            self->textClipboard().cutToClipboard();
                    })
        ->setEnabled(editable);
    menu->addAction(MirvoTextView::tr("Copy"), menu, [self] {
        if (self)
            self->textClipboard().copyToClipboard();
    });
    // Whether the clipboard can be pasted is asked once, while the menu is built.
    menu->addAction(MirvoTextView::tr("Paste"), menu,
                    [self] {
                        if (self)
                            self->pasteChain().pasteFromClipboard();
                    })
        ->setEnabled(editable && m_view.textClipboard().canPasteFromClipboard());
    menu->addSeparator();
    // Returns the slot to connect and changes nothing itself. When the slot runs, the trait is
    // toggled first, so the observer is told after the change.
    const auto toggleTrait = [self](FontCommands::FontTrait trait) {
        return [self, trait] {
            if (!self)
                return;
            self->fontCommands().toggleFontTrait(trait);
            self->notifyMutationObserver();
        };
    };
    const auto toggleAttribute = [self](TextAttribute key, qint64 value) {
        return [self, key, value] {
            if (self)
                self->fontCommands().toggleTextAttribute(key, value);
        };
    };
    // A mixed selection shows its item unticked.
    const auto ticked = [&text, &selection](bool (*runValue)(const QTextCharFormat &),
                                            const QList<TextRange> &ranges = {}) {
        // Without ranges of its own a caller gets the whole selection. An empty list computed by
        // the caller means the same, so it too falls back to the selection.
        return SelectionMenuStates::toggleState(text, ranges.isEmpty() ? QList{selection} : ranges,
                                                runValue) == SelectionMenuStates::ToggleState::on;
    };
    using namespace SelectionMenuStates;
    QObject::connect(
        addContextMenuToggle(*menu, MirvoTextView::tr("Bold"), ticked(runIsBold), editable),
        &QAction::triggered, menu, toggleTrait(FontCommands::FontTrait::Bold));
    QObject::connect(
        addContextMenuToggle(*menu, MirvoTextView::tr("Italic"), ticked(runIsItalic), editable),
        &QAction::triggered, menu, toggleTrait(FontCommands::FontTrait::Italic));
    // The tick reads only the ranges that rangesAfterListMarkers returns, so a run outside them
    // cannot make the answer mixed.
    QObject::connect(
        addContextMenuToggle(
            *menu, MirvoTextView::tr("Underline"),
            ticked(runIsUnderlined, m_view.fontCommands().rangesAfterListMarkers(selection)),
            editable),
        &QAction::triggered, menu,
        toggleAttribute(TextAttribute::UnderlineStyle, UnderlineStyleBits::Single));
    // The action passes two style bits joined in one value, while the tick accepts any non-zero
    // style.
    QObject::connect(addContextMenuToggle(*menu, MirvoTextView::tr("Strikethrough"),
                                          ticked(runIsStruckThrough), editable),
                     &QAction::triggered, menu,
                     toggleAttribute(TextAttribute::StrikethroughStyle,
                                     UnderlineStyleBits::Single | UnderlineStyleBits::Thick));
    addSelectionOpacityMenu(*menu, selection, editable);
    addColorsMenuEntry(*menu, editable);
    m_view.keywordPills().addKeywordMenuItems(*menu, selection, editable);
    m_view.reminderAnchorMarks().addReminderMenuEntry(*menu, selection);
    menu->addSeparator();
    addRedactionMenuEntry(*menu, selection, editable);
    return menu;
}

void TextContextMenus::addColorsMenuEntry(QMenu &menu, bool editable)
{
    const QPointer<MirvoTextView> self(&m_view);
    menu.addAction(MirvoTextView::tr("Colors…"), &menu,
                   [self] {
                       if (self)
                           self->textColours().showColorPanel();
                   })
        ->setEnabled(editable);
}

// "Remove Redaction" when any of the selection is redacted. Both act on the selection as it is
// when chosen.
void TextContextMenus::addRedactionMenuEntry(QMenu &menu, const TextRange &selection, bool editable)
{
    // The value is false only when every examined run lacks the attribute. Mixed runs give an
    // empty optional, which differs from false, so a partly redacted selection offers removal.
    const bool redacted =
        SelectionMenuStates::walk<bool>(
            *m_view.document(), {selection},
            [](const QTextCharFormat &f) { return TextFormats::has(f, TextAttribute::Blackout); })
            .uniformValue() != false;
    QAction *redaction = menu.addAction(redacted ? MirvoTextView::tr("Remove Redaction")
                                                 : MirvoTextView::tr("Redact"));
    redaction->setEnabled(editable);
    const QPointer<MirvoTextView> self(&m_view);
    // The direction is fixed while the menu is built, so the action does what its title says even
    // if the selection has changed since. With no selection left it does nothing.
    QObject::connect(redaction, &QAction::triggered, &menu, [self, redacted] {
        if (!self || self->selectedRange().length <= 0)
            return;
        if (redacted)
            self->redactionReveal().removeBlackout(self->selectedRange());
        else
            self->redactionReveal().applyBlackout(self->selectedRange());
    });
}

QMenu *TextContextMenus::keywordContextMenu()
{
    auto *menu = new QMenu(&m_view);
    // The menu has to exist before it can be filled. A false result means it is not worth showing,
    // and the caller gets null.
    if (m_view.keywordPills().addKeywordMenuItems(*menu, m_view.selectedRange(),
                                                  m_view.textInteractionFlags() & Qt::TextEditable))
        return menu;
    // A menu that is never shown never closes, so it is deleted here instead of staying with the
    // view as an unused child.
    delete menu;
    return nullptr;
}

QMenu *TextContextMenus::linkContextMenu(const QPointF &point)
{
    auto *menu = new QMenu(&m_view);
    // The same call adds to the selection's menu, where its result is not needed; here the result
    // decides whether there is a menu at all.
    if (m_view.textLinks().insertLinkMenuItems(*menu, point))
        return menu;
    delete menu;
    return nullptr;
}
