#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds Orvadel with its tests and runs them all,
# each test once:
# - the sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer and
#   LeakSanitizer) runs every test of the project's code;
# - the plain build, the one that is packaged, runs what the sanitizers add
#   nothing to: the Debian package installed into this system, and the
#   window's looks measured again in other fonts and at twice the scale
#   (label "look"), with the cases that cannot run under the sanitizers;
# - the fuzzers, built with clang, run for 30 seconds each.
# Each phase says how long it took. On a fresh two-core machine the whole
# takes 8 to 15 minutes, as fast or slow as its cores.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
started=$SECONDS
phase_start=$SECONDS
phase() {  # phase NAME: closes the phase before with its time, opens NAME
    echo "== $1 ($((SECONDS - phase_start)) s since the last, $((SECONDS - started)) s in all)"
    phase_start=$SECONDS
}

# await PID LOG WHAT: waits for a job started in the background; on failure
# shows its log and stops.
await() {
    if ! wait "$1"; then
        tail -n 100 "$2"
        echo "$3 failed: $2" >&2
        exit 1
    fi
}

phase "setup: what the build needs"
bash scripts/setup.sh build
mkdir -p build
# What the tests need is installed while the plain and sanitizer builds compile.
bash scripts/setup.sh run >build/setup-run.log 2>&1 &
setup_run=$!
# Never leave apt-get half done behind.
trap 'wait "$setup_run" 2>/dev/null' EXIT

phase "plain build"
# Line tables are all the debugger and a failure's trace need here; the
# package strips them anyway. The install target leaves "all" alone, so that
# the package test builds nothing: this build makes the programs and what
# they install, the window's tests that it runs, and the benchmarks, which
# are built to keep them compiling.
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    -DORVADEL_PACKAGE_TEST=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build build -j"$jobs" --target orvadel_installed look_and_package_tests orvadel_benchmarks

phase "sanitizer build"
# Needs only what the plain build needed: it goes on while the rest installs.
# -O1, as the sanitizers' documentation advises for speed: their reports lose
# nothing, and instrumented code compiles in far less time than at -O2.
bash scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DORVADEL_SANITIZE=ON -DORVADEL_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"

phase "setup: what the tests need"
await "$setup_run" build/setup-run.log "scripts/setup.sh run"

phase "plain build: the looks"
# The window's cases run a shard of them to a process, and wait on Qt's
# timers a good part of it: four at a time keep both cores busy.
ctest --test-dir build --output-on-failure -j"$((2 * jobs))" -L look
phase "plain build: what the sanitizers cannot run"
ctest --test-dir build --output-on-failure -L unsanitized
phase "plain build: the package"
# Installs the package into this system: alone, after the others.
ctest --test-dir build --output-on-failure -L package

phase "sanitizer build: every test of the code"
# The end-to-end scripts wait on their servers most of their time, so three
# run at a time on two cores.
ctest --test-dir build-asan --output-on-failure -j"$((jobs + 1))" -LE 'package|look'

phase "fuzzing build"
CC=clang CXX=clang++ bash scripts/configure.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" -DORVADEL_FUZZ=ON \
    -DORVADEL_TESTS=OFF -DORVADEL_BENCHMARKS=OFF -DFUZZ_SECONDS=30
cmake --build build-fuzz -j"$jobs" --target format_fuzzer settings_fuzzer place_data_fuzzer
phase "fuzzing"
# One fuzzer a core.
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
phase "done"
