#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::isNoteContextPopoverShown(const QUuid &noteID) const
{
    const ContextMenuPanel *popover = contextPopovers.value(noteID);
    return popover && popover->isVisible();
}

std::optional<bool> NoteWindowManager::notePointIsOnChrome(const QUuid &noteID,
                                                          const QPointF &windowPoint) const
{
    const MirvoTextView *text = shownTextView(noteID);
    if (!text)
        return std::nullopt;
    return text->pointIsOnChrome(windowPoint);
}

bool NoteWindowManager::notePointIsOnTitleControls(const QUuid &noteID,
                                                   const QPointF &windowPoint) const
{
    const MirvoTextView *text = shownTextView(noteID);
    return text && text->pointIsOnTitleControls(windowPoint);
}

std::optional<QRectF> NoteWindowManager::noteVisibleTitleTextRect(const QUuid &noteID)
{
    MirvoTextView *text = shownTextView(noteID);
    if (!text)
        return std::nullopt;
    text->titleStrip().layoutEmbeddedTitleViews();
    const std::optional<QRectF> title = text->titleStrip().titleTextRect();
    if (!title)
        return std::nullopt;
    const QRectF shown = title->intersected(QRectF(text->visibleRegion().boundingRect()));
    if (shown.isEmpty())
        return std::nullopt;
    return shown.translated(QPointF(text->mapTo(text->window(), QPoint(0, 0))));
}

void NoteWindowManager::setNoteChromePressed(const QUuid &noteID, bool pressed)
{
    NoteChromeState *state = chromeStates().chromeState(noteID);
    if (state->pressed() != pressed)
        state->setPressed(pressed);
}

void NoteWindowManager::hideNoteTitleCloseButton(const QUuid &noteID)
{
    if (MirvoTextView *text = shownTextView(noteID))
        text->titleStrip().hideTitleCloseButton();
}

void NoteWindowManager::revealNoteTitleCloseButton(const QUuid &noteID, double seconds)
{
    if (MirvoTextView *text = shownTextView(noteID))
        text->titleStrip().revealTitleCloseButton(true, seconds);
}

std::optional<bool> NoteWindowManager::refreshNoteTitleHoverProbe(const QUuid &noteID,
                                                                  Point pointer)
{
    const MirvoTextView *text = shownTextView(noteID);
    MirvoTitleHoverProbe *probe = text ? text->titleStrip().embeddedTitleHoverProbe() : nullptr;
    if (!probe)
        return std::nullopt;
    return probe->refreshMouseInside(ScreenSpace::toQt(pointer).toPoint());
}

void NoteWindowManager::showNoteCloseMenu(const QUuid &noteID)
{
    if (MirvoTextView *text = shownTextView(noteID)) {
        if (MirvoTitleCloseButton *button = text->titleStrip().embeddedTitleCloseButton())
            button->accessibilityPerformShowMenu();
    }
}
