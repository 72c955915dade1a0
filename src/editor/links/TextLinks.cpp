/*
 * Finds the link under a point, opens, copies or renames it, and fills the text menu with those
 * actions. The menu path stores the link it found in pendingLinkAction, and the chosen item works
 * from that snapshot rather than from the point. Renaming goes through a dialog posted to the
 * scheduler, so renameHyperlink compares the snapshot with the current text before it edits
 * anything.
 */
#include "editor/links/TextLinks.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/links/HyperlinkRenameDialog.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/richtext/CleanLinks.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace {

// The link items sit above the menu's own items; a separator parts them when there are any.
constexpr qsizetype linkMenuItemsWithSeparator = 7;

} // namespace

TextLinks::TextLinks(MirvoTextView &view) : m_view(view) {}

TextLinks &TextLinks::of(const MirvoTextView &view)
{
    return view.textLinks();
}

std::optional<QString> TextLinks::linkAt(const QPointF &point) const
{
    const auto index = m_view.textGeometry().characterIndexAt(point);
    if (!index)
        return std::nullopt;
    const QTextCharFormat format = TextFormats::formatAt(*m_view.document(), *index);
    // A link hidden under a redaction opens nothing and offers nothing.
    if (TextFormats::has(format, TextAttribute::Blackout))
        return std::nullopt;
    // An anchor without an address counts as no link, so a caller that gets a value has something
    // to open.
    if (!format.isAnchor() || format.anchorHref().isEmpty())
        return std::nullopt;
    return format.anchorHref();
}

void TextLinks::activateLink(const QString &link)
{
    if (linkClickHandler)
        linkClickHandler(link);
}

std::optional<TextLinks::LinkMenuTarget> TextLinks::hyperlinkAtPoint(const QPointF &point) const
{
    const auto index = m_view.textGeometry().characterIndexAt(point);
    if (!index)
        return std::nullopt;
    const auto link =
        CleanLinks::hyperlinkAtIndex(TextDocumentBridge::content(*m_view.document()), *index);
    if (!link)
        return std::nullopt;
    return LinkMenuTarget{link->url, link->range, m_view.string(link->range)};
}

// When this returns false, both the menu and pendingLinkAction are left as they were.
bool TextLinks::insertLinkMenuItems(QMenu &menu, const QPointF &point)
{
    const auto link = hyperlinkAtPoint(point);
    if (!link)
        return false;
    // A hidden redacted link offers nothing; the revealed one does.
    if (const auto index = m_view.textGeometry().characterIndexAt(point);
        index && m_view.redactionReveal().blackoutRange(*index)) {
        // The character must lie inside the range revealed now: for one at 10 with end 15, indexes
        // 10 to 14 pass and 15 does not.
        const auto revealed = m_view.redactionReveal().currentRevealedBlackoutRange();
        if (!revealed || *index < revealed->location || *index >= revealed->end())
            return false;
    }
    pendingLinkAction = *link;

    // The view is held weakly and its links are looked up when an item is triggered, so an item
    // that outlives the view does nothing.
    const QPointer<MirvoTextView> self(&m_view);
    const auto on = [self](void (TextLinks::*member)()) {
        return [self, member] {
            if (self)
                (self->textLinks().*member)();
        };
    };
    // This is null for an empty menu, and insertAction then appends. Inserting each item before
    // the same action keeps them in the order of the calls below.
    QAction *first = menu.actions().value(0);
    const auto insert = [&menu, first](QAction *action) {
        menu.insertAction(first, action);
        return action;
    };
    const auto item = [&](const QString &title, void (TextLinks::*member)()) {
        QAction *action = insert(new QAction(title, &menu));
        QObject::connect(action, &QAction::triggered, &menu, on(member));
    };
    const auto separator = [&] {
        insert(new QAction(&menu))->setSeparator(true);
    };
    item(MirvoTextView::tr("Open Link"), &TextLinks::linkMenuOpen);
    separator();
    item(MirvoTextView::tr("Copy Link"), &TextLinks::linkMenuCopyFull);
    separator();
    item(MirvoTextView::tr("Make Link Embed"), &TextLinks::linkMenuMakeEmbed);
    item(MirvoTextView::tr("Rename Hyperlink…"), &TextLinks::linkMenuEditTitle);
    // Six actions have been added by now, two of them separators, so a count of seven means that
    // the menu had at least one item of its own. An empty menu stays at six and gets no trailing
    // separator.
    if (menu.actions().size() >= linkMenuItemsWithSeparator)
        separator();
    return true;
}

void TextLinks::linkMenuOpen()
{
    if (pendingLinkAction)
        activateLink(pendingLinkAction->url.toString(QUrl::FullyEncoded));
}

void TextLinks::linkMenuCopyFull()
{
    if (pendingLinkAction)
        copyLink(pendingLinkAction->url.toString(QUrl::FullyEncoded));
}

void TextLinks::linkMenuEditTitle()
{
    if (!(m_view.textInteractionFlags() & Qt::TextEditable) || !pendingLinkAction)
        return;
    // The posted work takes its own copy, because another menu may replace pendingLinkAction
    // before the dialog is answered.
    const LinkMenuTarget link = *pendingLinkAction;
    const QPointer<MirvoTextView> self(&m_view);
    const QPointer<QWidget> host(m_view.window());
    // Checked before the dialog opens and again after it closes: the view must still exist, sit in
    // the same window and be editable.
    const auto stillHosted = [self, host] {
        return self && host && self->window() == host &&
               (self->textInteractionFlags() & Qt::TextEditable);
    };
    m_view.scheduler().post(&m_view, [self, host, link, stillHosted] {
        if (!stillHosted())
            return;
        const QPointer<HyperlinkRenameDialog> dialog =
            new HyperlinkRenameDialog(link.url, link.display, host);
        // The dialog must survive its own closing, since its text is read after exec() returns;
        // deleteLater() disposes of it afterwards. The window is its parent and may still destroy
        // it earlier, which is why the pointer is guarded.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        const bool renamed = dialog->exec() == QDialog::Accepted;
        // The note may have closed, or stopped being editable, while the dialog was up.
        if (!dialog)
            return;
        const QString display = dialog->displayText();
        dialog->deleteLater();
        if (renamed && stillHosted())
            self->textLinks().renameHyperlink(link, display, MirvoTextView::characterLimit);
    });
}

bool TextLinks::renameHyperlink(const LinkMenuTarget &link, const QString &newDisplay,
                                qsizetype maximumLength)
{
    if (!(m_view.textInteractionFlags() & Qt::TextEditable) ||
        TextCharacters::isBlank(newDisplay) || newDisplay == link.display)
        return false;
    // The link is looked up afresh at the old start. Range, address and text must all match the
    // snapshot; otherwise an edit made in the meantime could lead to overwriting other text.
    const auto current = CleanLinks::hyperlinkAtIndex(
        TextDocumentBridge::content(*m_view.document()), link.range.location);
    if (!current || current->range != link.range || current->url != link.url ||
        m_view.string(link.range) != link.display)
        return false;
    // The length is counted as it will be after the replacement: 100 characters with a link of 10
    // renamed to 25 give 115. The view is asked for permission only when that fits.
    if (m_view.textLength() - link.range.length + newDisplay.size() > maximumLength ||
        !m_view.shouldChangeText(link.range, newDisplay.size()))
        return false;
    // The format of the link's first character is used for the whole new text. It still carries
    // the link, which is how the target survives, but formatting that varied within the old text
    // is lost.
    QTextCharFormat format = TextFormats::formatAt(*m_view.document(), link.range.location);
    TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
    {
        // The change scope closes at the end of this block, before the action is named and
        // didChangeText() runs.
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.setPosition(int(link.range.location));
        cursor.setPosition(int(link.range.end()), QTextCursor::KeepAnchor);
        cursor.insertText(newDisplay, format);
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        MirvoTextView::tr("Rename Hyperlink"));
    // The caret goes right behind the new text, where the typing format would otherwise continue
    // the link.
    m_view.setSelectedRange(TextRange{link.range.location + newDisplay.size(), 0});
    m_view.didChangeText();
    // Text typed after the link is no part of it.
    QTextCharFormat typing = m_view.typingAttributes().format();
    TextFormats::remove(typing, TextAttribute::Link);
    TextFormats::remove(typing, TextAttribute::CleanLinksOriginalDisplay);
    m_view.typingAttributes().setSanitized(typing);
    return true;
}

void TextLinks::copyLink(const QString &link)
{
    QGuiApplication::clipboard()->setText(link);
}

QColor TextLinks::linkTextColor() const
{
    return m_view.noteLayout()->linkColor();
}

void TextLinks::setLinkTextColor(const QColor &color)
{
    // Setting the same colour again returns early and causes no repaint.
    if (m_view.noteLayout()->linkColor() == color)
        return;
    m_view.noteLayout()->setLinkColor(color);
    m_view.viewport()->update();
}
