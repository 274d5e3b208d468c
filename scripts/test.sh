#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build, then the model's tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DWUBI_SANITIZE=ON -DWUBI_WITH_QT=OFF -DWUBI_WITH_BENCHMARKS=OFF
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
