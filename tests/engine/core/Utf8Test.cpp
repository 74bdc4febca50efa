#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, EveryEncodedLengthRoundTrips) {
    for (const char32_t c : {U'\0', U'a', U'\u00E9', U'\u20AC', U'\uFFFD', U'\U0001F3AE', U'\U0010FFFF'}) {
        std::string bytes;
        engine::AppendUtf8(bytes, c);
        char32_t decoded = 0;
        EXPECT_EQ(engine::DecodeUtf8At(bytes, 0, decoded), bytes.size()) << static_cast<unsigned>(c);
        EXPECT_EQ(decoded, c);
        EXPECT_TRUE(engine::IsUtf8(bytes));
    }
}

TEST(Utf8, WhatIsNotStrictUtf8IsRefused) {
    const std::string invalid[] = {
        "\xC0\x80",          // an overlong NUL (the JVM's own modified form)
        "\xE0\x80\xAF",      // an overlong slash
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xE2\x82",          // cut short
        "\x80",              // a continuation byte alone
        "\xE2(\xAC",         // a sequence broken in the middle
        "\xFF",
    };
    for (const std::string& bytes : invalid) {
        char32_t ignored = 0;
        EXPECT_FALSE(engine::IsUtf8(bytes)) << testing::PrintToString(bytes);
        EXPECT_EQ(engine::DecodeUtf8At(bytes, 0, ignored), 0u) << testing::PrintToString(bytes);
    }
    char32_t ignored = 0;
    EXPECT_EQ(engine::DecodeUtf8At("ok\xE2\x82", 2, ignored), 0u);  // cut short by the end of the text
    EXPECT_FALSE(engine::IsUtf8("ok\xE2\x82"));
    EXPECT_TRUE(engine::IsUtf8(""));
}

}  // namespace
