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
    // Something else the paste takes: an image, or one of our objects that are not listed
    // above (cards copied with their plain text form).
    bool hasOtherPastableContent() const { return m_hasOtherPastableContent; }

    static bool holdsPastableObjects(const QStringList &formats, const QList<QUrl> &urls);
    static bool holdsLocalFiles(const QList<QUrl> &urls);

private:
    ClipboardPasteOffer();
    void refresh();

    bool m_hasPastableObjects = false;
    bool m_hasText = false;
    bool m_hasOtherPastableContent = false;
};
