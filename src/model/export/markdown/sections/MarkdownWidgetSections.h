#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

struct FloatingClicker;
struct FloatingCountdown;
struct FloatingFocusTimer;
struct FloatingMindMap;
struct FloatingProgress;
struct FloatingShortcut;
struct MarkdownBodyState;

// The card widgets as one list item each, reading what the card shows: counters, Shortcuts
// launchers, countdowns, progress bars and timers; mind maps as a heading and their outline.

// An outline line ("  - idea") with its idea text escaped, the indentation kept.
QString markdownOutlineLine(const QString &line);

void appendCounterSection(const QList<FloatingClicker> &clickers, MarkdownBodyState &state);
void appendShortcutSection(const QList<FloatingShortcut> &shortcuts, MarkdownBodyState &state);
void appendCountdownSection(const QList<FloatingCountdown> &countdowns,
                            MarkdownBodyState &state);
void appendProgressSection(const QList<FloatingProgress> &bars, MarkdownBodyState &state);
void appendMindMapSection(const QList<FloatingMindMap> &maps, MarkdownBodyState &state);
void appendTimerSection(const QList<FloatingFocusTimer> &timers, MarkdownBodyState &state);
