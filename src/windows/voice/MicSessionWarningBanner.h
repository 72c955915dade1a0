#pragma once

#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

class NoteWindowManager;
class QLabel;
class QPushButton;

// Along the bottom of a note's view, shortly before the note's recording or dictation reaches
// its time cap: a countdown of what is left and "Extend +1 hr" (MicSessionWarning says when and
// what). Its clock advances once a second while a session of the note runs; it hides when the
// session ends or is extended past the warning. A child of the note's root view.
class MicSessionWarningBanner final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int inset = 14;

    MicSessionWarningBanner(NoteWindowManager &manager, const QUuid &noteID, QWidget &rootView);

    QString text() const;
    QPushButton *extendButton() const { return m_extend; }
    // Reads the sessions again at the clock's time.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    void extend();
    void place();

    QPointer<NoteWindowManager> m_manager;
    QUuid m_noteID;
    QLabel *m_icon;
    QLabel *m_text;
    QPushButton *m_extend;
    Date m_now{0};
    bool m_dictation = false;
    ScheduledWork m_tick;
};
