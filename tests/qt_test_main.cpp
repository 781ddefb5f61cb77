// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's entry for tests that need a QApplication, on Qt's offscreen platform.
//
// --env=NAME=VALUE sets a variable before Qt starts (the fonts it may use, its
// scale), for the runs that ctest makes of these cases: their list of
// variables cannot reach them through ctest's ENVIRONMENT.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    constexpr const char kEnv[] = "--env=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kEnv, sizeof kEnv - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        char* const assignment = argv[i] + sizeof kEnv - 1;
        char* const equals = std::strchr(assignment, '=');
        if (equals == nullptr || equals == assignment) {
            std::fprintf(stderr, "%s: NAME=VALUE expected after --env=, not \"%s\"\n", argv[0], assignment);
            return 2;
        }
        *equals = '\0';
        setenv(assignment, equals + 1, 1);
    }
    argv[kept] = nullptr;
    argc = kept;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
