#pragma once

class QKeyEvent;
class QWidget;

// Keys the library's panes share.
namespace LibraryKeys {

// Ctrl+A with no other of Alt, Shift and Meta, on any keyboard layout.
bool isSelectAll(const QKeyEvent &event);
// A text field that keeps Ctrl+A and typing for itself.
bool isTextEditor(const QWidget *widget);

} // namespace LibraryKeys
