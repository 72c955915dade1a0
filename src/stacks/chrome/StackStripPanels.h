#pragma once

#include <memory>

class NoteStack;
class QUuid;
class QWidget;
class StackController;
class StackHandleStripPanel;
class StackMemberStripPanel;

// The strips of a compressed stack, made for one stack of the controller: what they ask goes to
// the controller's press, drag and compression entries; once the stack or the controller is
// gone they do nothing. Placing and showing them is the strips' upkeep.
namespace StackStripPanels {

std::unique_ptr<StackHandleStripPanel> makeHandleStrip(StackController &controller,
                                                       NoteStack &stack, QWidget *parent = nullptr);
std::unique_ptr<StackMemberStripPanel> makeMemberStrip(StackController &controller,
                                                       NoteStack &stack, const QUuid &noteID,
                                                       QWidget *parent = nullptr);

} // namespace StackStripPanels
