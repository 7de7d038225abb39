#!/usr/bin/env bash
# Builds every program and runs all tests. Arguments go to CTest: try -R Mission.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
