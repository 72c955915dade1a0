#pragma once

class FullPictureView;
class QString;

// The Full Picture view as assistive tools see it: a pane holding the cards and the bar, with
// the action "Dismiss Fan", which closes the overview as a click on its background does.
namespace FullPictureViewAccessible {

// Registers the interface's factory; once per program, later calls do nothing.
void install();
// The action's name.
QString dismissActionName();

} // namespace FullPictureViewAccessible
