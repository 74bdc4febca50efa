/*
 * Runs all 256 byte values through an XOR scrambler to check that it works in place and that a
 * second pass undoes the first, since b ^ key ^ key is b again.
 */
#include "game/config/RunTimeEncrypt.h"

#include <gtest/gtest.h>

namespace flankfist {
namespace {

TEST(RunTimeEncrypt, XorsEveryByteInPlaceAndTwiceRestoresTheInput) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::string bytes = all;

    std::string& returned = RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes);
    EXPECT_EQ(&returned, &bytes) << "scrambles in place and hands back the same string";
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(static_cast<unsigned char>(bytes[b]), b ^ RunTimeEncrypt::bunldekey) << b;
    }
    RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes);
    EXPECT_EQ(bytes, all);
}

}  // namespace
}  // namespace flankfist
