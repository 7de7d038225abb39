#!/usr/bin/env bash
# Formats every source file; with --check, only fails on one that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.hpp' |
  xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
