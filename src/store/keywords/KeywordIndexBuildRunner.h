#pragma once

#include <functional>
#include <stop_token>

class QObject;
struct KeywordIndex;

// Where KeywordIndexService runs an index build: on the thread pool in the program, inline or
// held back in tests.
class KeywordIndexBuildRunner
{
public:
    using Build = std::function<KeywordIndex(std::stop_token)>;
    using Finished = std::function<void(KeywordIndex)>;

    virtual ~KeywordIndexBuildRunner() = default;

    // Runs `build` with `stop`, then `finished` with its result on `receiver`'s thread; once
    // `receiver` is gone, `finished` never runs.
    virtual void run(Build build, std::stop_token stop, QObject *receiver, Finished finished) = 0;

    // The program's runner: QtConcurrent on the global thread pool.
    static KeywordIndexBuildRunner &concurrent();
};
