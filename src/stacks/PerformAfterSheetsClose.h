#pragma once

#include <functional>

class QObject;
class Scheduler;

// Runs `action` once no sheet is up: at once when none is, else at the first check that finds
// none, checking every 0.12 s; after eight waits (0.96 s) it runs whatever is still up. A sheet
// is a visible window- or application-modal window of ours. Nothing runs once `context` is
// gone.
void performAfterSheetsClose(Scheduler &scheduler, QObject *context, std::function<void()> action);
