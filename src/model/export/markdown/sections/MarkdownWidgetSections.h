#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

struct FloatingClicker;
struct FloatingCountdown;
struct FloatingFocusTimer;
struct FloatingMindMap;
struct FloatingProgress;
struct FloatingShortcut;
struct MarkdownSectionState;

// The card widgets as one list item each, reading what the card shows: counters, Shortcuts
// launchers, countdowns, progress bars and timers; mind maps as a heading and their outline.

// An outline line ("  - idea") with its idea text escaped, the indentation kept.
QString markdownOutlineLine(const QString &line);

void appendCounterSection(const QList<FloatingClicker> &clickers, MarkdownSectionState &state);
void appendShortcutSection(const QList<FloatingShortcut> &shortcuts, MarkdownSectionState &state);
void appendCountdownSection(const QList<FloatingCountdown> &countdowns,
                            MarkdownSectionState &state);
void appendProgressSection(const QList<FloatingProgress> &bars, MarkdownSectionState &state);
void appendMindMapSection(const QList<FloatingMindMap> &maps, MarkdownSectionState &state);
void appendTimerSection(const QList<FloatingFocusTimer> &timers, MarkdownSectionState &state);
