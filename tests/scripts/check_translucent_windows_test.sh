#!/usr/bin/env bash
# Runs scripts/check-translucent-windows.sh on a small tree of its own: clean, it passes; each
# window made translucent outside the rule makes it fail and name the file.
set -uo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-translucent-windows.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

lay() { mkdir -p "$tree/$(dirname "$1")"; printf '%s\n' "$2" > "$tree/$1"; }
lay widgets/opacity/TranslucentWindow.cpp 'void apply(QWidget &w) { w.setAttribute(Qt::WA_TranslucentBackground); }'
lay widgets/chips/Pill.cpp 'Pill::Pill(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }'
lay capture/Bar.cpp 'Bar::Bar() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) { TranslucentWindow::apply(*this); }'
lay library/Card.cpp 'bool seesThrough(QWidget &w) { return w.window()->testAttribute(Qt::WA_TranslucentBackground); }'

if ! out=$(bash "$checker" "$tree" 2>&1); then
    echo "FAIL: a clean tree was refused:"; echo "$out"; failures=$((failures + 1))
fi

# file | a window made translucent by hand
while IFS='|' read -r file code; do
    [ -n "$file" ] || continue
    lay "$file" "$code"
    if out=$(bash "$checker" "$tree" 2>&1) || ! grep -q "$file" <<<"$out"; then
        echo "FAIL: $file was not refused: $code"; echo "$out"
        failures=$((failures + 1))
    fi
    rm "$tree/$file"
done <<'CASES'
windows/Panel.cpp|Panel::Panel() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) { setAttribute(Qt::WA_TranslucentBackground); }
widgets/Tip.cpp|Tip::Tip() : QWidget(nullptr, Qt::ToolTip) { setAttribute(Qt::WA_TranslucentBackground, true); }
popover/Menu.cpp|auto *menu = new QFrame(anchor, Qt::Popup); menu->setAttribute(Qt::WA_TranslucentBackground);
settings/Welcome.cpp|m_window = std::make_unique<QWidget>(nullptr); m_window->setAttribute(Qt::WA_TranslucentBackground);
stacks/Picker.cpp|m_panel->setWindowFlag(Qt::WindowDoesNotAcceptFocus); m_panel->setAttribute(Qt::WA_TranslucentBackground);
CASES

if [ $failures -eq 0 ]; then echo "translucent window rules: every window made by hand is refused"; fi
exit $((failures > 0))
