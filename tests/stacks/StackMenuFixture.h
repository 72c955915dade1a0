#pragma once

#include "LibraryActionsFixture.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <memory>

// A launched program with one live stack of open notes, and its stack menu as the controller
// builds it, read without popping it up.
class StackMenuFixture : public LibraryActionsFixture
{
protected:
    QList<QUuid> members;
    NoteStack *stack = nullptr;

    // A stack of `count` open notes 30 pt apart, front first, and `closed` more notes in the
    // store; the launch has restored the stacks and opened the windows.
    void launchStack(int count, int closed = 0)
    {
        QList<NoteRecord> records;
        QList<std::pair<QUuid, Rect>> frames;
        for (int i = 0; i < count; ++i) {
            records.append(
                note(QStringLiteral("Member %1").arg(i + 1), Rect(400, 300 - 30 * i, 330, 480)));
            frames.append({records.last().id, records.last().frame});
        }
        for (int i = 0; i < closed; ++i)
            records.append(
                note(QStringLiteral("Closed %1").arg(i + 1), Rect(40, 60, 330, 480), false));
        seedNotes(records);
        startStacks();
        const auto launched = [&] {
            return allOpen(frames) && controller().persistence.hasFinishedInitialRestore;
        };
        for (int turn = 0; turn < 50 && !launched(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_TRUE(allOpen(frames));
        ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);
        stack = stackAt(frames);
        for (const auto &[id, frame] : frames)
            members.append(id);
    }

    std::unique_ptr<QMenu> menu() { return controller().stackMenus().makeStackMenu(*stack); }

    // The titles in order, "-" for a separator.
    static QStringList titles(const QMenu &menu)
    {
        QStringList found;
        for (const QAction *item : menu.actions())
            found << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return found;
    }

    // The item of that title in the menu or its submenus; null when there is none.
    static QAction *item(const QMenu &menu, const QString &title)
    {
        for (QAction *candidate : menu.actions()) {
            if (candidate->text() == title)
                return candidate;
            if (candidate->menu()) {
                if (QAction *inner = item(*candidate->menu(), title))
                    return inner;
            }
        }
        return nullptr;
    }

    // Chooses the item of a menu built now, as a click on it does.
    void choose(const QString &title)
    {
        const std::unique_ptr<QMenu> built = menu();
        QAction *chosen = item(*built, title);
        ASSERT_NE(chosen, nullptr) << title.toStdString();
        chosen->trigger();
    }

private:
    bool allOpen(const QList<std::pair<QUuid, Rect>> &frames) const
    {
        return std::ranges::all_of(frames,
                                   [this](const auto &member) { return hasWindow(member.first); });
    }
};
