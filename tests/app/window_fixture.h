#pragma once
// A shown main window on the offscreen platform, as the user meets it after start: its
// first picture is on the screen.

#include "await_picture.h"
#include "window/main_window.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The picture of the last pass `window` asked for, on the screen.
inline void AwaitPicture(const TFInter& window) {
    ASSERT_TRUE(AwaitPicture(window, 60000)) << "no picture within a minute";
}

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TFInter>();
        window->show();
        QApplication::processEvents();
        AwaitPicture();
    }

    void AwaitPicture() const { ::AwaitPicture(*window); }

    // Drawing passes asked for while `action` runs.
    template <typename TAction>
    int PassesDuring(TAction&& action) {
        const int before = window->DrawingPassCount();
        action();
        return window->DrawingPassCount() - before;
    }

    std::unique_ptr<TFInter> window;
};
