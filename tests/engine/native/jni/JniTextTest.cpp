/*
 * Checks the conversion between UTF-8 and UTF-16 both ways, including NUL, surrogate pairs and
 * malformed input.
 */
#include "engine/native/jni/JniText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace jni = engine::native::jni;

TEST(JniText, Utf8AndUtf16RoundTripOutsideTheBasicPlaneAndWithNul) {
    // 1 + 1 + 2 + 3 + 4 bytes make 11; in UTF-16 the emoji takes two units, giving 6.
    const std::string text("a\0é€\xF0\x9F\x8E\xAE", 11);
    const auto units = jni::Utf8ToUtf16(text);
    ASSERT_TRUE(units);
    EXPECT_EQ(*units, std::u16string(u"a\0é€\U0001F3AE", 6));
    EXPECT_EQ(jni::Utf16ToUtf8(*units), text);
}

TEST(JniText, InvalidUtf8IsRefused) {
    EXPECT_FALSE(jni::Utf8ToUtf16("\xC0\x80"));  // the JVM's own modified form of NUL
    EXPECT_FALSE(jni::Utf8ToUtf16("ok\xE2\x82"));
}

TEST(JniText, AnUnpairedSurrogateFromJavaBecomesAReplacementCharacter) {
    EXPECT_EQ(jni::Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xEF\xBF\xBD" "b");
}

}  // namespace
