/*
 * Offers a menu with two ways to paste when the text looks like a contact, a link, code or a large
 * block. offerPasteChoices opens the menu for the first test that matches, and its result says
 * whether a menu has taken over the paste. Each entry carries its text or link in a QVariant,
 * which is handed to a PasteChain method once the entry is triggered. Nothing is inserted before
 * that, so those methods check the value and look up their hosting at that moment.
 */
#include "editor/paste/PasteChain.h"

#include "editor/paste/PasteRecognition.h"
#include "editor/textview/MirvoTextView.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/objects/cards/ContactActions.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/paste/PastedObjects.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <algorithm>

namespace {

constexpr double pasteMenuAnchorHeight = 4;

using PasteChoiceAction = void (PasteChain::*)(const QVariant &);

// The title is the untranslated source text. It is translated when the menu is built, in the same
// MirvoTextView context that QT_TRANSLATE_NOOP marks it with.
struct PasteChoiceItem
{
    const char *title;
    PasteChoiceAction action;
    QVariant carried;
};

// Returns as soon as the menu is shown, without waiting for a choice. The menu deletes itself on
// closing, so the pointer must not be kept beyond that.
QMenu *popUpPasteChoiceMenu(MirvoTextView &view, PasteChain &chain, const PasteChoiceItem &first,
                            const PasteChoiceItem &second)
{
    auto *menu = new QMenu(&view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const PasteChoiceItem &item : {first, second}) {
        QAction *action = menu->addAction(MirvoTextView::tr(item.title));
        action->setData(item.carried);
        // The method and value are captured by copy because the items end with the loop. The view
        // as context drops the connection when it is destroyed; the chain is captured by reference
        // and has to outlive the menu.
        QObject::connect(
            action, &QAction::triggered, &view,
            [&chain, action = item.action, carried = item.carried] { (chain.*action)(carried); });
    }
    const Point origin = chain.caretInsertionOrigin(pasteMenuAnchorHeight);
    menu->popup(view.mapToGlobal(QPoint(int(origin.x), int(origin.y))));
    return menu;
}

// The type is compared first because toString would also turn other types, a link for one, into
// text. An empty string still counts as text.
std::optional<QString> pasteChoiceString(const QVariant &carried)
{
    if (carried.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return carried.toString();
}

} // namespace

// The order decides for text that fits several tests: long code gets the code menu, not the one
// for large text. False means no menu was opened and the caller still has the text to paste.
bool PasteChain::offerPasteChoices(const QString &pasted)
{
    if (detectContactValue(pasted)) {
        showContactPasteMenu(pasted);
        return true;
    }
    if (const std::optional<QUrl> url = PasteRecognition::pastedWebLink(pasted)) {
        showLinkPasteMenu(pasted, *url);
        return true;
    }
    if (CodeBlockLanguages::looksLikeCode(pasted)) {
        showCodePasteMenu(pasted);
        return true;
    }
    if (PasteRecognition::isLargePlainTextPaste(pasted, m_view.selectedRange().length)) {
        showLargeTextPasteMenu(pasted);
        return true;
    }
    return false;
}

QMenu *PasteChain::showContactPasteMenu(const QString &pasted)
{
    return popUpPasteChoiceMenu(m_view, *this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Contact"),
                                 &PasteChain::pasteContactAsCardSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste Normally"),
                                 &PasteChain::pasteChoiceAsTextSelected, pasted});
}

// The two entries carry different types, a string and a QUrl. Each has to match the type its
// method tests for, or choosing the entry does nothing.
QMenu *PasteChain::showLinkPasteMenu(const QString &pasted, const QUrl &url)
{
    return popUpPasteChoiceMenu(m_view, *this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste"),
                                 &PasteChain::pasteChoiceAsTextSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Object"),
                                 &PasteChain::pasteLinkAsObjectSelected, url});
}

QMenu *PasteChain::showLargeTextPasteMenu(const QString &pasted)
{
    return popUpPasteChoiceMenu(m_view, *this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Plain Text"),
                                 &PasteChain::pasteChoiceAsTextSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Text Block"),
                                 &PasteChain::pasteLargeAsTextBlockSelected, pasted});
}

QMenu *PasteChain::showCodePasteMenu(const QString &pasted)
{
    return popUpPasteChoiceMenu(m_view, *this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Code Block"),
                                 &PasteChain::pasteCodeAsBlockSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Plain Text"),
                                 &PasteChain::pasteChoiceAsTextSelected, pasted});
}

void PasteChain::pasteCodeAsBlockSelected(const QVariant &pasted)
{
    CodeBlockHosting *blocks = CodeBlockHosting::of(m_view.floatingObjectHost());
    if (const std::optional<QString> text = pasteChoiceString(pasted); text && blocks)
        blocks->insert(*text, std::nullopt);
}

void PasteChain::pasteContactAsCardSelected(const QVariant &pasted)
{
    // Tested when the entry is chosen, not when the menu opens.
    if (m_view.restrictDropsToImagesOnly)
        return;
    // Only the text is carried, so insertContactCard detects the contact again and adds nothing if
    // it finds none.
    if (const std::optional<QString> text = pasteChoiceString(pasted))
        PastedObjects::insertContactCard(m_view.floatingObjectHost(), *text,
                                         m_view.scheduler().clock().now());
}

void PasteChain::pasteLinkAsObjectSelected(const QVariant &url)
{
    // toUrl would convert a string too, so the type is tested before the link itself.
    if (url.metaType().id() != QMetaType::QUrl || !url.toUrl().isValid())
        return;
    if (LinkPreviewHosting *links = LinkPreviewHosting::of(m_view.floatingObjectHost()))
        links->insert(url.toUrl(), std::nullopt, QStringLiteral("Insert Link"));
}

// Works like pasteCodeAsBlockSelected but passes a fixed "Text" where that one passes no value.
void PasteChain::pasteLargeAsTextBlockSelected(const QVariant &pasted)
{
    CodeBlockHosting *blocks = CodeBlockHosting::of(m_view.floatingObjectHost());
    if (const std::optional<QString> text = pasteChoiceString(pasted); text && blocks)
        blocks->insert(*text, QStringLiteral("Text"));
}

void PasteChain::pasteChoiceAsTextSelected(const QVariant &pasted)
{
    const std::optional<QString> text = pasteChoiceString(pasted);
    // The menu does not block, so the view may have stopped being editable since it opened.
    if (!text || !(m_view.textInteractionFlags() & Qt::TextEditable))
        return;
    // The ordinary plain-text paste, over the selection, untrimmed.
    QMimeData plain;
    plain.setText(*text);
    m_view.insertPlainTextFrom(plain);
}

// Gives the point just below the caret, in the view's coordinates, moved so that something of the
// given height fits the visible part. With a visible top of 100, a visible height of 400 and a
// height of 4, the lowest y is 496, so a caret ending at 600 gives 496.
Point PasteChain::caretInsertionOrigin(double height) const
{
    // cursorRect lays the text out up to the caret.
    const QRect caret = m_view.cursorRect(m_view.textCursor()).translated(m_view.viewport()->pos());
    const QScrollArea *area = m_view.enclosingScrollArea();
    const double visibleHeight = area ? area->viewport()->height() : m_view.height();
    const double top = m_view.visibleTop();
    // std::clamp needs its lower bound not to exceed the upper. The outer max ensures that when
    // the height is larger than the visible part, as the max in the next line does for a view of
    // zero width.
    const double lowest = std::max(top, top + visibleHeight - height);
    const double x = std::clamp<double>(caret.left(), 0, std::max(0, m_view.width() - 1));
    return {x, std::clamp<double>(caret.bottom() + 1, top, lowest)};
}
