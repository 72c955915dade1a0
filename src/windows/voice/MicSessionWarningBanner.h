#pragma once

#include "model/values/Date.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

class NoteWindowManager;
class QGraphicsOpacityEffect;
class QGridLayout;
class QLabel;
class QPushButton;

// Along the bottom of a note's view, shortly before the note's recording or dictation reaches
// its time cap: a countdown of what is left and "Extend +1 hr" (MicSessionWarning says when and
// what). Its clock advances once a second while a session of the note runs; it hides when the
// session ends or is extended past the warning. A child of the note's root view, made when a
// session of the note first runs: a note that never records holds none of its widgets.
class MicSessionWarningBanner final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int inset = 14;
    static constexpr double motionSeconds = 0.25;
    // The least room between the text and the button.
    static constexpr int minimumGap = 28;

    static void mountOnFirstSession(NoteWindowManager &manager, const QUuid &noteID,
                                    QWidget &rootView);
    MicSessionWarningBanner(NoteWindowManager &manager, const QUuid &noteID, QWidget &rootView);

    QString text() const;
    QPushButton *extendButton() const { return m_extend; }
    // How far it has come in: 0 out (at the bottom edge, clear), 1 fully in place.
    double presence() const { return m_presence; }
    bool isMoving() const { return m_motion.isRunning(); }
    // Reads the sessions again at the clock's time.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    void extend();
    void arrange(int width);
    void place();
    void present(bool in);
    void applyPresence(double presence);

    QPointer<NoteWindowManager> m_manager;
    QUuid m_noteID;
    QLabel *m_icon;
    QLabel *m_text;
    QPushButton *m_extend;
    Date m_now{0};
    bool m_dictation = false;
    bool m_presented = false;
    double m_presence = 0;
    QGraphicsOpacityEffect *m_fade;
    QGridLayout *m_grid;
    bool m_stacked = false;
    FrameTicker m_motion{this};
    ScheduledWork m_tick;
};
