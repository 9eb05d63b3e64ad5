#include <cstdlib>

#include <gtest/gtest.h>

namespace {

/// A first start takes the system's language; the tests expect English whoever runs them.
class EnglishLocale : public testing::Environment {
    void SetUp() override { ::setenv("LANGUAGE", "en", 1); }
};

[[maybe_unused]] const testing::Environment* const kLocale =
    testing::AddGlobalTestEnvironment(new EnglishLocale);

} // namespace
