#pragma once

// The title field as assistive tools see it: editable text whose press starts a title edit and
// which, in a note window, collapses the note to its title bar or expands it again.
namespace MirvoTitleFieldAccessible {

void install();

} // namespace MirvoTitleFieldAccessible
