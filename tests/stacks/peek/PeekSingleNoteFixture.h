#pragma once

#include "../../windows/AskedOwner.h"
#include "../StacksFixture.h"
#include "TestShell.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/peek/PeekController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>

// Open notes on the real window manager and stacks, the peek made as the stacks make it, Reduce
// Motion off unless the test turns it on, and an owner who answers unlock prompts when told.
class PeekSingleNoteFixture : public StacksFixture
{
protected:
    NoteRecord faint = withOpacity(note(QStringLiteral("faint"), {100, 100, 300, 300}), 0.3);
    NoteRecord plain = note(QStringLiteral("plain"), {500, 100, 300, 300});
    AskedOwner owner;
    bool reduceMotion = false;

    void TearDown() override
    {
        for (const QPointer<StackBubblePanel> &panel : std::as_const(m_bubbles))
            delete panel.data();
        StacksFixture::TearDown();
    }

    static NoteRecord withOpacity(NoteRecord record, double opacity)
    {
        record.opacity = opacity;
        return record;
    }

    // The notes stored, the manager started, the open ones' windows shown.
    void start(const QList<NoteRecord> &records)
    {
        seedNotes(records);
        startPeekManager();
        for (const NoteRecord &record : records)
            ASSERT_TRUE(!record.isOpen || noteWindowExposed(record.id));
        // The rest of the launch runs before the test does anything.
        scheduler.runDue();
    }

    // A manager over the same folder and defaults, as a new run of the program.
    void startPeekManager()
    {
        startStacks([this](TestShell &shell) { shell.deletion.authentication = &owner; });
        peek().reduceMotion = [this] {
            return reduceMotion;
        };
    }

    PeekController &peek() { return controller().peek(); }
    NoteWindow &windowOf(const NoteRecord &record) { return *desktop->window(record.id); }
    double opacityOf(const NoteRecord &record) const { return stored(record.id).opacity; }

    // A single-note bubble standing for the note, as a collapse leaves it.
    void giveBubble(const NoteRecord &record)
    {
        StackController &stacks = controller();
        auto *panel = new StackBubblePanel(
            StackBubbleView::makeNoteBubble(stacks.bubbleViewOwner(), record.id, scheduler));
        panel->setOrigin(Point(40, 40));
        stacks.bubbles.noteBubblePanels.insert(record.id, panel);
        stacks.bubbles.noteBubbleOrigins.insert(record.id, Point(40, 40));
        m_bubbles.append(panel);
    }

private:
    QList<QPointer<StackBubblePanel>> m_bubbles;
};
