#pragma once

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <memory>
#include <optional>

namespace SmartCalc {

// The tables a locale needs, built once and shared: each thread keeps its last answer, since
// most calls in a row ask for the same locale, and behind it one cache of at most `limit`
// entries by `keyOf` (full, it drops one entry). `build` makes an entry outside the lock.
// One cache per type `T`.
template<class T, qsizetype limit, QString (*keyOf)(const QLocale &),
         std::shared_ptr<const T> (*build)(const QLocale &, const QString &key)>
std::shared_ptr<const T> sharedForLocale(const QLocale &locale)
{
    thread_local std::optional<QLocale> lastLocale;
    thread_local std::shared_ptr<const T> lastAnswer;
    if (lastLocale && *lastLocale == locale)
        return lastAnswer;
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const T>> cache;
    const QString key = keyOf(locale);
    std::shared_ptr<const T> answer;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = cache.constFind(key); found != cache.constEnd())
            answer = found.value();
    }
    if (!answer) {
        answer = build(locale, key);
        const QMutexLocker lock(&mutex);
        if (cache.size() >= limit)
            cache.erase(cache.begin());
        cache.insert(key, answer);
    }
    lastAnswer = answer;
    lastLocale = locale;
    return answer;
}

} // namespace SmartCalc
