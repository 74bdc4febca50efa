#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// Texts between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" functions use a modified
// encoding that differs for characters outside the Basic Multilingual Plane and for NUL, so texts
// go through UTF-16 here.
namespace engine::native::jni {

// A new local reference, or nothing when `text` is not valid UTF-8 (or out of memory, with a Java
// exception pending).
std::optional<jstring> ToJava(JNIEnv* env, std::string_view text);
// A null string is the empty text; an unpaired surrogate becomes U+FFFD.
std::string FromJava(JNIEnv* env, jstring text);

// Decodes `text`; nothing when it is not valid UTF-8 (overlong forms and surrogates included).
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine::native::jni
