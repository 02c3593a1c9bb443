#pragma once

#include "translations/language.h"

namespace test_support {

// Speaks a language for as long as it lives, then the one spoken before again: also when a
// failed assertion leaves the test early, so that no later test runs in the wrong language.
class LanguageScope {
public:
    explicit LanguageScope(translations::Language language) : before_(translations::installedLanguage())
    {
        translations::install(language);
    }
    ~LanguageScope() { translations::install(before_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    translations::Language before_;
};

} // namespace test_support
