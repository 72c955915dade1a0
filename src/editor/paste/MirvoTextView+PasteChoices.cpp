/*
 * Offers two ways to paste a text in a menu at the caret and carries out the one chosen.
 * offerPasteChoices tests the text in a fixed order and opens the menu of the first kind that
 * fits; the item picked hands its text or address to one of the handlers below. Showing a menu
 * inserts nothing, so dismissing it leaves the note unchanged. The last two methods place that
 * menu and scroll a new object into view.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/paste/PasteRecognition.h"
#include "editor/paste/PastedObjects.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/objects/cards/ContactActions.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <algorithm>

namespace {

constexpr double pasteMenuAnchorHeight = 4;
constexpr double insertedObjectRevealMargin = 12;

using PasteChoiceAction = void (MirvoTextView::*)(const QVariant &);

// One entry of the menu: an untranslated title, the member function to call and the value passed
// to it.
struct PasteChoiceItem
{
    const char *title;
    PasteChoiceAction action;
    QVariant carried;
};

// Returns while the menu is still open, because popup() does not wait for a choice. The menu
// deletes itself on closing, so the returned pointer must not be kept beyond that.
QMenu *popUpPasteChoiceMenu(MirvoTextView &view, const PasteChoiceItem &first,
                            const PasteChoiceItem &second)
{
    auto *menu = new QMenu(&view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const PasteChoiceItem &item : {first, second}) {
        // The titles are only marked for translation where the menus are described; the lookup
        // happens here, in the language then in use.
        QAction *action = menu->addAction(MirvoTextView::tr(item.title));
        action->setData(item.carried);
        // The handler and its value are captured by copy, since the items passed in are gone by
        // the time something is picked.
        QObject::connect(
            action, &QAction::triggered, &view,
            [&view, action = item.action, carried = item.carried] { (view.*action)(carried); });
    }
    const Point origin = view.caretInsertionOrigin(pasteMenuAnchorHeight);
    menu->popup(view.mapToGlobal(QPoint(int(origin.x), int(origin.y))));
    return menu;
}

// The type is checked first because QVariant::toString() would also convert other types, such as a
// QUrl, and a wrong value would be pasted as text.
std::optional<QString> pasteChoiceString(const QVariant &carried)
{
    if (carried.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return carried.toString();
}

} // namespace

// The order decides when several tests fit: a web link that also looks like code gets the link
// menu. False means that no menu was shown and the caller goes on with the paste.
bool MirvoTextView::offerPasteChoices(const QString &pasted)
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
    if (PasteRecognition::isLargePlainTextPaste(pasted, selectedRange().length)) {
        showLargeTextPasteMenu(pasted);
        return true;
    }
    return false;
}

QMenu *MirvoTextView::showContactPasteMenu(const QString &pasted)
{
    return popUpPasteChoiceMenu(*this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Contact"),
                                 &MirvoTextView::pasteContactAsCardSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste Normally"),
                                 &MirvoTextView::pasteChoiceAsTextSelected, pasted});
}

// The two items carry different values: the plain choice keeps the pasted string exactly, while
// the object choice takes the parsed address.
QMenu *MirvoTextView::showLinkPasteMenu(const QString &pasted, const QUrl &url)
{
    return popUpPasteChoiceMenu(*this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste"),
                                 &MirvoTextView::pasteChoiceAsTextSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Object"),
                                 &MirvoTextView::pasteLinkAsObjectSelected, url});
}

QMenu *MirvoTextView::showLargeTextPasteMenu(const QString &pasted)
{
    return popUpPasteChoiceMenu(*this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Plain Text"),
                                 &MirvoTextView::pasteChoiceAsTextSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Text Block"),
                                 &MirvoTextView::pasteLargeAsTextBlockSelected, pasted});
}

QMenu *MirvoTextView::showCodePasteMenu(const QString &pasted)
{
    return popUpPasteChoiceMenu(*this,
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Code Block"),
                                 &MirvoTextView::pasteCodeAsBlockSelected, pasted},
                                {QT_TRANSLATE_NOOP("MirvoTextView", "Paste as Plain Text"),
                                 &MirvoTextView::pasteChoiceAsTextSelected, pasted});
}

void MirvoTextView::pasteCodeAsBlockSelected(const QVariant &pasted)
{
    CodeBlockHosting *blocks = CodeBlockHosting::of(floatingObjectHost());
    if (const std::optional<QString> text = pasteChoiceString(pasted); text && blocks)
        blocks->insert(*text, std::nullopt);
}

void MirvoTextView::pasteContactAsCardSelected(const QVariant &pasted)
{
    // Where only images are accepted, choosing the card inserts nothing.
    if (restrictDropsToImagesOnly)
        return;
    if (const std::optional<QString> text = pasteChoiceString(pasted))
        PastedObjects::insertContactCard(floatingObjectHost(), *text, scheduler().clock().now());
}

void MirvoTextView::pasteLinkAsObjectSelected(const QVariant &url)
{
    // Only a valid QUrl is accepted; a string holding an address is refused rather than converted.
    if (url.metaType().id() != QMetaType::QUrl || !url.toUrl().isValid())
        return;
    if (LinkPreviewHosting *links = LinkPreviewHosting::of(floatingObjectHost()))
        links->insert(url.toUrl(), std::nullopt, QStringLiteral("Insert Link"));
}

// Uses the same block insertion as the code choice, but passes "Text" where that one passes no
// value.
void MirvoTextView::pasteLargeAsTextBlockSelected(const QVariant &pasted)
{
    CodeBlockHosting *blocks = CodeBlockHosting::of(floatingObjectHost());
    if (const std::optional<QString> text = pasteChoiceString(pasted); text && blocks)
        blocks->insert(*text, QStringLiteral("Text"));
}

void MirvoTextView::pasteChoiceAsTextSelected(const QVariant &pasted)
{
    const std::optional<QString> text = pasteChoiceString(pasted);
    // Editing is checked again because the view may have become read-only while the menu was open.
    if (!text || !(textInteractionFlags() & Qt::TextEditable))
        return;
    // The ordinary plain-text paste, over the selection, untrimmed.
    QMimeData plain;
    plain.setText(*text);
    insertPlainTextFrom(plain);
}

// Gives the point just below the caret, kept inside the visible part so that something of the
// given height fits. With the top at 100, 400 visible and a height of 4, the lowest origin is 496;
// a caret bottom at 520 gives 496, and one at 50 gives 100.
Point MirvoTextView::caretInsertionOrigin(double height) const
{
    // cursorRect lays the text out up to the caret.
    const QRect caret = cursorRect(textCursor()).translated(viewport()->pos());
    const QScrollArea *area = enclosingScrollArea();
    const double visibleHeight = area ? area->viewport()->height() : this->height();
    const double top = visibleTop();
    // std::clamp needs an upper bound no smaller than the lower one, so a visible area shorter
    // than the height falls back to its top. The width below is guarded for the same reason.
    const double lowest = std::max(top, top + visibleHeight - height);
    const double x = std::clamp<double>(caret.left(), 0, std::max(0, width() - 1));
    return {x, std::clamp<double>(caret.bottom() + 1, top, lowest)};
}

void MirvoTextView::revealInsertedObject(const QUuid &id)
{
    // The object is looked up by its identity when the posted work runs, as its view may not exist
    // then; in that case nothing scrolls.
    scheduler().post(this, [this, id] {
        const FloatingObjectView *view = floatingObjectHost().liveView(id);
        if (!view || !scrollGuardAllowsScrolling())
            return;
        constexpr double m = insertedObjectRevealMargin;
        // The frame grows by the margin on each side, so one of 100 by 50 is revealed as 124 by
        // 74.
        scrollViewportRectToVisible(view->frame().toQRectF().adjusted(-m, -m, m, m));
    });
}
