/*
 * Answers pointer questions about a note's title and chrome, and works its close button, hover
 * probe and pressed look. Apart from the pressed flag, which lives in the shared chrome states,
 * each request goes through the note's shown text view to its cursor or title strip. Without a
 * shown text view the answer is empty or false, or nothing happens.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/textview/TextViewCursor.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteChromeState.h"

#include <QtWidgets/QTextEdit>

std::optional<bool> NoteWindowsForStacks::notePointIsOnChrome(const QUuid &noteID,
                                                              const QPointF &windowPoint) const
{
    const MirvoTextView *text = m_windows.shownTextView(noteID);
    if (!text)
        return std::nullopt;
    return TextViewCursor::of(*text).pointIsOnChrome(windowPoint);
}

bool NoteWindowsForStacks::notePointIsOnTitleControls(const QUuid &noteID,
                                                      const QPointF &windowPoint) const
{
    const MirvoTextView *text = m_windows.shownTextView(noteID);
    // A missing text view counts as "not on the controls" here, whereas notePointIsOnChrome()
    // reports it apart from a plain no.
    return text && TextViewCursor::of(*text).pointIsOnTitleControls(windowPoint);
}

std::optional<QRectF> NoteWindowsForStacks::noteVisibleTitleTextRect(const QUuid &noteID)
{
    MirvoTextView *text = m_windows.shownTextView(noteID);
    if (!text)
        return std::nullopt;
    // The title views are laid out before the rectangle is read, so that it belongs to the current
    // layout.
    NoteTitleStrip::of(*text).layoutEmbeddedTitleViews();
    const std::optional<QRectF> title = NoteTitleStrip::of(*text).titleTextRect();
    if (!title)
        return std::nullopt;
    const QTextEdit &edit = asTextEdit(*text);
    // Only the part inside the edit's visible region counts: a title from y = -10 to 20 in a
    // region starting at 0 keeps 0 to 20. One scrolled wholly out of sight gives an empty result
    // below.
    const QRectF shown = title->intersected(QRectF(edit.visibleRegion().boundingRect()));
    if (shown.isEmpty())
        return std::nullopt;
    // Up to here the rectangle is in the edit's coordinates. Adding the edit's origin within its
    // window makes it window coordinates: with the origin at (12, 40), y = 0 becomes 40.
    return shown.translated(QPointF(edit.mapTo(edit.window(), QPoint(0, 0))));
}

void NoteWindowsForStacks::setNoteChromePressed(const QUuid &noteID, bool pressed)
{
    NoteChromeState *state = m_chromeStates.chromeState(noteID);
    // Repeated reports of the same press state stop here and do not reach the setter.
    if (state->pressed() != pressed)
        state->setPressed(pressed);
}

void NoteWindowsForStacks::hideNoteTitleCloseButton(const QUuid &noteID)
{
    if (MirvoTextView *text = m_windows.shownTextView(noteID))
        NoteTitleStrip::of(*text).hideTitleCloseButton();
}

void NoteWindowsForStacks::revealNoteTitleCloseButton(const QUuid &noteID, double seconds)
{
    if (MirvoTextView *text = m_windows.shownTextView(noteID))
        NoteTitleStrip::of(*text).revealTitleCloseButton(true, seconds);
}

std::optional<bool> NoteWindowsForStacks::refreshNoteTitleHoverProbe(const QUuid &noteID,
                                                                     Point pointer)
{
    const MirvoTextView *text = m_windows.shownTextView(noteID);
    MirvoTitleHoverProbe *probe =
        text ? NoteTitleStrip::of(*text).embeddedTitleHoverProbe() : nullptr;
    if (!probe)
        return std::nullopt;
    // The pointer is converted to Qt's coordinates and rounded to whole pixels before the probe
    // tests it.
    return probe->refreshMouseInside(ScreenSpace::toQt(pointer).toPoint());
}

void NoteWindowsForStacks::showNoteCloseMenu(const QUuid &noteID)
{
    if (MirvoTextView *text = m_windows.shownTextView(noteID)) {
        // A shown text view may still have no embedded close button, and then no menu opens.
        if (MirvoTitleCloseButton *button = NoteTitleStrip::of(*text).embeddedTitleCloseButton())
            button->accessibilityPerformShowMenu();
    }
}
