#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

class QMimeData;

// What the system clipboard offers for Paste, read once per change: asking X11 while a menu
// opens can block, so the answer is cached when the clipboard announces new data.
class ClipboardPasteOffer final : public QObject
{
    Q_OBJECT

public:
    static ClipboardPasteOffer &instance();

    // One of our floating-object formats, or a file URL.
    bool hasPastableObjects() const { return m_hasPastableObjects; }
    bool hasText() const { return m_hasText; }

    static bool holdsPastableObjects(const QStringList &formats, const QList<QUrl> &urls);

private:
    ClipboardPasteOffer();
    void refresh();

    bool m_hasPastableObjects = false;
    bool m_hasText = false;
};
