#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct NotePreview;
struct NoteWindowRoomContext;
enum class StickyColor : quint8;

// What the onboarding tour asks of the note windows, answered over the registry: the notes it
// stands by, the Spring and Fan lessons, the Full Picture's demonstration cards and the notes
// they became, and replaying the first run. Tells the windows when the tour moved on. Main
// thread only.
class NotesForTour : public QObject, public OnboardingTourServices
{
    Q_OBJECT

public:
    explicit NotesForTour(const NoteWindowRoomContext &context);

    QObject *tourServicesLifetime() override { return this; }
    Scheduler &scheduler() const override;
    QWidget *tourNoteWindow(const QUuid &noteID) const override;
    double tourNoteWindowAlpha(const QUuid &noteID) const override;
    bool tourNoteWindowIsOnActiveDesktop(const QUuid &noteID) const override;
    QList<QUuid> openNotesByLastViewed() override;
    std::optional<QUuid> firstStoredNote() const override;
    bool openTourNoteWindow(const QUuid &noteID) override;
    void bringTourNoteForward(const QUuid &noteID) override;
    bool noteIsBubble(const QUuid &noteID) const override;
    void expandTourNoteBubble(const QUuid &noteID) override;
    void prepareSpringForTour() override;
    void collapseTourNoteToBubble(const QUuid &noteID) override;
    void dockTourNoteBubble(const QUuid &noteID, std::function<void()> done) override;
    void endSpringTourPreparation() override;
    void lendSpringToTour(const QUuid &noteID) override;
    void takeSpringBackFromTour() override;
    bool tourSpringExists() const override;
    bool prepareTourSpringMouseover(std::function<void()> ready) override;
    std::optional<SpringTourAnchor>
    tourSpringAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const override;
    void endTourSpringMouseover(bool turnRevealOff) override;
    bool attachTourFanToSpring() override;
    void detachTourFanFromSpring() override;
    void setTourFanBubbleEmphasis(bool wanted) override;
    bool hasContextPopover(const QUuid &noteID) const override;
    std::optional<Rect> tourContextPopoverFrame(const QUuid &noteID) const override;
    void closeTourContextPopover(const QUuid &noteID, std::function<void()> then) override;
    bool peekHideIsPending(const QUuid &noteID) const override;
    void peekTourNote(const QUuid &noteID) override;
    bool tourFullPictureIsOpen() const override;
    void openTourFullPicture() override { presentOnboardingFullPicture(); }
    std::optional<Rect> tourFullPictureFrame() const override;
    std::optional<Rect> tourFullPicturePanelFrame() const override;
    void observeTourFullPictureFrame(std::function<void()> moved) override;
    void makeTourFullPictureKey() override;
    void requestTourFanLayout() override;
    bool hideTourFullPicture(double seconds, std::function<void()> done) override;
    void closeTourDemoNotes() override { closeOnboardingDemoNotes(); }
    void openTrayMenu() override;
    void closeTrayMenu() override;
    void openTourPreferences(std::optional<PrefsTab> tab) override;
    bool springEnabled() const override;
    bool chromeBadgesOnLeft() const override;
    void markOnboardingSeen() override;
    void onboardingTourDidChange() override { Q_EMIT onboardingTourChanged(); }

    // Whether the running tour asks the user to open this note's settings, is about this note,
    // or points at its collapse chip (its Spring bubbles step).
    bool tourPointsAtSettingsOf(const QUuid &noteID) const;
    bool isTourTargetNote(const QUuid &noteID) const;
    bool isSpringBubblesStepTarget(const QUuid &noteID) const;
    // The user collapsed the note into a bubble with its title's collapse chip.
    void noteCollapsedByUser(const QUuid &noteID);

    // Replaying the first run (+Replay.cpp): ends a running tour, fades the visible notes out
    // and closes them, then a fresh welcome note and the picker.
    static constexpr int tourReplayFadeMs = 300;
    static constexpr double welcomeReopenDelaySeconds = 0.15;
    void replayOnboardingTour();
    void resetForOnboardingTour();

    // The Fan lesson's Full Picture (+DemoCards.cpp): the demonstration cards around the
    // user's own note, each in its colour; a chosen one becomes a note with the new-note
    // defaults (false at the note limit, where the prompt offers to make room and chooses the
    // card again), closed again with the lesson.
    void presentOnboardingFullPicture();
    QList<NotePreview> makeDemoNotePreviews() const;
    bool makeOnboardingDemoNote(const QUuid &noteID);
    void closeOnboardingDemoNotes();
    QHash<QUuid, StickyColor> onboardingDemoNoteColors;
    QSet<QUuid> onboardingDemoOpenedNoteIDs;

Q_SIGNALS:
    // The tour moved to another step or note.
    void onboardingTourChanged();

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
};
