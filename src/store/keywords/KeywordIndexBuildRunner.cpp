#include "store/keywords/KeywordIndexBuildRunner.h"

#include "model/keywords/KeywordIndex.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>

namespace {

class ConcurrentBuildRunner final : public KeywordIndexBuildRunner
{
public:
    void run(Build build, std::stop_token stop, QObject *receiver, Finished finished) override
    {
        // The watcher lives on the receiver: with it gone, the result is dropped unseen, and
        // the build ends early once its stop was requested.
        auto *watcher = new QFutureWatcher<KeywordIndex>(receiver);
        QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                         [watcher, finished = std::move(finished)] {
                             watcher->deleteLater();
                             finished(watcher->result());
                         });
        watcher->setFuture(QtConcurrent::run(
            [build = std::move(build), stop = std::move(stop)] { return build(stop); }));
    }
};

} // namespace

KeywordIndexBuildRunner &KeywordIndexBuildRunner::concurrent()
{
    static ConcurrentBuildRunner runner;
    return runner;
}
