#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds Orvadel with its tests and runs them all:
# the plain build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included), and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

echo "== plain build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVADEL_PACKAGE_TEST=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" -LE package
# Installs the package into this system: alone, after the others.
ctest --test-dir build --output-on-failure -L package

echo "== sanitizers"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVADEL_SANITIZE=ON -DORVADEL_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
# The package is built and installed from the plain build only.
ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE package

echo "== fuzzing"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVADEL_FUZZ=ON \
    -DORVADEL_TESTS=OFF -DORVADEL_BENCHMARKS=OFF -DFUZZ_SECONDS=30
cmake --build build-fuzz -j"$jobs" --target format_fuzzer settings_fuzzer
ctest --test-dir build-fuzz --output-on-failure
