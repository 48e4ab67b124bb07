// Painting texts needs a QGuiApplication; the tests run on the offscreen platform.
#include "headless_run.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
