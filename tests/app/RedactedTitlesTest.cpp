/*
 * Checks that the blacked-out first line of a note reaches neither its window's title and
 * accessible name nor the rows of the tray menu. A second, plain note is seeded beside it to show
 * that the menu has content. Both notes are stored before the desktop starts, and the same checks
 * run after opening and again after the plain note changes.
 */
#include "../windows/WindowsFixture.h"
#include "app/menus/MenuBarMenuController.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "model/richtext/StoredRichText.h"

#include <QtWidgets/QMenu>

namespace {

// Walks depth first, so a title inside a submenu is searched too.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        texts << action->text();
        if (action->menu())
            texts << actionTexts(action->menu());
    }
    return texts;
}

class RedactedTitlesTest : public WindowsFixture
{};

// The title of a note shown outside it comes from the body with its blacked-out passages masked.
TEST_F(RedactedTitlesTest, ABlackedOutFirstLineStaysOutOfWindowTitlesAndTheTrayMenu)
{
    const QString secret = QStringLiteral("Secret plan");
    NoteRecord redacted = note(secret + u"\nGroceries", {100, 200, 300, 400});
    AttributedText text(redacted.text, {});
    // Covers offsets 0 to 11, the length of the secret; the line break and Groceries stay
    // readable.
    text.setAttribute(TextAttribute::Blackout, qint64(1), 0, secret.size());
    redacted.richTextDataV2 = StoredRichText::richTextDataV2(text);
    const NoteRecord other = note(QStringLiteral("Other"), {500, 200, 300, 400});
    seedNotes({redacted, other});
    startDesktop();
    MenuBarMenuController tray(scheduler);
    WindowManagerMenuSource source(desktop->manager(), [] {});
    tray.setSource(&source);

    const auto expectNoSecret = [&](const char *when) {
        const QWidget *window = desktop->windowWidget(redacted.id);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->windowTitle().contains(u"Secret")) << when;
        EXPECT_FALSE(window->accessibleName().contains(u"Secret")) << when;
        // popup() returns at once, where exec() would block the test.
        tray.menu()->popup(QPoint(100, 100));
        tray.menu()->hide();
        const QStringList rows = actionTexts(tray.menu());
        EXPECT_TRUE(rows.join(u'|').contains(u"Other")) << when << " (the menu was built)";
        EXPECT_FALSE(rows.join(u'|').contains(u"Secret")) << when;
    };
    expectNoSecret("on opening");
    // Any change to any note retitles every window.
    store->updateNote(other.id, true, [](NoteRecord &record) { record.text = "Other, edited"; });
    expectNoSecret("after a change");
}

} // namespace
