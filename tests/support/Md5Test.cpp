/*
 * Checks the digest code in two ways: whole strings against known digests, then the same bytes fed
 * through init, append and finish in pieces. The second test takes digestOfString as its
 * yardstick, so a failure in the first test makes its verdict hard to read.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/Md5.h"

namespace {

using QZSupports::QZMd5;

// The test suite of RFC 1321, and a million times "a".
TEST(Md5, MatchesTheReferenceDigests) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(QZMd5::digestOfString(text), digest) << text.substr(0, 80);
    }
}

// Pieces of every size, across block boundaries and the padding's edge at 56 bytes, give the same digest.
TEST(Md5, DigestDoesNotDependOnHowTheBytesArrive) {
    std::string text;
    // The characters run from '0' (48) to 'z' (122) and repeat after 75, not 64, so two
    // neighbouring blocks differ and a skipped block shows.
    for (int i = 0; i < 130; ++i) text += static_cast<char>('0' + i % 75);
    // 55 bytes, one padding byte and the 8-byte length fill one 64-byte block exactly; 56 need a
    // second. 119 and 120 repeat that edge one block later.
    for (std::size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 130u}) {
        const std::string message = text.substr(0, length);
        const std::string whole = QZMd5::digestOfString(message);
        for (std::size_t piece = 1; piece <= length; ++piece) {
            QZSupports::md5_state state;
            QZSupports::md5_init(state);
            for (std::size_t at = 0; at < length; at += piece) {
                // The last piece is what remains: 65 bytes in pieces of 64 arrive as 64 and 1.
                QZSupports::md5_append(state, reinterpret_cast<const unsigned char*>(message.data()) + at,
                                       std::min(piece, length - at));
            }
            std::string hex;
            for (unsigned char byte : QZSupports::md5_finish(state)) {
                constexpr char kHex[] = "0123456789abcdef";
                hex += {kHex[byte >> 4], kHex[byte & 15]};
            }
            ASSERT_EQ(hex, whole) << "length " << length << " in pieces of " << piece;
        }
    }
}

}  // namespace
