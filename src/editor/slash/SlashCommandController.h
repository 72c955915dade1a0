#pragma once

#include "model/insert/InsertCommand.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <functional>
#include <optional>

class MirvoTextView;
class QKeyEvent;
class SlashPaletteView;

// The slash palette of one note text view. After every typed change the text view calls
// textDidChange: the typing shortcuts go first (a "!" keyword, emphasis, list and heading
// prefixes); then a Markdown token typed as a whole line start ("[[", "|", "---", "```")
// offers its one command, and a "/" at a line's start or after a space or tab, with what is
// typed after it, searches the command catalogue. Up and Down choose (the choice goes back to
// the best match whenever the query changes), Return, Tab or a click runs it in place of the
// typed text (one "Insert …" undo step with what a command finishing at once adds), Escape,
// the caret keys and a press in the text close it, and so do a change that is not typing, a
// query of more than 80 units or an unlisted character, no match, the "/" scrolled out of view
// and the note losing the keyboard. It follows the note when it scrolls or moves, opens above
// the line near the screen's foot and stays 4 px inside the screen. Assistive tools hear the
// chosen row ("Table, 3 of 12") and the close. The window manager runs commands through the
// hook.
class SlashCommandController final : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype longestQuery = 80;
    // The gap to the line, and the room the tallest palette needs below it.
    static constexpr int lineGap = 5;
    static constexpr int screenInset = 4;

    // What the palette was opened for: a "/" query or a Markdown token, with the text it covers
    // (from the "/", or from the line start, to the caret).
    struct Mode
    {
        enum class Kind { slash, markdown };
        Kind kind = Kind::slash;
        QString text;
        TextRange range;

        bool operator==(const Mode &) const = default;
    };

    // Owned by the text view.
    explicit SlashCommandController(MirvoTextView &textView);
    static SlashCommandController *of(const MirvoTextView &textView);

    bool isOpen() const { return m_mode.has_value(); }
    const std::optional<Mode> &mode() const { return m_mode; }
    const QList<InsertCommand> &matches() const { return m_matches; }
    int chosen() const { return m_chosen; }
    SlashPaletteView *palette() const { return m_palette; }

    // The text-change hook of a typed change (`deletion` for Backspace and Delete, which apply
    // no shortcut and offer no token).
    void textDidChange(bool deletion);
    // The palette's keys, ahead of the text view's own; true when the key is used up.
    bool handleKeyDown(const QKeyEvent &event);
    void run(int index);
    void close();

    // What the rows depend on: the note's stack and the Spring name two commands; without
    // Smart Calc its two commands are left out; the commands whose state is on carry a
    // checkmark; the accent colours the highlight.
    struct Situation
    {
        bool inStack = false;
        bool springEnabled = true;
        bool smartCalcEnabled = false;
        QSet<QString> activeCommandIDs;
        std::optional<QColor> accent;
    };
    std::function<Situation()> situation;
    // Runs the command; the rectangle is the caret's, in global coordinates.
    std::function<void(const InsertCommand &, const QRect &)> performSlashCommand;
    // Says a text to assistive tools (the chosen row, the close); by default an announcement
    // on the text view.
    std::function<void(const QString &)> announce;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void documentChanged();
    void present(const Mode &mode, QList<InsertCommand> items, const Situation &note);
    void select(int index, bool scroll);
    void hover(int index, const QPoint &pointer);
    void place();
    void repositionOrClose();
    bool holdsKeyboard() const;
    void closeUnlessFocused();
    void announceSelection();
    void say(const QString &text);
    QRect firstCharacterRect() const;
    void installObservers();
    void removeObservers();

    QPointer<MirvoTextView> m_textView;
    SlashPaletteView *m_palette = nullptr;
    std::optional<Mode> m_mode;
    QList<InsertCommand> m_matches;
    int m_chosen = 0;
    // Where the pointer rested when the keys last chose a row.
    std::optional<QPoint> m_keyboardPointer;
    // The controller's own edits run the hook again; it then does nothing.
    bool m_isMutating = false;
    bool m_observing = false;
    QList<QMetaObject::Connection> m_observers;
};
