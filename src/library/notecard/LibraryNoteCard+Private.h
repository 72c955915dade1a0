#pragma once

#include "library/notecard/CardTapClassifier.h"
#include "library/notecard/LibraryCardPreviewText.h"
#include "library/notecard/LibraryCardSlotHost.h"
#include "library/notecard/LibraryInlineContactPresentation.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/notecard/LibraryNoteCardColors.h"
#include "library/notecard/LibraryNoteCardLayout.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <optional>

class CardBodyView;
class InlineTitleEditor;
class LibraryCardActionsButton;
class LibraryCardBadges;
class LibraryCardChipRow;
class LibraryCardLiftEffect;
class LibraryContactInfoPopover;
class LibraryReminderCaptionButton;
class QUrl;
class ScheduledTween;
struct FanObjectControl;
struct FloatingContactCard;
struct StructuredCardPreview;

// The card's state and parts, shared by its source files. It is also what the slot widgets see
// of the card.
class LibraryNoteCard::Private final : public LibraryCardSlotHost
{
public:
    Private(LibraryNoteCard &card, const LibraryCardServices &services);
    ~Private() override;

    // LibraryCardSlotHost
    const LibraryNoteCardInputs &cardInputs() const override { return inputs; }
    QColor cardTextColor() const override;
    const LibraryCardServices &cardServices() const override { return services; }
    void suppressNextTap() override;
    bool interceptsCardSelectionClick() override;

    bool isSelectionModifierClick() const;
    void handleCardTap();
    // LibraryNoteCard+ObjectTaps.cpp: the preview's objects. A contact opens its details over
    // the body, anything else is revealed in its note; controls run in the note, then every
    // library window is told.
    void handleObjectTap(const StructuredCardPreview &preview);
    void handleObjectControl(const QUuid &objectID, const FanObjectControl &control);
    // The stored note's contact card with that object id; none once it or the note is gone.
    std::optional<FloatingContactCard> noteContactCard(const QUuid &objectID) const;
    void showInlineContact(const FloatingContactCard &contact);
    // Closes the popover once its contact card has left the note or the body is not shown.
    void refreshInlineContact();
    // What both contact popovers of the card open: each closed first, the link on the next
    // turn.
    void openContactURL(const QUrl &url) override;
    void closeInlineContact();

    void beginTitleRename();
    // Stores the trimmed draft when it differs from the title on show and the note still exists.
    void commitTitleRename(const QString &draft, bool viaReturn);
    // Ends the rename without storing anything.
    void endTitleRename();

    // Inputs into parts: the content when it changed, then the look the flags give.
    void applyInputs(const LibraryNoteCardInputs &old);
    // The fonts and colours, the slots, the body and the layout.
    void applyContent();
    void applyBody();
    void layOut();
    QStringList titleLines(double width) const;

    // Hover, lift, ring and scale follow the inputs, the pointer and the wheel.
    bool effectiveHover() const;
    void refreshLook(bool animated);
    // The actions button's look and whether it has a menu now.
    void refreshActionsButton();
    void applyEffect();
    bool concealed = false;
    void paint(QPainter &painter) const;

    LibraryNoteCard &q;
    const LibraryCardServices &services;
    LibraryNoteCardInputs inputs;
    Actions actions;
    std::function<AccessibleActions()> accessibilityActions;
    LibraryNoteCardColors colors;
    LibraryNoteCardLayout frames;
    // The title as laid out at its width, and its own text's area, where a double-click
    // renames.
    QStringList shownTitleLines;
    QRectF titleText;

    bool hovered = false;
    CardTapClassifier taps;
    bool suppressNextCardTap = false;
    ScheduledWork suppressionReset;
    // The press a click may come from, in the card's coordinates.
    std::optional<QPointF> pressAt;
    bool pressIsTitleDoubleClick = false;
    // A press on the body that no object of it took, handed on to the card until its release.
    bool forwardingBodyGesture = false;

    QPointer<InlineTitleEditor> titleEditor;
    std::optional<quint64> outsidePressMonitor;

    // Eased 0 ... 1: hover (border), selection (ring and halo), lift (shadow and scale).
    double hoverAmount = 0;
    double selectionAmount = 0;
    double lift = 0;
    // Where each eases to; a tween already on its way there is left to run.
    double hoverTarget = 0;
    double selectionTarget = 0;
    double liftTarget = 0;
    ScheduledTween *hoverTween = nullptr;
    ScheduledTween *selectionTween = nullptr;
    ScheduledTween *liftTween = nullptr;
    LibraryCardLiftEffect *effect = nullptr;

    QFont titleFont;
    QFont bodyFont;
    QFont footerFont;
    QString footer;
    Body body = Body::empty;
    LibraryCardPreviewText previewText;

    LibraryCardBadges *badges = nullptr;
    LibraryReminderCaptionButton *caption = nullptr;
    LibraryCardChipRow *chips = nullptr;
    LibraryCardActionsButton *actionsButton = nullptr;
    CardBodyView *bodyView = nullptr;
    QWidget *bodyFade = nullptr;
    // The contact whose popover is open from the body, and the popover, owned by the body.
    std::optional<LibraryInlineContactPresentation> inlineContactPresentation;
    QPointer<LibraryContactInfoPopover> inlineContact;
};
