#pragma once

#include "model/objects/cards/ContactActions.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "objects/references/FramedCardHosting.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

enum class ContactCardCommand;
class FloatingContactCardView;
class FloatingObjectHost;
class MirvoTextView;
class QPointF;
class QUrl;
class QWidget;
struct ReferenceCardFrameHost;

// The contact card kind on a note's text view: its slot with the card views, and the
// operations the cards, the delete key and the drops use. Every change goes through the
// slot's apply, so it is one named undo step, reaches the note through the change callback
// and the views follow at once.
class ContactCardHosting final
    : public FramedCardHosting<FloatingContactCard, FloatingContactCardView>
{
    Q_OBJECT

public:
    // Installs the kind on the host; the hosting lives as long as the host.
    static ContactCardHosting &install(FloatingObjectHost &host);
    static ContactCardHosting *of(const FloatingObjectHost &host);

    // The view frame of a card at the current layout width; its stored size is left alone.
    Rect frameFor(const FloatingContactCard &card) const;

    // The live gestures move only the view's frame; the commit reads that frame.
    void dragView(FloatingContactCardView &view, Point proposedOrigin) override;
    void resizeView(FloatingContactCardView &view, const Rect &proposedFrame) override;
    // A corner released without moving stores a card kept outside its limits as it is shown.
    void commitGesture(FloatingContactCardView &view, bool resized) override;

    // Deletes after the question a footnote or a reminder asks for, as "Remove Contact"; one
    // undo brings back the card and its footnote.
    void deleteCard(const QUuid &id) override;
    void insertFootnote(const QUuid &id) override;
    // Nothing on a read-only note.
    void removePhoto(const QUuid &id);
    // The card whose avatar lies under a point of `layer`, the widget the cards are children
    // of, looking from the card drawn on top down; none when no card's avatar is there.
    std::optional<QUuid> cardWithAvatarAt(const QWidget &layer, const QPointF &point) const;

    // Opens the action's link through the text view's link handler and ends the card
    // selections; a card without the detail does nothing. A link nothing opens keeps the
    // selection and beeps.
    void performAction(const QUuid &id, FloatingContactCardAction action);

    // The prompts: each asks, then finds the card again, since the note may have changed (or
    // closed) while the dialog was open.
    void rename(const QUuid &id);
    void addInfo(const QUuid &id);
    // A file from the open panel as the card's photo; nothing on a read-only note.
    void choosePhoto(const QUuid &id);

    // Hands the card as a vCard to the desktop's address book: the file replaces the previous
    // hand-off in a private folder and opens in the program the desktop has for it. A file
    // that cannot be written or opened beeps.
    void addToContacts(const QUuid &id);

    // Services tests lend: the system beep, the open panel, the desktop's opener and the
    // folder hand-offs are made in.
    std::function<void()> beep;
    std::function<std::optional<QString>(QWidget *parent)> chooseImageFile;
    std::function<bool(const QUrl &)> openHandoff;
    PrivateTemporaryRoot handoffRoot = PrivateTemporaryRoot::forCurrentUser();

private:
    template<class> friend struct KindInstall;
    ContactCardHosting(FloatingObjectHost &host, Slot &slot);
    FloatingContactCardView *makeView(const FloatingContactCard &card);
    ReferenceCardFrameHost frameHost();
    void layOut(FloatingContactCardView &view, const FloatingContactCard &card);
    Rect frameFor(const FloatingContactCard &card, int badges) const;
    void command(FloatingContactCardView &view, ContactCardCommand command);
};
