#pragma once

#include "FullPictureViewFixture.h"
#include "TestSupport.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

// The view as the overview's shown, active panel, with keys sent to its key handler as the key
// monitor hands them on. Scan codes are the X server's, for the keys the desktop names by place.
class FullPictureKeyFixture : public FullPictureViewFixture
{
protected:
    static constexpr quint32 enterScanCode = 104;

    // Appeared, shown and the active window; the callbacks record (`recordViewReports`).
    FullPictureView &inFront(int initialIndex = 0)
    {
        if (!callbacks.onSelect)
            recordViewReports();
        FullPictureView &made = appeared(initialIndex);
        state->hostPanel = &made;
        made.show();
        made.activateWindow();
        EXPECT_TRUE(processEventsUntil([&made] { return made.isActiveWindow(); }));
        return made;
    }

    static QKeyEvent key(Qt::Key code, const QString &text = {},
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scanCode = 0,
                         QEvent::Type type = QEvent::KeyPress)
    {
        return QKeyEvent(type, code, modifiers, scanCode, 0, 0, text);
    }
    // Whether the view took the key.
    bool press(const QKeyEvent &event) { return view->handleOverviewKeyDown(event, view.get()); }
    bool press(Qt::Key code, const QString &text = {},
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return press(key(code, text, modifiers));
    }
    // A quick jot open on the centred note with this draft, as if typed into the box.
    void jot(const QString &text)
    {
        ASSERT_TRUE(press(Qt::Key_X, QStringLiteral("x")));
        state->takeFanQuickJotPendingKeyEvents();
        state->fanQuickJotDraft().setText(text);
        // The box reads the draft too, to underline a reminder in it: only what the view asks
        // from here on is counted.
        scheduler.runDue();
        reminders.texts.clear();
    }
    QStringList pendingTexts() const
    {
        QStringList texts;
        for (const auto &event : state->fanQuickJotPendingKeyEvents())
            texts.append(event->text());
        return texts;
    }
    Date now() const { return scheduler.clock().now(); }
};

// Closes every pop-up menu as soon as it opens, for keys that open one and wait for it.
class MenuCloser
{
public:
    MenuCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                ++opened;
                menu->close();
            }
        });
        m_timer.start();
    }
    int opened = 0;

private:
    QTimer m_timer;
};
