#pragma once

class MirvoTextView;
class Scheduler;

// The delays of a note text view and the uptime its scroll guard compares with, without its
// class.

Scheduler &textViewScheduler(const MirvoTextView &view);
// The same for what may stand outside a note, where the main scheduler serves.
Scheduler &textViewSchedulerOrMain(const MirvoTextView *view);
void setTextViewScheduler(MirvoTextView &view, Scheduler &scheduler);
double systemUptime(const MirvoTextView &view);
