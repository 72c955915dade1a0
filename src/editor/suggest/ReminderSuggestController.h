#pragma once

#include "model/reminders/ReminderDraft.h"
#include "model/reminders/suggest/InlineConfirmModel.h"
#include "model/reminders/suggest/ReminderReplacementPlan.h"
#include "model/reminders/suggest/ReminderSuggest.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <functional>
#include <optional>

class MirvoTextView;
class ReminderConfirmBar;
class QPoint;
class QTimer;
class SmartCalcController;
class QKeyEvent;
class ReminderSuggestGhostView;
struct NoteReminder;
struct JotBarAccentPalette;

// Watches the caret's line of one note text view and, when it reads as a reminder, shows the
// ghost label after its last character. Return at the end of the line or a click on the ghost
// accepts: a request without a time goes to the reminders panel, a dated one opens the confirm
// bar beside the note, whose Add turns the phrase into an inline reminder. Escape dismisses the
// suggestion and keeps that phrase from coming back in this view, nor a shorter form of its line
// on that same line.
// Refreshes are coalesced to one per event-loop turn. The window manager reaches in through
// the hooks; without them acceptance does nothing.
class ReminderSuggestController final : public QObject
{
    Q_OBJECT

public:
    // What opening the reminders panel for a typed request needs.
    struct PanelRequest
    {
        TextRange pendingTextRange; // the request in the note text
        QString anchorTextPreview;
        QString inlineSourceText;
        std::optional<ReminderDraft> draft; // "More options…" hands over the bar's schedule
    };

    // Owned by the text view.
    explicit ReminderSuggestController(MirvoTextView &textView);
    static ReminderSuggestController *of(const MirvoTextView &textView);

    bool isShowingSuggestion() const;
    const std::optional<ReminderSuggest::Suggestion> &current() const { return m_current; }
    // Escape: an open confirm bar closes alone; otherwise true when a suggestion was showing,
    // which is then never suggested again here.
    bool dismissSuggestion();
    // Return, before the line break goes in.
    void acceptFromReturn();
    void ghostClicked();
    void scheduleParse();
    bool isParsePending() const { return m_pendingParse; }
    void relayoutGhost();
    ReminderSuggestGhostView &ghost();

    bool isConfirmBarOpen() const { return m_bar != nullptr; }
    const std::optional<InlineConfirmModel> &confirmModel() const { return m_model; }
    ReminderConfirmBar *confirmBar() const { return m_bar; }
    void dismissConfirmPanel();
    // The time typed into the bar is set and the keyboard goes back to the note.
    void endTimeEdit();
    // The bar's item at the index: a nudge, the repeat chip, "More options…" or add.
    void activateConfirmItem(int index);

    std::function<bool()> suggestionsEnabled;
    std::function<void(const PanelRequest &)> showReminderPanel;
    // Adds through the window manager; the range is the phrase an anchored reminder replaces.
    std::function<void(const NoteReminder &, const std::optional<TextRange> &)> addReminder;
    std::function<bool(const NoteReminder &)> isDuplicateReminder;
    // The note's own colours for the confirm bar; without it the bar takes the default ones.
    std::function<JotBarAccentPalette()> confirmPalette;
    // The time lines are read against and the bar shows its day words and nudges from; the
    // system clock when unset.
    std::function<Date()> clock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    std::optional<ReminderSuggest::Suggestion> caretSuggestion() const;
    bool lineHoldsReminderAnchor(const TextRange &content) const;
    bool isDismissed(const ReminderSuggest::Suggestion &suggestion) const;
    bool lineShowsCalculation(const TextRange &line);
    bool layoutGhost(const ReminderSuggest::Suggestion &suggestion);
    void hideSuggestion();
    void accept(const ReminderSuggest::Suggestion &suggestion);
    void openPanelForIntent(const ReminderSuggest::Suggestion &suggestion);
    void announce(const ReminderSuggest::Suggestion &suggestion) const;
    bool enabled() const;
    void showConfirmPanel(const ReminderSuggest::Suggestion &suggestion);
    Date now() const;
    QPoint confirmBarOrigin() const;
    void updateConfirmBar();
    bool handleConfirmKey(QObject *receiver, QKeyEvent &event);
    bool belongsToBarOrNote(QObject *receiver) const;
    void toggleRepeat();
    void confirmAdd();
    void openMoreOptions();
    QString previewFor(const ReminderInlinePresentation::ReplacementPlan &plan,
                       const ParsedReminder &parsed) const;
    // How the suggestion's phrase would be replaced in its line, as of now; none when it
    // cannot be.
    std::optional<ReminderInlinePresentation::ReplacementPlan>
    replacementPlanFor(const ReminderSuggest::Suggestion &suggestion) const;

    QPointer<MirvoTextView> m_textView;
    // Its offers decide whether a line gets a ghost: a change of them refreshes.
    QPointer<SmartCalcController> m_watchedCalculations;
    // Made when first asked for: most notes never show one.
    ReminderSuggestGhostView *m_ghost = nullptr;
    bool m_pendingParse = false;
    ReminderSuggest::Suppression m_suppression;
    // The lines suggestions were dismissed on: a cursor that follows the edits inside the line
    // (and stays in it when a line goes in above), and what the line read then.
    struct DismissedLine
    {
        QTextCursor start;
        QString text;
    };
    QList<DismissedLine> m_dismissedLines;
    std::optional<ReminderSuggest::Suggestion> m_current;

    // The open confirm bar and what it confirms.
    ReminderConfirmBar *m_bar = nullptr;
    // Keeps the bar's day words current while it is open.
    QTimer *m_barTick;
    std::optional<InlineConfirmModel> m_model;
    std::optional<ReminderSuggest::Suggestion> m_confirming;
    std::optional<ReminderInlinePresentation::ReplacementPlan> m_plan;
    TextRange m_phraseRange;
};
