#!/usr/bin/env bash
# Checks that includes run one way through the layers:
#   model/values <- platform <- the rest of model <- store <- sync
#     <- widgets <- editor <- objects <- windows <- popover, stacks, library, capture, settings <- app
# that the core library (model, store, sync, platform) never uses Qt Widgets, and that the
# feature folders above windows/ reach the window manager only through windows/services/ and
# each other only through the one interface header each names below.
# Prints every include that breaks a rule and exits 1 when there is one.
set -uo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src" || exit 2

feature_folders='popover|stacks|library|capture|settings'
# The one header through which each feature folder is reached from the others.
declare -A interface_of=(
    [popover]=popover/PopoverService.h
    [stacks]=stacks/StackService.h
    [library]=library/LibraryService.h
    [capture]=capture/CaptureService.h
    [settings]=settings/SettingsService.h
)
status=0

# forbid FOLDER REGEX WHY [ALLOWED]: no file under FOLDER may include a path matching REGEX,
# unless the path also matches ALLOWED.
forbid() {
    local folder=$1 pattern=$2 why=$3 allowed=${4:-} found
    [ -d "$folder" ] || return 0
    found=$(grep -rnE "^#include [\"<]($pattern)" "$folder" --include='*.h' --include='*.cpp')
    if [ -n "$found" ] && [ -n "$allowed" ]; then
        found=$(echo "$found" | grep -vE "^[^:]+:[0-9]+:#include [\"<]($allowed)[\">]" || true)
    fi
    if [ -n "$found" ]; then
        echo "$why:"
        echo "$found" | sed 's/^/  /'
        status=1
    fi
}

model_folders=$(find model -mindepth 1 -maxdepth 1 -type d ! -name values -printf '%f|' | sed 's/|$//')
ui_folders="widgets|objects|editor|windows|$feature_folders"
forbid model/values "platform/|store/|sync/|app/|($ui_folders)/|model/($model_folders)/" \
    "model/values stands on nothing else of ours"
forbid platform "model/($model_folders)/|store/|sync/|app/|($ui_folders)/" \
    "platform may use only model/values"
forbid model "store/|sync/|app/|($ui_folders)/" "the model may not reach the store or above"
forbid store "sync/|app/|($ui_folders)/" "the store may not reach sync or the windows"
forbid sync "app/|($ui_folders)/" "sync may not reach the windows"
for folder in model platform store sync; do
    forbid "$folder" "QtWidgets/|Q(Widget|Application|MainWindow|Dialog|MessageBox)[>.]" \
        "$folder is in the core library, which has no Qt Widgets"
done

forbid widgets "(objects|editor|windows|$feature_folders|app)/" \
    "widgets may not reach the objects, the editor, the windows or above"
for folder in objects editor; do
    forbid "$folder" "(windows|$feature_folders|app)/" \
        "$folder may not reach the windows or above: call an interface that windows implements"
done
# The objects plug into what the editor declares: the text view, its host and intake interfaces.
forbid editor "objects/" \
    "editor may not reach the floating objects or their hosting: declare an interface they implement"
forbid windows "($feature_folders|app)/" "windows may not reach the feature folders or the shell"

interfaces=$(printf '%s|' "${interface_of[@]}" | sed 's/|$//; s/\./\\./g')
for folder in ${feature_folders//|/ }; do
    forbid "$folder" "(editor|objects)/" \
        "$folder reaches notes through the window manager's services, not the editor or an object kind"
    forbid "$folder" "windows/" "$folder reaches the window manager only through windows/services/" \
        "windows/services/[^\"]+"
    others=$(echo "$feature_folders" | tr '|' '\n' | grep -vx "$folder" | paste -sd '|')
    forbid "$folder" "($others|app)/" \
        "$folder reaches another feature folder only through its interface header" "$interfaces"
done

[ $status -eq 0 ] && echo "layers: every include runs one way"
exit $status
