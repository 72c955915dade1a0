/*
 * Adds link commands to the context menu and carries out opening, copying and renaming.
 * insertLinkMenuItems stores the link under the pointer in pendingLinkAction, and the menu's
 * actions read it from there later. Renaming works on a copy of that link and checks it against
 * the document again, because the note can change while the dialog is open.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/textview/HyperlinkRenameDialog.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "model/richtext/CleanLinks.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace {

// The link items sit above the menu's own items; a separator parts them when there are any.
constexpr qsizetype linkMenuItemsWithSeparator = 7;

} // namespace

// Returns the link's address, range and shown text as they are now; renameHyperlink later compares
// these with the document to see whether the link is still the same.
std::optional<MirvoTextView::LinkMenuTarget>
MirvoTextView::hyperlinkAtPoint(const QPointF &point) const
{
    const auto index = characterIndexAt(point);
    if (!index)
        return std::nullopt;
    const auto link =
        CleanLinks::hyperlinkAtIndex(TextDocumentBridge::content(*document()), *index);
    if (!link)
        return std::nullopt;
    return LinkMenuTarget{link->url, link->range, string(link->range)};
}

// Returns false, with the menu untouched, when there is no link at the point or when it is hidden
// by a redaction.
bool MirvoTextView::insertLinkMenuItems(QMenu &menu, const QPointF &point)
{
    const auto link = hyperlinkAtPoint(point);
    if (!link)
        return false;
    // A hidden redacted link offers nothing; the revealed one does.
    if (const auto index = characterIndexAt(point); index && blackoutRange(*index)) {
        // The revealed range includes its start and excludes its end: 10 to 15 covers the indexes
        // 10 to 14.
        const auto revealed = currentRevealedBlackoutRange();
        if (!revealed || *index < revealed->location || *index >= revealed->end())
            return false;
    }
    pendingLinkAction = *link;

    const QPointer<MirvoTextView> self(this);
    const auto on = [self](void (MirvoTextView::*member)()) {
        // The guarded pointer makes the action do nothing if the view is gone by the time it is
        // triggered.
        return [self, member] {
            if (self)
                (self.get()->*member)();
        };
    };
    // Null for an empty menu, in which case insertAction appends. Since each item goes before this
    // same action, the items end up in the order of the calls below.
    QAction *first = menu.actions().value(0);
    const auto insert = [&menu, first](QAction *action) {
        menu.insertAction(first, action);
        return action;
    };
    const auto item = [&](const QString &title, void (MirvoTextView::*member)()) {
        QAction *action = insert(new QAction(title, &menu));
        connect(action, &QAction::triggered, &menu, on(member));
    };
    const auto separator = [&] {
        insert(new QAction(&menu))->setSeparator(true);
    };
    item(tr("Open Link"), &MirvoTextView::linkMenuOpen);
    separator();
    item(tr("Copy Link"), &MirvoTextView::linkMenuCopyFull);
    separator();
    item(tr("Make Link Embed"), &MirvoTextView::linkMenuMakeEmbed);
    item(tr("Rename Hyperlink…"), &MirvoTextView::linkMenuEditTitle);
    // Four items and two separators make six actions, so seven or more means that the menu had
    // items of its own.
    if (menu.actions().size() >= linkMenuItemsWithSeparator)
        separator();
    return true;
}

void MirvoTextView::linkMenuOpen()
{
    if (pendingLinkAction)
        activateLink(pendingLinkAction->url.toString(QUrl::FullyEncoded));
}

void MirvoTextView::linkMenuCopyFull()
{
    if (pendingLinkAction)
        copyLink(pendingLinkAction->url.toString(QUrl::FullyEncoded));
}

void MirvoTextView::linkMenuEditTitle()
{
    if (!(textInteractionFlags() & Qt::TextEditable) || !pendingLinkAction)
        return;
    // Copied because another menu may replace pendingLinkAction before the posted work runs or the
    // dialog closes.
    const LinkMenuTarget link = *pendingLinkAction;
    const QPointer<MirvoTextView> self(this);
    const QPointer<QWidget> host(window());
    // The view must exist, sit in the same window and be editable. This is asked before the dialog
    // opens and again after it closes.
    const auto stillHosted = [self, host] {
        return self && host && self->window() == host &&
               (self->textInteractionFlags() & Qt::TextEditable);
    };
    scheduler().post(this, [self, host, link, stillHosted] {
        if (!stillHosted())
            return;
        const QPointer<HyperlinkRenameDialog> dialog =
            new HyperlinkRenameDialog(link.url, link.display, host);
        // The dialog must outlive its closing so that its text can be read; deleteLater then
        // disposes of it. As a child of the window it can still be destroyed with it during exec,
        // which the QPointer shows.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        const bool renamed = dialog->exec() == QDialog::Accepted;
        // The note may have closed, or stopped being editable, while the dialog was up.
        if (!dialog)
            return;
        const QString display = dialog->displayText();
        dialog->deleteLater();
        if (renamed && stillHosted())
            self->renameHyperlink(link, display, characterLimit);
    });
}

// Replaces the link's shown text and returns whether it did. A blank or unchanged name, a
// read-only view, a link that has changed, a result that is too long or a refused change leaves
// the note as it was.
bool MirvoTextView::renameHyperlink(const LinkMenuTarget &link, const QString &newDisplay,
                                    qsizetype maximumLength)
{
    if (!(textInteractionFlags() & Qt::TextEditable) || TextCharacters::isBlank(newDisplay) ||
        newDisplay == link.display)
        return false;
    const auto current =
        CleanLinks::hyperlinkAtIndex(TextDocumentBridge::content(*document()), link.range.location);
    // Range, address and text must all match, or the replacement could overwrite other text that
    // has moved to this place.
    if (!current || current->range != link.range || current->url != link.url ||
        string(link.range) != link.display)
        return false;
    // The old text is taken off first: 1000 characters with a link of 10 renamed to 25 make 1015,
    // and exactly the maximum is still allowed.
    if (textLength() - link.range.length + newDisplay.size() > maximumLength ||
        !shouldChangeText(link.range, newDisplay.size()))
        return false;
    // The whole new text gets the one format found at the link's start. Its link attribute is
    // kept, so the address stays, but the record of the original display no longer fits and is
    // removed.
    QTextCharFormat format = TextFormats::formatAt(*document(), link.range.location);
    TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
    {
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.setPosition(int(link.range.location));
        cursor.setPosition(int(link.range.end()), QTextCursor::KeepAnchor);
        cursor.insertText(newDisplay, format);
    }
    mirvoUndoManager()->setActionName(tr("Rename Hyperlink"));
    // The caret goes right after the new text: a link at 10 renamed to five characters puts it at
    // 15.
    setSelectedRange(TextRange{link.range.location + newDisplay.size(), 0});
    didChangeText();
    // Text typed after the link is no part of it.
    QTextCharFormat typing = typingAttributes();
    TextFormats::remove(typing, TextAttribute::Link);
    TextFormats::remove(typing, TextAttribute::CleanLinksOriginalDisplay);
    setSanitizedTypingAttributes(typing);
    return true;
}
