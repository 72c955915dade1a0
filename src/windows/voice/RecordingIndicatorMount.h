#pragma once

#include "widgets/chips/RecordingIndicatorPill.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class NoteWindowManager;
class QVariantAnimation;
class QWidget;
class StackPeekActionsPanel;

// The recording pill of one note: while the note is recorded or dictated into (dictating wins
// when both), a small panel attached to the note window shows RecordingIndicatorPill centred
// above it, following the window's moves and resizes. It fades in over 0.2 s and out over
// 0.16 s (at once under reduced motion); a show during the fade-out keeps the panel. A change
// of mode while shown is announced. A child of the note's root view.
class RecordingIndicatorMount final : public QObject
{
    Q_OBJECT
public:
    using Mode = RecordingIndicatorPill::Mode;

    RecordingIndicatorMount(NoteWindowManager &manager, const QUuid &noteID, QWidget &rootView);
    ~RecordingIndicatorMount() override;

    // Reads the manager's recording and dictation again.
    void update();
    bool isShowing() const { return m_isVisible; }
    StackPeekActionsPanel *panel() const;
    RecordingIndicatorPill *pill() const { return m_pill; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyState(Mode mode, bool active);
    void showPanel();
    void hidePanel();
    void positionPanel();
    void fadeTo(double alpha, int milliseconds, bool hideAfter);
    void stopFromIndicator();
    QWidget *noteWindow() const;

    QPointer<NoteWindowManager> m_manager;
    QUuid m_noteID;
    QPointer<QWidget> m_rootView;
    QPointer<QWidget> m_watchedWindow;
    std::unique_ptr<StackPeekActionsPanel> m_panel;
    RecordingIndicatorPill *m_pill = nullptr;
    QVariantAnimation *m_fade = nullptr;
    Mode m_mode = Mode::recording;
    bool m_isVisible = false;
    std::optional<Mode> m_announcedMode;
};
