#pragma once

class QColor;

// The two inks of the colour choosers' text and marks, shared by the note popover and the
// preferences: strong for names, muted for check marks and secondary text.
namespace ChooserInks {

QColor strong(bool dark);
QColor muted(bool dark);

} // namespace ChooserInks
