#!/usr/bin/env bash
# Checks who may include whom; ARCHITECTURE.md gives the reasons.
set -uo pipefail
cd "$(dirname "$0")/.."

game=(src/framework src/services src/game src/player src/progression src/ui)
engine_libraries='SDL|GLES|GL/|EGL/|bt[A-Z]|[bB]ullet[A-Z/]|LinearMath/|AL/|imgui|backends/|unicode/|recastnavigation/|Detour|Recast|stb'
status=0

# forbid RULE INCLUDE_PATTERN FOLDER...
forbid() {
    local found
    found=$(grep -rnE --include='*.h' --include='*.cpp' "^#include $2" "${@:3}")
    [ -z "$found" ] && return
    printf '%s:\n%s\n' "$1" "$found" >&2
    status=1
}

forbid "The engine knows nothing of the game" '"(framework|services|game|player|progression|ui|devtools|content|app)/' src/platform
forbid "The game includes neither content nor developer tools" '"(content|devtools|app)/' "${game[@]}"
forbid "Only the engine includes its libraries" "<($engine_libraries)" "${game[@]}" src/content src/devtools src/app samples tools/playtest
forbid "Nothing in src includes tests, tools or samples" '"(tests|support|tools|samples)/' src
forbid "Includes are rooted at src" '"\.\./' src
forbid "The scene room's insides are its own" '"platform/scene/(World|RoutineRunner)\.h' --exclude-dir=scene src samples tools

exit $status
