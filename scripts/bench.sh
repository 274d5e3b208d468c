#!/usr/bin/env bash
# Installs what is missing, builds optimised, and runs the benchmarks of the
# model and of the Qt layer (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target model_bench qt_bench
./build/model_bench
QT_QPA_PLATFORM=offscreen ./build/platform/qt_bench
