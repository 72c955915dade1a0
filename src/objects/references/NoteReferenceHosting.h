#pragma once

#include "model/objects/cards/FloatingNoteReference.h"
#include "objects/references/CaptionedCardHosting.h"

#include <functional>
#include <optional>

class FloatingNoteReferenceView;
class FloatingObjectHost;
class QWidget;

// The note embed kind on a note's text view: cards that stand for another note of the store,
// showing its title and colours, opening it on a click and naming a note made for the embed.
// The embed keeps no copy of the target: it is asked of the note's host (FloatingObjectHost's
// noteReferenceInfoResolver) on every layout. Every change of the list goes through the
// slot's apply, so it is one named undo step ("Move Note Embed", "Resize Note Embed" for the
// gestures); renaming the target is the store's change, not one of this note.
class NoteReferenceHosting final
    : public CaptionedCardHosting<FloatingNoteReference, FloatingNoteReferenceView>
{
    Q_OBJECT

public:
    static constexpr double narrowestBody = 48;
    static constexpr double widestBody = 520;
    static constexpr double lowestBody = 44;
    static constexpr double tallestBody = 280;

    static NoteReferenceHosting &install(FloatingObjectHost &host);
    static NoteReferenceHosting *of(const FloatingObjectHost &host);

    // The title measured at 13 points, plus 41, within 100 ... 520.
    static double naturalWidth(const QString &title);
    // The target's title; none when the note is unknown.
    std::optional<QString> targetTitle(const QUuid &noteID) const;
    // The card's frame: its body (its stored size, else its target's title wide and 44 high,
    // within 48 ... 520 × 44 ... 280, never wider than the layout width + 18) with the
    // caption strip, an 8-point margin and the badge strip (22 points for one badge, 48 for
    // two), inside the band objects may lie in.
    Rect frameFor(const FloatingNoteReference &reference) const override;
    // A corner resize's frame: the body 48 wide at least and no wider than the band, shifted
    // right onto the band's left edge, then left onto its right edge; its top below the band's
    // top; its height within the body's range. `stripWidth` is the view's strip.
    Rect constrainedResizeFrame(const Rect &proposed, double stripWidth, bool captioned) const;

    // A new embed of `targetNoteID` at a free spot of the visible text, as "Insert Note
    // Embed", selected; it follows its target's title until it is resized.
    QUuid insert(const QUuid &targetNoteID);
    // Renames the target note through the host's handler; every embed of it follows.
    void renameTarget(const QUuid &id, const QString &title);
    void deleteReference(const QUuid &id);
    // A click on an embed whose target is gone selects it and asks "This note no longer
    // exists": "Delete Embed" deletes it, "Cancel" keeps it.
    void askToDeleteMissing(const QUuid &id);
    // Opens the target through the host's handler; changes no record.
    void openTarget(const QUuid &id);
    // Lays every card out again (the targets' titles may have changed).
    void refreshViews();

    // Opening a note, renaming one in the store: the host's handlers unless set here.
    std::function<void(const QUuid &noteID)> openHandler;
    std::function<void(const QUuid &noteID, const QString &title)> renameHandler;

private:
    NoteReferenceHosting(FloatingObjectHost &host, Slot &slot);
    FloatingNoteReferenceView *makeView(const FloatingNoteReference &reference) override;
    void layOut(FloatingNoteReferenceView &view, const FloatingNoteReference &reference) override;
    bool holdsFrame(const FloatingNoteReferenceView &view) const override;
    Rect resizedFrame(const FloatingNoteReferenceView &view, const Rect &proposed) const override;
};
