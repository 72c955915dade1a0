#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class FloatingObjectView;
class QWidget;

// Gives videos their still pictures for an export one after the other, each after the
// previous one is ready, without waiting in a nested loop. A video that goes meanwhile counts
// as done. `done` runs once, after the last; the chain then deletes itself.
class ExportPosterChain final : public QObject
{
    Q_OBJECT

public:
    static void start(const QList<FloatingObjectView *> &videos, std::function<void()> done);

private:
    ExportPosterChain(const QList<FloatingObjectView *> &videos, std::function<void()> done);
    void next();

    QList<QPointer<QWidget>> m_videos;
    std::function<void()> m_done;
    QMetaObject::Connection m_watch;
    int m_step = 0;
};
