#include "pass_rendering.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingPass, BuiltInPicture) {
    const TRenderedPass pass = RenderPass(BuiltInInputs());
    pass.image.save("/tmp/default_pass.png");
    EXPECT_EQ(pass.state.PlotOffsetX, 50);
}

} // namespace
