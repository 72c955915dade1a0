#pragma once

#include <QtCore/QUuid>
#include <optional>

class MirvoTextView;

// Where dictation can write: the note windows' text views, as the window manager knows them.
class DictationTargets
{
public:
    virtual ~DictationTargets() = default;
    // The text view of the note's open window, none without one or with its editor unloaded.
    virtual MirvoTextView *noteTextView(const QUuid &noteID) = 0;
    // The key window's text view: the one with the keyboard, else its first.
    virtual MirvoTextView *keyTextView() = 0;
    virtual std::optional<QUuid> noteOfTextView(const MirvoTextView &view) = 0;
    // The view's window to the front and active, the view with the keyboard.
    virtual void focus(MirvoTextView &view) = 0;
};
