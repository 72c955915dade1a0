#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <optional>

class NoteWindow;
class ScheduledTween;
class Scheduler;
class QWidget;

// One eased fade of several note windows at once, each from the alpha it has when the fade
// starts to an alpha of its own. A new start replaces the fade under way, leaving its windows
// where they stand; a window closed meanwhile simply drops out. Main thread.
class NoteWindowAlphaFade final : public QObject
{
    Q_OBJECT

public:
    struct Target
    {
        NoteWindow *window = nullptr;
        double alpha = 1;
    };

    NoteWindowAlphaFade(Scheduler &scheduler, QObject *parent);

    void start(const QList<Target> &targets, double seconds);
    // The window leaves the fade under way, which no longer moves it.
    void release(const NoteWindow &window);
    // Where the fade under way takes the window; none when it takes no part in one.
    std::optional<double> target(const NoteWindow &window) const;

private:
    struct Leg
    {
        NoteWindow *window = nullptr;
        // The window as a widget, watched: a window closed meanwhile drops out.
        QPointer<QWidget> watched;
        double from = 0;
        double to = 0;
    };

    void applyProgress(double progress);

    ScheduledTween *m_tween;
    QList<Leg> m_legs;
};
