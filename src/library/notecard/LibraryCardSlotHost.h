#pragma once

class QColor;
class QUrl;
struct LibraryCardServices;
struct LibraryNoteCardInputs;

// What the pieces a note card places in its slots (badges, reminder caption, chip row) ask of
// the card: what it shows, its text colour, its services, the one-shot suppression of the
// card's own click, and the guard that turns a Ctrl-, Shift- or select-mode click on an inner
// control into a selection click on the card (true: the card took the click), and the opening
// of a link chosen in one of its contact popovers.
class LibraryCardSlotHost
{
public:
    virtual ~LibraryCardSlotHost() = default;

    virtual const LibraryNoteCardInputs &cardInputs() const = 0;
    virtual QColor cardTextColor() const = 0;
    virtual const LibraryCardServices &cardServices() const = 0;
    virtual void suppressNextTap() = 0;
    virtual bool interceptsCardSelectionClick() = 0;
    // Closes whichever popover of the card is open, then opens the link on the next turn.
    virtual void openContactURL(const QUrl &url) = 0;
};
