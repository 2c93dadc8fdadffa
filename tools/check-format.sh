#!/usr/bin/env bash
# Every tracked C++ source and header as clang-format writes it with the repository's
# .clang-format; names each file and line that differs. Run by .ci/run before the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r -n 50 -P 2 clang-format --dry-run -Werror
echo "format: every C++ file is as clang-format writes it"
