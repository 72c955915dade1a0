/*
 * Puts contact cards on a note shown in a 600 by 400 area and replaces the hooks that would ask,
 * beep or look up a reminder. The base builds the view first, the members then find the hosting
 * and register the cards, and the constructor body sets the hooks last. A test calls answerPrompt
 * before it opens a prompt, because the prompt's event loop holds up the caller and the timer
 * fires inside it.
 */
#pragma once

#include "HostStandIns.h"
#include "ReferenceCardFixture.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "objects/references/contacts/ContactCardHosting.h"

#include <QtCore/QSet>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

// A note with contact cards whose footnotes, reminders, deletion answers and beeps the test
// holds.

inline FloatingContactCard contactAt(double x, double y,
                                     FloatingContactCardKind kind = FloatingContactCardKind::email)
{
    FloatingContactCard card;
    card.id = QUuid::createUuid();
    card.kind = kind;
    card.name = QStringLiteral("Jane");
    card.value = kind == FloatingContactCardKind::email ? QStringLiteral("jane@example.com")
                                                        : QStringLiteral("555-123-4567");
    card.x = x;
    card.y = y;
    card.widthPoints = 200;
    card.heightPoints = 64;
    return card;
}

// Answers the prompt of type Dialog once it runs its event loop; a prompt nobody answers is
// cancelled after a while, so a test never hangs.
template<class Dialog> void answerPrompt(std::function<void(Dialog &)> answer)
{
    auto *poll = new QTimer;
    auto *waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // At 10 ms a tick, the 200th tick without a matching dialog gives up, after about 2
        // seconds.
        if (!dialog && ++*waited < 200)
            return;
        // The timer stops before the counter goes, and both happen before the answer runs: an
        // answer that starts an event loop of its own must not bring another tick that reads the
        // freed counter.
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (dialog)
            answer(*dialog);
        else if (QWidget *stray = QApplication::activeModalWidget())
            static_cast<QDialog *>(stray)->reject();
    });
    poll->start(10);
}

struct ContactFixture : NoteTextViewFixture
{
    ContactFixture()
    {
        area.resize(600, 400);
        standInFootnotes(host(), &footnotes);
        hosting.beep = [this] {
            ++beeps;
        };
        hosting.hasAnchoredReminder = [this](const QUuid &id) {
            return reminded.contains(id);
        };
        answerDeletionQuestions(floatingSelection(*view), confirmDeletion, asked);
    }

    QUuid add(const FloatingContactCard &card)
    {
        // Reloading replaces the list, so the earlier cards are passed in again with the new one
        // last.
        QList<FloatingContactCard> list = cards.records();
        list.append(card);
        cards.reload(list);
        return card.id;
    }
    const FloatingContactCard &stored(const QUuid &id) const { return *cards.record(id); }

    RecordingFootnotes footnotes;
    ContactCardHosting &hosting = *ContactCardHosting::of(host());
    TestKindSlot<FloatingContactCard, FloatingContactCardView> cards{host()};
    QSet<QUuid> reminded;
    int beeps = 0;
    qsizetype asked = 0;
    bool confirmDeletion = true;
};
