#pragma once

#include "model/keywords/KeywordIndex.h"
#include "store/keywords/KeywordIndexBuildRunner.h"

#include <QtCore/QPointer>

// Builds the keyword index at once, on the caller's thread, and counts the builds.
class InlineKeywordBuildRunner final : public KeywordIndexBuildRunner
{
public:
    void run(Build build, std::stop_token stop, QObject *receiver, Finished finished) override
    {
        ++runs;
        const QPointer<QObject> alive(receiver);
        KeywordIndex result = build(stop);
        if (alive)
            finished(std::move(result));
    }

    int runs = 0;
};
