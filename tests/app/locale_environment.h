#pragma once
// The variables that choose the language of messages, set for a test and put back after it:
// what the program prints without a window must not depend on the machine the tests run on.

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

class TLocaleEnvironment {
  public:
    // LANG as given, LANGUAGE, LC_ALL and LC_MESSAGES unset.
    explicit TLocaleEnvironment(const char* lang) {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (qEnvironmentVariableIsSet(Names[i])) saved[i] = qgetenv(Names[i]);
            qunsetenv(Names[i]);
        }
        qputenv("LANG", lang);
    }
    ~TLocaleEnvironment() {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (saved[i])
                qputenv(Names[i], *saved[i]);
            else
                qunsetenv(Names[i]);
        }
    }
    TLocaleEnvironment(const TLocaleEnvironment&) = delete;
    TLocaleEnvironment& operator=(const TLocaleEnvironment&) = delete;

  private:
    static constexpr std::array<const char*, 4> Names = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                         "LANG"};
    std::array<std::optional<QByteArray>, 4> saved;
};
