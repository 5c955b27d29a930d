/*
 * Computes MD5 digests of messages that may arrive in pieces. Input gathers in the state's 64-byte
 * block, and each full block is folded into the four chaining words at once, so memory use does
 * not grow with the message. The bit count also gives the block's fill position, so a state must
 * be initialised before its first append. Finishing sends padding and length through the same
 * append path, then reads the digest out of the words.
 */
#include "support/Md5.h"

#include <bit>

namespace QZSupports {

namespace {

// Per-step shifts and sines of RFC 1321, round by round.
constexpr std::uint32_t kShift[64] = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21,
};

constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

void transform(std::array<std::uint32_t, 4>& words, const unsigned char* block) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        const unsigned char* b = block + 4 * i;
        // Bytes are joined lowest first, whatever the machine's byte order: 01 02 03 04 becomes
        // 0x04030201.
        x[i] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    // These are copies: the old words must survive the 64 steps, since the results are added to
    // them at the end.
    auto [a, b, c, d] = words;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        switch (i / 16) {
            case 0:
                f = (b & c) | (~b & d), g = i;
                break;
            case 1:
                f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d, g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d), g = (7 * i) % 16;
                break;
        }
        const std::uint32_t rotated = std::rotl(a + f + kSine[i] + x[g], static_cast<int>(kShift[i]));
        // The order matters: each word takes its neighbour's old value before that neighbour is
        // overwritten, and b still holds its old value when the rotated sum is added.
        a = d, d = c, c = b, b = b + rotated;
    }
    words[0] += a, words[1] += b, words[2] += c, words[3] += d;
}

}  // namespace

void md5_init(md5_state& state) {
    state = md5_state{};
    state.words = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void md5_append(md5_state& state, const unsigned char* bytes, std::size_t length) {
    // After 70 bytes the count is 560 bits and the fill is 6, as the first 64 bytes are already
    // folded in.
    std::size_t used = (state.bits / 8) % 64;
    state.bits += std::uint64_t(length) * 8;
    while (length > 0) {
        const std::size_t take = std::min(length, 64 - used);
        std::copy(bytes, bytes + take, state.block.begin() + static_cast<std::ptrdiff_t>(used));
        bytes += take, length -= take, used += take;
        if (used == 64) {
            transform(state.words, state.block.data());
            used = 0;
        }
    }
}

md5_digest md5_finish(md5_state& state) {
    // Taken before padding, because appending the padding raises state.bits and the stored length
    // must cover the message alone.
    const std::uint64_t bits = state.bits;
    const std::size_t used = (bits / 8) % 64;
    // 0x80, then zeros up to 56 bytes past a block boundary, then the length.
    unsigned char padding[72] = {0x80};
    // A fill of 10 takes 46 bytes to reach 56; a fill of 60 takes 60 and runs into the next block,
    // to 120. The 8 length bytes then complete a block exactly, so nothing stays unfolded.
    md5_append(state, padding, (used < 56 ? 56 : 120) - used);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bits >> (8 * i));
    md5_append(state, length, sizeof length);

    md5_digest digest;
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<unsigned char>(state.words[i / 4] >> (8 * (i % 4)));
    return digest;
}

std::string QZMd5::digestOfString(std::string_view text) {
    md5_state state;
    md5_init(state);
    md5_append(state, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : md5_finish(state)) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

}  // namespace QZSupports
