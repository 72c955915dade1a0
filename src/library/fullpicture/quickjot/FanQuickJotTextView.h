#pragma once

#include "library/fullpicture/FullPictureState.h"

#include <QtGui/QColor>
#include <QtWidgets/QPlainTextEdit>
#include <functional>
#include <optional>

class FanQuickJotDraftModel;
class QKeyEvent;
class ReminderDetector;
class Scheduler;

// The editor inside the fan's quick-jot box: plain text without scroll bars and with an undo
// history of its own, bound both ways to the draft. It takes the keyboard on the turn after it
// is made, caret at the end, and replays the keys typed before it had it, in order; keys
// queued later are replayed on the next refresh or when the keyboard comes back. It reports
// how many lines the text takes, and Backspace in an empty box asks to close it instead of
// deleting. A reminder phrase found in the text is underlined in the accent as an extra
// selection, never in the document, and not while an input method composes.
class FanQuickJotTextView final : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Longer drafts are not searched for reminders.
    static constexpr qsizetype longestSearchedText = 4000;

    FanQuickJotTextView(FanQuickJotDraftModel &draft, Scheduler &scheduler,
                        const ReminderDetector &reminders, QWidget *parent = nullptr);

    // The height of one line of text in `font`, as the editor lays it out.
    static double lineHeight(const QFont &font);

    void setTextFont(const QFont &font);
    // Text and caret in `ink`, the reminder underline in `accent`.
    void setColors(const QColor &ink, const QColor &accent);
    // Whether drafts are searched for reminders; a text already worked out stays as it is
    // until it changes.
    void setDetectsReminders(bool on) { m_detectsReminders = on; }
    // After the box's inputs changed: replays queued keys, reports the lines and underlines.
    void refresh();

    std::function<void(int lines)> onLines;
    std::function<void()> onDeleteEmpty;
    std::function<FullPictureState::PendingKeyEvents()> takePendingKeyEvents;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString text() const;
    bool isComposing() const;
    void takeKeyboardAtEnd();
    void moveCaretToEnd();
    void showDraftText();
    void edited();
    void replayPendingKeyEvents();
    void reportLineCount();
    void refreshReminderUnderline();
    void showUnderline();

    FanQuickJotDraftModel &m_draft;
    Scheduler &m_scheduler;
    const ReminderDetector &m_reminders;
    QColor m_accent;
    bool m_detectsReminders = true;
    bool m_replaying = false;
    // The text the underline was last worked out for; none before the first time.
    std::optional<QString> m_lastUnderlinedText;
    // Start and length of the underlined phrase.
    std::optional<std::pair<qsizetype, qsizetype>> m_underline;
};
