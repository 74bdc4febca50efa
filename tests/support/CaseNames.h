#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

// `description` as a gtest case name, which may hold only letters, digits and '_': every other
// character becomes '_' ("an empty file" -> "an_empty_file").
inline std::string GtestName(std::string_view description) {
    std::string name(description);
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain) {
            c = '_';
        }
    }
    return name;
}

// Names each case of an instantiation after one of its text fields, made gtest-safe:
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values(...), testsupport::NamedBy(&Case::name));
// gtest stops the test program when two cases of one instantiation come out with the same name.
template <class Case, class Text>
auto NamedBy(Text Case::*field) {
    return [field](const ::testing::TestParamInfo<Case>& info) { return GtestName(info.param.*field); };
}

}  // namespace testsupport
