#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QTextEdit>
#include <functional>

class Clock;
class CloudSyncLink;

// The small text editor laid over one idea while its text is typed. It keeps the text on one
// line of at most 240 characters, has an undo history of its own, draws a centred placeholder
// while empty (and then lets presses through to the map below), reports every change, and
// reports once how the edit ended. It never touches the map's record: the owner decides what
// to do with the text.
//
// The owner sets the placeholder, font, colours and the two callbacks, places the editor with
// `place`, gives it the focus, and removes it (deleteLater) once it ended. An end reported
// from within `onEnd` is never followed by another.
class MindMapNodeEditor final : public QTextEdit
{
    Q_OBJECT

public:
    struct End
    {
        enum class Kind {
            // Return, Tab or Shift+Tab: the text is taken.
            returned,
            // The focus went elsewhere: the text is taken and the focus stays where it went.
            focusLost,
            // Escape: the text is dropped.
            cancelled,
        };
        Kind kind;
        // Trimmed; empty for `cancelled`.
        QString text;

        bool operator==(const End &) const = default;
    };

    static constexpr qsizetype maximumLength = 240;

    // `sync` (may be null) hears of each change while it runs, so a push waits for the typing
    // to pause.
    MindMapNodeEditor(QWidget *parent, CloudSyncLink *sync, const Clock &clock);

    void setOnEnd(std::function<void(const End &)> onEnd) { m_onEnd = std::move(onEnd); }
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    void setPlaceholder(const QString &placeholder);
    QString placeholder() const { return m_placeholder; }
    // The background stays transparent.
    void setColors(const QColor &text, const QColor &placeholder);
    // The system font at the given size in design points, semibold or regular; the same
    // font again changes nothing, so the owner may call this on every viewport step.
    void setFontPoints(double points, bool semibold);

    // Sets the text (line breaks as spaces) without reporting a change or an undo step.
    void setIdeaText(const QString &text);
    QString ideaText() const { return toPlainText(); }
    bool hasEnded() const { return m_hasEnded; }

    // Puts the editor over `ideaRect` (view points) cut to `clip`: the text wraps at the
    // idea's full width and stays in place where the clip cuts it. Wholly outside the clip the
    // editor is drawn nowhere but keeps the keyboard, so typing goes on while the idea is
    // scrolled out of sight. An empty `ideaRect` leaves the editor as it is.
    void place(const QRectF &ideaRect, const QRectF &clip);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void end(End::Kind kind);
    void changed();
    // Whether `text` may replace the selection and then the range given relative to the
    // cursor (as input methods give it): silently not when that range lies outside the text,
    // not (with a beep) when the result passes 240 characters.
    bool allowsInserting(const QString &text, int replacementStart = 0,
                         int replacementLength = 0) const;

    CloudSyncLink *m_sync;
    const Clock &m_clock;
    std::function<void(const End &)> m_onEnd;
    std::function<void()> m_onChange;
    QString m_placeholder;
    QColor m_placeholderColor;
    bool m_hasEnded = false;
    bool m_settingText = false;
};
