#pragma once

#include "windows/services/StackServices.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

// A peek that writes down what the window manager asked of it: "peek", "peek forced",
// "peek keeping drag", "reveal", each followed by the note's id when there is one.
class RecordingPeek final : public PeekServices
{
public:
    explicit RecordingPeek(QStringList &calls) : m_calls(calls) {}

    void peekNote(const std::optional<QUuid> &noteID, bool force) override
    {
        record(force ? QStringLiteral("peek forced") : QStringLiteral("peek"), noteID);
    }
    void peekNoteKeepingDrag(const std::optional<QUuid> &noteID) override
    {
        record(QStringLiteral("peek keeping drag"), noteID);
    }
    void revealNote(const QUuid &noteID) override { record(QStringLiteral("reveal"), noteID); }
    void reshowNoteBubbles() override { m_calls << QStringLiteral("reshow bubbles"); }
    void revealHiddenStack(const QUuid &stackID) override
    {
        record(QStringLiteral("reveal stack"), stackID);
    }
    void endSingleOpacityBoost() override {}
    void removeNoteFromWholeStackPeeks(const QUuid &) override {}
    std::optional<QUuid> resolveStackDragPeekTarget() override { return std::nullopt; }
    void restoreStackDragPeekTarget() override {}
    void forgetStackDragPeekTargetUnlessMember(const QUuid &) override {}
    void writeBackBoostedOpacities() override {}
    void restoreBoostedOpacities() override {}
    void clearPeekState(const QUuid &) override {}
    void noteDidShow(const QUuid &) override {}
    void forgetStackDragPeekTarget() override {}

private:
    void record(const QString &call, const std::optional<QUuid> &id)
    {
        m_calls << (id ? call + u' ' + id->toString(QUuid::WithoutBraces) : call);
    }

    QStringList &m_calls;
};

// Stacks that hand the window manager's peek shortcut a RecordingPeek, and stack visible notes
// by calling `stacked` while `canStack` allows it. The shortcut is looked up when the peek is
// asked for, once the desktop is up.
class PeekCommandRecorder final : public StackServices
{
public:
    PeekCommandRecorder(std::function<PeekShortcut &()> peekShortcut, QStringList &calls,
                        std::function<void()> stacked = {}, std::function<bool()> canStack = {})
        : m_peekShortcut(std::move(peekShortcut)), m_calls(calls), m_stacked(std::move(stacked)),
          m_canStack(std::move(canStack))
    {}
    void ensurePeek() override
    {
        m_peekShortcut().adoptPeek(std::make_unique<RecordingPeek>(m_calls));
    }
    bool canStackVisibleNotes() const override { return m_canStack && m_canStack(); }
    void stackVisibleNotes() override
    {
        if (m_stacked)
            m_stacked();
    }

private:
    std::function<PeekShortcut &()> m_peekShortcut;
    QStringList &m_calls;
    std::function<void()> m_stacked;
    std::function<bool()> m_canStack;
};
