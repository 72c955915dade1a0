#pragma once

#include "editor/host/NoteWindowHost.h"
#include "windows/services/NoteFlightWindow.h"

class NoteWindow;

// The note window as the views inside reach it: children of the window, made with it and gone
// just before it, so whoever needs one interface reaches only that one.
class NoteWindowHostAdapter final : public NoteWindowHost
{
public:
    explicit NoteWindowHostAdapter(NoteWindow &window);

    std::optional<QUuid> hostedNoteID() const override;
    NoteWindowServices *services() const override;
    bool isOnActiveSpace() const override;
    bool isNoteCollapsed() const override;
    bool toggleCollapsed(bool fromClick) override;
    bool isLiveResizePaused() const override;
    void setTitleBandHeight(std::optional<double> height) override;
    void makeKeyAndOrderFront() override;
    bool makeFirstResponder(QWidget *responder) override;
    void announceContextMenu() override;
    void handleRightClick(const QPoint &globalPosition) override;
    void followGestures(QObject *context,
                        std::function<void(Gesture, bool underWay)> changed) override;

private:
    NoteWindow &m_window;
};

// The note window as the stacks' flights fly it.
class NoteWindowFlightAdapter final : public NoteFlightWindow
{
public:
    explicit NoteWindowFlightAdapter(NoteWindow &window);

    std::optional<QUuid> flightNoteID() const override;
    Rect frame() const override;
    void setFlightFrame(const Rect &frame) override;
    int flightDepth() const override;
    void beginProgrammaticFrameFlight() override;
    void endProgrammaticFrameFlight() override;
    void setContentFrozen(bool frozen) override;
    bool isContentFrozen() const override;
    void muteTextScrollers(double seconds) override;
    void resetEditorAfterFlight() override;
    QWidget *contentView() override;

private:
    NoteWindow &m_window;
};
