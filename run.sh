#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target tollbastion)
exec "$root/build/bin/tollbastion" "$@"
