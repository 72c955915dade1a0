#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The title field as assistive tools see it: editable text whose press starts a title edit and
// which, in a note window, collapses the note to its title bar or expands it again.
namespace MirvoTitleFieldAccessible {

void install();
// The accessible interface for a title field; none for any other object.
QAccessibleInterface *make(const QString &className, QObject *object);

} // namespace MirvoTitleFieldAccessible
