#pragma once

// Where the cell editor's keys move editing: Tab, Shift-Tab, Return, Shift-Return.
enum class TableMoveDirection { next, previous, down, up };
