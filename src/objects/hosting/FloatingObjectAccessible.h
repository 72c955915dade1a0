#pragma once

class FloatingObjectView;
class QString;

// Floating-object views speak through their own accessible interface: name, help, value and
// the actions the view offers. Installing the factory more than once does nothing.
void installFloatingObjectAccessibleFactory();
// The value assistive technology hears: the view's own, then what the object's reminders say.
QString floatingObjectSpokenValue(const FloatingObjectView &view);
// Tells assistive technology that the view has the focus, with its label; logged as well,
// since not every desktop reads focus changes of custom widgets aloud.
void announceFloatingObject(FloatingObjectView &view);
// Tells assistive technology that the view's value changed (a count, an amount), logged as
// well, with the label as a hash.
void announceFloatingObjectValue(FloatingObjectView &view);
