#pragma once
// For the tools and tests that drive the window from its own thread: waiting for the picture
// of the last pass asked for.

class TFInter;

// Lets `window` handle events until the picture of the last pass it asked for is shown, or
// `timeoutMs` has passed; true when it is shown. The animation's real ticks are held back
// meanwhile: a running animation asks for a new pass with every picture, and whoever waits
// takes its steps by calling the tick.
bool AwaitPicture(const TFInter& window, int timeoutMs);
