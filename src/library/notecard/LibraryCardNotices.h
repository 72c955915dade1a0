#pragma once

#include <QtCore/QObject>

// What library cards tell every library window of the process: a card ran a control of an
// object in its preview (a clicker step, checklist text, a link), so the note behind it may
// have changed and the cards' previews are to be read again. Main thread only.
class LibraryCardNotices final : public QObject
{
    Q_OBJECT

public:
    static LibraryCardNotices &shared();

    // Posted once after every object control a card ran, whatever the control did.
    void postObjectControlDidRun();

Q_SIGNALS:
    void libraryCardObjectControlDidRun();

private:
    LibraryCardNotices() = default;
};
