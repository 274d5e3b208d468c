#!/usr/bin/env bash
# Installs what is missing, builds optimised, and runs the benchmarks of the
# model and of the Qt layer (offscreen), then times the whole program's
# start-up on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target model_bench qt_bench wubi-lookup
./build/model_bench
QT_QPA_PLATFORM=offscreen ./build/platform/qt_bench --benchmark_filter=-BM_QtEveryPageAndEveryCode
# On its own, so that the peak memory it reports is the walk's alone.
QT_QPA_PLATFORM=offscreen ./build/platform/qt_bench --benchmark_filter=BM_QtEveryPageAndEveryCode
bash scripts/startup_time.sh ./build/platform/wubi-lookup
