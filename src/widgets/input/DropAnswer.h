#pragma once

class QDropEvent;

// Answers a drag entering, moving over or dropping on a target: the proposed action when the
// target takes it, else a refusal the drag shows and that passes the event on.
void answerDrop(QDropEvent &event, bool taken);
