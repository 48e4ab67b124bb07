#pragma once
// A shown main window on the offscreen platform, as the user meets it after start: its
// first picture is on the screen.

#include "interval_timer.h"
#include "main_window.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Lets `window` handle events until the picture of the last pass it asked for is shown. The
// animation's real ticks are held back meanwhile: a running animation asks for a new pass
// with every picture, and the tests take its steps by calling the tick.
inline void AwaitPicture(const TFInter& window) {
    const QSignalBlocker quietTimer(window.Timer1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.PicturePending(); }, 60000))
        << "no picture within a minute";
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
