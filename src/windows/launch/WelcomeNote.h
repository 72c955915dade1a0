#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct NoteRecord;
struct NoteWindowRoomContext;
struct WelcomeSetupChoices;
enum class CloseButtonXStyle;
enum class WelcomeThemeChoice;

// The first run's greeting: the welcome note ("Welcome" / "Welcome to Mirvo." in bold on
// yellow), held back behind the welcome picker and revealed once it is answered, its text
// coloured for the theme the picker previews, and cleared when the tour ends untouched. Main
// thread only.
class WelcomeNote : public QObject
{
    Q_OBJECT

public:
    explicit WelcomeNote(const NoteWindowRoomContext &context);

    // The welcome note of a first launch: made whenever the store holds no notes, and its id
    // given; none when notes exist.
    std::optional<QUuid> ensureWelcomeNote();

    // The welcome picker and its outcome (+Outcome.cpp).
    static constexpr int welcomeNoteRevealMs = 340;
    static constexpr double tourStartDelaySeconds = 0.4;
    void presentWelcomePicker();
    bool isWelcomePickerOpen() const { return m_welcomePickerOpen; }
    void startOnboardingTour();
    void previewWelcomeTheme(WelcomeThemeChoice theme);
    void previewWelcomeCloseButton(CloseButtonXStyle style, bool onRight);
    void confirmWelcomeSetup(const WelcomeSetupChoices &choices, bool skipTour);
    void restampWelcomeNote(const QUuid &noteID);

    // Creating the note records it as the tour's note and as the one whose text colour follows
    // the theme; its window is left to the caller.
    QUuid createWelcomeNote();
    // The greeting and its bold rich text, coloured for the note and the current theme.
    void writeWelcomeText(NoteRecord &record) const;
    // Once the tour ends or is skipped, an untouched greeting goes: the user keeps a blank
    // note. Runs once per welcome note.
    void clearUntouchedWelcomeNote();
    // Unlocked, unsealed, and its text (and the editor's, when given) still the greeting.
    static bool isPristineWelcomeNote(const NoteRecord &record,
                                      const std::optional<QString> &editorText);
    // Nothing about the note differs from how it was created; the sync pull asks.
    static bool isUntouchedWelcomeNote(const NoteRecord &record);
    std::optional<QUuid> deferredWelcomeNoteID;
    std::optional<QUuid> welcomeNoteIDForThemeRestamp;
    std::optional<QUuid> onboardingWelcomeNoteID;

private:
    void revealDeferredWelcomeNote();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    bool m_welcomePickerOpen = false;
};
