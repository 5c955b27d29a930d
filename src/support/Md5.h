// MD5 digests (RFC 1321), which name the files of the URL cache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace QZSupports {

/// A digest in progress: the message length in bits, the four chaining words and the bytes of an unfinished block.
struct md5_state {
    std::uint64_t bits = 0;
    std::array<std::uint32_t, 4> words{};
    std::array<unsigned char, 64> block{};
};

using md5_digest = std::array<unsigned char, 16>;

void md5_init(md5_state& state);
/// Adds bytes; whole 64-byte blocks are folded in at once, the rest waits for more.
void md5_append(md5_state& state, const unsigned char* bytes, std::size_t length);
/// Pads the message, appends its length and gives the digest. The state must be initialised again for reuse.
[[nodiscard]] md5_digest md5_finish(md5_state& state);

class QZMd5 {
public:
    /// The digest of the text's bytes as 32 lowercase hexadecimal digits.
    [[nodiscard]] static std::string digestOfString(std::string_view text);
};

}  // namespace QZSupports
