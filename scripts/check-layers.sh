#!/usr/bin/env bash
# Checks that includes run one way through the layers:
#   model/values <- platform <- the rest of model <- store <- sync <- the window folders <- app
# and that the core library (model, store, sync, platform) never uses Qt Widgets.
# Prints every include that reaches up and exits 1 when there is one.
set -uo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src" || exit 2

window_folders='editor|windows|objects|popover|stacks|library|capture|settings|widgets'
status=0

# forbid FOLDER REGEX WHY: no file under FOLDER may include a path matching REGEX.
forbid() {
    local folder=$1 pattern=$2 why=$3 found
    [ -d "$folder" ] || return 0
    found=$(grep -rnE "^#include [\"<]($pattern)" "$folder" --include='*.h' --include='*.cpp')
    if [ -n "$found" ]; then
        echo "$why:"
        echo "$found" | sed 's/^/  /'
        status=1
    fi
}

model_folders=$(find model -mindepth 1 -maxdepth 1 -type d ! -name values -printf '%f|' | sed 's/|$//')
forbid model/values "platform/|store/|sync/|app/|($window_folders)/|model/($model_folders)/" \
    "model/values stands on nothing else of ours"
forbid platform "model/($model_folders)/|store/|sync/|app/|($window_folders)/" \
    "platform may use only model/values"
forbid model "store/|sync/|app/|($window_folders)/" "the model may not reach the store or above"
forbid store "sync/|app/|($window_folders)/" "the store may not reach sync or the windows"
forbid sync "app/|($window_folders)/" "sync may not reach the windows"
for folder in ${window_folders//|/ }; do
    forbid "$folder" "app/" "$folder may not reach the application shell"
done
for folder in model platform store sync; do
    forbid "$folder" "QtWidgets/|Q(Widget|Application|MainWindow|Dialog|MessageBox)[>.]" \
        "$folder is in the core library, which has no Qt Widgets"
done

[ $status -eq 0 ] && echo "layers: every include runs one way"
exit $status
