#pragma once
// A shown main window on the offscreen platform, as the user meets it after start.

#include "main_window.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TFInter>();
        window->show();
        QApplication::processEvents();
    }

    // Drawing passes run while `action` runs.
    template <typename TAction>
    int PassesDuring(TAction&& action) {
        const int before = window->DrawingPassCount();
        action();
        return window->DrawingPassCount() - before;
    }

    std::unique_ptr<TFInter> window;
};
