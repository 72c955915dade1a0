#pragma once

// Whether a text field or text view has the keyboard: the Stacks pane's keys are its own then.
bool stacksPaneTextHasFocus();
