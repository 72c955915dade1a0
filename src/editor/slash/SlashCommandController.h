#pragma once

#include "model/insert/InsertCommand.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <functional>
#include <optional>

class MirvoTextView;
class QKeyEvent;
class SlashPaletteView;

// The slash palette of one note text view: a "/" typed at a line's start or after a space opens
// it, the text typed after it searches the command catalogue, Up and Down choose, Return, Tab or
// a click runs the chosen command in place of "/query" (one undo step with what the command
// adds), Escape closes it. A query of more than 80 units, a line break, a caret that leaves the
// query or no match closes it too. The window manager runs commands through the hook.
class SlashCommandController final : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype longestQuery = 80;

    // Owned by the text view.
    explicit SlashCommandController(MirvoTextView &textView);
    static SlashCommandController *of(const MirvoTextView &textView);

    bool isOpen() const { return m_slash >= 0; }
    const QList<InsertCommand> &matches() const { return m_matches; }
    int chosen() const { return m_chosen; }
    SlashPaletteView *palette() const { return m_palette; }
    void run(int index);
    void close();

    // What the rows' titles depend on.
    struct Situation
    {
        bool inStack = false;
        bool springEnabled = true;
    };
    std::function<Situation()> situation;
    // Runs the command; the rectangle is the caret's, in global coordinates.
    std::function<void(const InsertCommand &, const QRect &)> performSlashCommand;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void documentChanged(int position, int removed, int added);
    void update();
    bool handleKey(QKeyEvent &event);
    void hover(int index, const QPoint &pointer);

    QPointer<MirvoTextView> m_textView;
    SlashPaletteView *m_palette = nullptr;
    qsizetype m_slash = -1; // where the "/" stands while open
    QList<InsertCommand> m_matches;
    int m_chosen = 0;
    // Where the pointer rested when the keys last chose a row.
    std::optional<QPoint> m_keyboardPointer;
};
