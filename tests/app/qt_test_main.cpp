// GoogleTest entry for tests that need a QApplication (headless on the offscreen platform).

#include "headless_run.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    const TFirstStartSettings settings;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
