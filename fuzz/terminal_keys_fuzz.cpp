// The terminal host's key decoder, with a property: bytes that come within the pause give the
// same keys whether they arrive in one read or one byte at a time, and every key is a real one.
#include <string_view>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "host/terminal/key_decoder.h"

namespace hdy::fuzz {

namespace {

// Feeds the input in pieces of `piece` bytes at one moment, then lets the pause run out.
std::vector<uint16_t> decoded(std::string_view input, size_t piece) {
  KeyDecoder decoder;
  std::vector<uint16_t> keys;
  for (size_t at = 0; at < input.size(); at += piece)
    decoder.feed(input.substr(at, piece), 0, keys);
  decoder.expire(KeyDecoder::pause_ms, keys);
  require(!decoder.deadline(), "bytes are still held back after the pause");
  return keys;
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<uint16_t> whole = fuzz::decoded(input, input.size() + 1);
  fuzz::require(fuzz::decoded(input, 1) == whole, "a byte at a time gives other keys");
  fuzz::require(fuzz::decoded(input, 3) == whole, "three bytes at a time give other keys");
  for (uint16_t key : whole) fuzz::require(key != 0, "a key word of 0");
  return 0;
}
