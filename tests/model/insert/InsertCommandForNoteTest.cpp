/*
 * Checks how the insert commands are renamed for a given note. The helper adapts the whole
 * catalogue to the two settings and picks one command by id; the test compares its title and icon
 * with a table.
 */
#include "model/insert/InsertCommand.h"

#include <gtest/gtest.h>

namespace {

InsertCommand shown(const char *id, bool inStack, bool springEnabled)
{
    for (const InsertCommand &command :
         InsertCommand::forNote(InsertCommand::catalogue(), inStack, springEnabled)) {
        if (command.id == QLatin1StringView(id))
            return command;
    }
    // An unknown id gives an empty command, whose title then fails the comparison.
    return {};
}

} // namespace

TEST(InsertCommandForNote, stackAndSpringRenameFloatAndCollapse)
{
    struct Case
    {
        const char *id;
        bool inStack;
        bool spring;
        const char *title;
        const char *icon;
    };
    // Being in a stack changes the noun in the title. Without the spring, collapsing turns into
    // peeking, with another icon.
    const Case cases[] = {
        {"float", false, true, "Float on Top", "pin"},
        {"float", true, true, "Float Stack on Top", "pin"},
        {"collapse", false, true, "Collapse Note", "chevron.up"},
        {"collapse", true, true, "Collapse Stack", "chevron.up"},
        {"collapse", false, false, "Peek Note", "eye"},
        {"collapse", true, false, "Peek Stack", "eye"},
    };
    for (const Case &c : cases) {
        const InsertCommand command = shown(c.id, c.inStack, c.spring);
        EXPECT_EQ(command.title, QLatin1StringView(c.title)) << c.id << c.inStack << c.spring;
        EXPECT_EQ(command.icon, QLatin1StringView(c.icon)) << c.id << c.inStack << c.spring;
    }
    // The action stays: the window manager picks collapsing or peeking by the same setting.
    EXPECT_EQ(shown("collapse", true, false).action, shown("collapse", false, true).action);
}
