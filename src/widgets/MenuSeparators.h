#pragma once

class QMenu;

// A separator at the end of the menu, unless it has no items yet or already ends with one, so
// blocks appended one after another never start a menu or double a line.
void appendSeparatorIfNeeded(QMenu &menu);
