#pragma once

class QWidget;

// A stack chrome panel hangs off a member window (its transient parent) so it moves and orders
// with it; these take it off again.
namespace ChromePanelParenting {

// Off any parent window other than `keep` (none: off every parent).
void detachUnlessParentIs(QWidget &panel, const QWidget *keep = nullptr);
// Off its parent window and off screen.
void stow(QWidget &panel);

} // namespace ChromePanelParenting
