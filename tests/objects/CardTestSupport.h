#pragma once

#include "MenuTestSupport.h"
#include "PlainCardFixture.h"
#include "RecordingSoundPlayer.h"
#include "editor/textview/reach/TextViewPointerButtons.h"
#include "objects/cards/CardChromeView.h"
#include "objects/cards/SoundPlayer.h"
#include "platform/input/HapticFeedback.h"
#include "platform/input/PointerButtons.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

// The viewport point over a point of a card in card units.
inline QPoint viewportPointOf(const CardChromeView &card, QPointF cardPoint)
{
    return card.mapToParent(card.cardTransform().map(cardPoint)).toPoint();
}

// The haptics the cards ask for, in order.
class RecordingHaptics final : public HapticFeedback
{
public:
    void perform(Pattern pattern) override { patterns.append(pattern); }
    QList<Pattern> patterns;
};

// The primary button as a test holds it.
class HeldButton final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return pressed; }
    bool pressed = true;
};

// A card fixture that lends a recording sound player and haptics, and runs the settings menus
// with a runner that records where they opened and picks an item by its path of titles.
template<class Hosting> struct CardFixture : PlainCardFixture<Hosting>
{
    CardFixture()
    {
        SoundPlayer::setShared(&sounds);
        HapticFeedback::setShared(&haptics);
        lendPointerButtons(*this->view, &button);
        CardChromeView::setMenuRunner([this](QMenu &menu, const QPoint &at) {
            menuTitles.append(titlesOf(menu));
            menuPositions.append(at);
            if (QAction *chosen = actionAt(menu, choose))
                chosen->trigger();
        });
    }
    ~CardFixture()
    {
        CardChromeView::setMenuRunner({});
        SoundPlayer::setShared(nullptr);
        HapticFeedback::setShared(nullptr);
    }

    static QStringList titlesOf(const QMenu &menu) { return menuItemTitles(menu); }
    static QAction *actionAt(const QMenu &menu, const QStringList &path)
    {
        return menuActionAt(menu, path);
    }

    void press(const QPoint &at) { QTest::mousePress(this->viewport(), Qt::LeftButton, {}, at); }
    void moveTo(const QPoint &at) { QTest::mouseMove(this->viewport(), at); }
    void release(const QPoint &at)
    {
        QTest::mouseRelease(this->viewport(), Qt::LeftButton, {}, at);
    }
    void click(const QPoint &at)
    {
        press(at);
        release(at);
    }

    RecordingSoundPlayer sounds;
    RecordingHaptics haptics;
    HeldButton button;
    // The path of the item the next menus pick; empty picks nothing.
    QStringList choose;
    QList<QStringList> menuTitles;
    QList<QPoint> menuPositions;
};

// Answers the next modal dialog once it is up: `answer` fills it in and ends it.
template<class Dialog> void whenDialogShows(std::function<void(Dialog &)> answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start(0);
}
