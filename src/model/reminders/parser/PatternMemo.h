#pragma once

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <functional>

// Built alternations of one lexicon by key, shared by every copy of the lexicon. The lock is held
// only to look up or store, never during a build, so a build may ask for other keys; two threads
// missing the same key both build it and the later store wins with an equal value.
class PatternMemo
{
public:
    QString value(const QString &key, const std::function<QString()> &build);
    int size() const;

private:
    mutable QMutex m_lock;
    QHash<QString, QString> m_values;
};
