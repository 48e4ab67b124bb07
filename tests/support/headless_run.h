#pragma once
// What the programs that drive Qt without a user share: the tests, the benchmarks and the soak.

#include <QTemporaryDir>

// Chooses Qt's offscreen platform unless the environment names one; call it before the
// application object exists.
void PreferOffscreenPlatform();

// While it lives, the settings of the user's scope live in an empty folder of the run's own,
// so that the window starts as at its first start whatever the user's own settings say.
// Make it after the application object, which names the folder.
class TFirstStartSettings {
  public:
    TFirstStartSettings();

  private:
    QTemporaryDir folder_;
};
