#pragma once

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>

class CardNode;
class QLineEdit;
class QObject;
class QWidget;

// The one text field a card body shows while a mini's text is edited in place: a frameless,
// transparent line edit, child of the body's view, laid over the node that stands for it. It is
// opened for an identity and kept while rebuilt nodes open it again for the same one, so the
// text, cursor and undo survive every rebuild; a build that leaves it without its node closes
// it. Its callbacks may rebuild the body or close the field.
class CardInlineEditor
{
public:
    struct Look
    {
        QFont font;
        QColor color;
        QString accessibleName;
    };

    struct Callbacks
    {
        // The text as it may stand: every change goes through it first.
        std::function<QString(const QString &text)> fitted;
        // The user changed the text (typing, pasting, undoing).
        std::function<void(const QString &text)> edited;
        std::function<void()> submitted; // Return
        std::function<void()> cancelled; // Escape
        std::function<void()> focusLost;
    };

    // Runs work on a later turn of the body's event loop.
    using Post = std::function<void(std::function<void()> work)>;

    // `pointerMoved` hears the pointer over the field, in the view's coordinates, so the body's
    // hover goes on while the field has the pointer. `post` takes what must not run inside a
    // build, layout or paint: the keyboard going to the field, the commit of a field that lost
    // its node.
    CardInlineEditor(QWidget &view, std::function<void(QPointF point)> pointerMoved, Post post);
    ~CardInlineEditor();
    CardInlineEditor(const CardInlineEditor &) = delete;
    CardInlineEditor &operator=(const CardInlineEditor &) = delete;

    // `anchor` stands for the field of `identity`: the field open for it stays as it is and
    // takes the new callbacks; any other closes, its edit ending as if its focus went (on a later
    // turn), and a new one opens with `text`, taking the keyboard once on screen when `focused`.
    void open(const CardNode &anchor, const QString &identity, const QString &text,
              const Look &look, Callbacks callbacks, bool focused);
    // The anchor is going; a later one of the same identity keeps the field.
    void detach(const CardNode &anchor);
    // A build ended: a field no node stands for any more closes, its edit ending on a later turn
    // as if its focus went.
    void buildEnded();
    // The nodes were laid out: the field goes over its anchor.
    void place();
    // Another edit is starting: the open field's edit ends as if its focus went (its focusLost
    // runs); the field itself stays until the build that no longer stands for it.
    void focusLeaves();
    // The field goes without a report. False when none was open.
    bool close();

    QLineEdit *field() const;

private:
    class Watcher;

    QLineEdit *makeField(const QString &text, const Look &look);
    // Closes the field and posts its focusLost, so an edit still open is not lost with it.
    void closeEnding();
    // The callback as it is now: running it may replace or drop the callbacks.
    template<class Callback, class... Args> static void run(Callback callback, Args &&...args)
    {
        if (callback)
            callback(std::forward<Args>(args)...);
    }

    QWidget &m_view;
    std::function<void(QPointF)> m_pointerMoved;
    Post m_post;
    QPointer<QLineEdit> m_field;
    QString m_identity;
    const CardNode *m_anchor = nullptr;
    Callbacks m_callbacks;
    bool m_focusWhenShown = false;
    Watcher *m_watcher = nullptr;
};
