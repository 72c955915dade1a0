#pragma once

#include "model/reminders/suggest/ReminderSuggest.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class MirvoTextView;
class ReminderSuggestGhostView;

// Watches the caret's line of one note text view and, when it reads as a reminder, shows the
// ghost label after its last character. Return at the end of the line or a click on the ghost
// accepts: a request without a time goes to the reminders panel, a dated one to the confirm
// step. Escape dismisses the suggestion and keeps that phrase from coming back in this view.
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
    };

    // Owned by the text view.
    explicit ReminderSuggestController(MirvoTextView &textView);
    static ReminderSuggestController *of(const MirvoTextView &textView);

    bool isShowingSuggestion() const;
    const std::optional<ReminderSuggest::Suggestion> &current() const { return m_current; }
    // Escape: true when a suggestion was showing; it is then never suggested again here.
    bool dismissSuggestion();
    // Return, before the line break goes in.
    void acceptFromReturn();
    void ghostClicked();
    void scheduleParse();
    bool isParsePending() const { return m_pendingParse; }
    void relayoutGhost();
    ReminderSuggestGhostView &ghost() const { return *m_ghost; }

    std::function<bool()> suggestionsEnabled;
    std::function<void(const PanelRequest &)> showReminderPanel;
    std::function<void(const ReminderSuggest::Suggestion &)> showConfirmPanel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    std::optional<ReminderSuggest::Suggestion> caretSuggestion() const;
    bool lineHoldsReminderAnchor(const TextRange &content) const;
    bool layoutGhost(const ReminderSuggest::Suggestion &suggestion);
    void hideSuggestion();
    void accept(const ReminderSuggest::Suggestion &suggestion);
    void openPanelForIntent(const ReminderSuggest::Suggestion &suggestion);
    void announce(const ReminderSuggest::Suggestion &suggestion) const;
    bool enabled() const;

    QPointer<MirvoTextView> m_textView;
    ReminderSuggestGhostView *m_ghost;
    bool m_pendingParse = false;
    ReminderSuggest::Suppression m_suppression;
    std::optional<ReminderSuggest::Suggestion> m_current;
};
