#include "host/terminal/key_decoder.h"

#include "host/common/bios_keys.h"
#include "host/common/cp437.h"
#include "host/terminal/escape_keys.h"

namespace hdy {

namespace {

constexpr char esc = '\x1b';
constexpr std::string_view paste_end = "\x1b[201~";
// Longer than any key's sequence; a longer run without a final byte is noise and dropped.
constexpr size_t max_sequence = 32;

uint8_t byte_at(std::string_view in, size_t i) {
  return uint8_t(in[i]);
}

bool in_range(uint8_t b, uint8_t low, uint8_t high) {
  return b >= low && b <= high;
}

// Skips the parameter and intermediate bytes of a control sequence from `i`; returns where
// the final byte stands (or would stand).
size_t skip_parameters(std::string_view in, size_t i) {
  while (i < in.size() && in_range(byte_at(in, i), 0x30, 0x3F)) ++i;
  while (i < in.size() && in_range(byte_at(in, i), 0x20, 0x2F)) ++i;
  return i;
}

// A UTF-8 character at the start of `in`: its length (0 while incomplete) and code point
// (nothing when the bytes are not a character).
struct Utf8 {
  size_t length;
  std::optional<char32_t> code;
};

size_t utf8_length(uint8_t lead) {
  if (in_range(lead, 0xC2, 0xDF)) return 2;
  if (in_range(lead, 0xE0, 0xEF)) return 3;
  if (in_range(lead, 0xF0, 0xF4)) return 4;
  return 0;
}

Utf8 decode_utf8(std::string_view in) {
  const size_t length = utf8_length(byte_at(in, 0));
  if (length == 0) return {1, std::nullopt};
  char32_t code = byte_at(in, 0) & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    if (i == in.size()) return {0, std::nullopt};
    if (!in_range(byte_at(in, i), 0x80, 0xBF)) return {1, std::nullopt};
    code = code << 6 | (byte_at(in, i) & 0x3Fu);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {length, std::nullopt};
  return {length, code};
}

void push_if_key(std::vector<uint16_t>& keys, uint16_t key) {
  if (key != 0) keys.push_back(key);
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, uint64_t now_ms, std::vector<uint16_t>& keys) {
  if (bytes.empty()) return;  // the pause is counted from the last byte that came
  pending_.append(bytes);
  last_arrival_ = now_ms;
  decode_pending(keys);
}

std::optional<uint64_t> KeyDecoder::deadline() const {
  if (pending_.empty()) return std::nullopt;
  return last_arrival_ + pause_ms;
}

void KeyDecoder::expire(uint64_t now_ms, std::vector<uint16_t>& keys) {
  while (!pending_.empty() && now_ms >= *deadline()) {
    // The first byte held back is taken alone: an Esc is the Esc key, a piece of a character
    // is dropped; what follows it is decoded afresh.
    if (pending_[0] == esc && !pasting_) keys.push_back(bios::esc);
    pending_.erase(0, 1);
    decode_pending(keys);
  }
}

void KeyDecoder::decode_pending(std::vector<uint16_t>& keys) {
  const std::string_view all = pending_;
  size_t done = 0;
  while (done < all.size()) {
    const size_t used = step(all.substr(done), keys);
    if (used == 0) break;
    done += used;
  }
  pending_.erase(0, done);
}

size_t KeyDecoder::step(std::string_view in, std::vector<uint16_t>& keys) {
  // A byte that ends a skipped sequence without being its final byte is decoded afresh.
  if (overlong_ != Overlong::no)
    if (const size_t used = step_overlong(in)) return used;
  if (pasting_) return step_paste(in, keys);
  if (in[0] == esc) return step_escape(in, keys);
  return step_text(in, keys);
}

size_t KeyDecoder::step_escape(std::string_view in, std::vector<uint16_t>& keys) {
  after_cr_ = false;
  if (in.size() == 1) return 0;
  if (in[1] == '[') return step_csi(in, keys);
  if (in[1] == 'O') return step_ss3(in, keys);
  // Esc before another Esc or a non-ASCII byte is a key of its own; before anything else it
  // is how terminals send Alt with that key.
  if (in[1] == esc || byte_at(in, 1) >= 0x80) {
    keys.push_back(bios::esc);
    return 1;
  }
  push_if_key(keys, bios::alt_key(byte_at(in, 1)));
  return 2;
}

size_t KeyDecoder::step_csi(std::string_view in, std::vector<uint16_t>& keys) {
  if (in.size() > 2 && in[2] == '[') {
    if (in.size() == 3) return 0;
    push_if_key(keys, linux_function_key(in[3]));
    return 4;
  }
  const size_t final_at = skip_parameters(in, 2);
  if (final_at >= max_sequence) return begin_overlong(in);
  if (final_at == in.size()) return 0;
  if (!in_range(byte_at(in, final_at), 0x40, 0x7E)) return final_at;  // broken: dropped
  const std::string_view params = in.substr(2, final_at - 2);
  if (in[final_at] == '~' && params == "200")
    pasting_ = true;
  else
    push_if_key(keys, csi_key(params, in[final_at]));
  return final_at + 1;
}

size_t KeyDecoder::step_ss3(std::string_view in, std::vector<uint16_t>& keys) {
  const size_t final_at = skip_parameters(in, 2);
  if (final_at >= max_sequence) return begin_overlong(in);
  if (final_at == in.size()) return 0;
  if (!in_range(byte_at(in, final_at), 0x40, 0x7E)) return final_at;
  push_if_key(keys, ss3_key(in[final_at]));
  return final_at + 1;
}

// A sequence longer than any key's is noise, skipped to its final byte however it arrives.
size_t KeyDecoder::begin_overlong(std::string_view in) {
  size_t parameters_end = 2;
  while (parameters_end < max_sequence && in_range(byte_at(in, parameters_end), 0x30, 0x3F))
    ++parameters_end;
  overlong_ = parameters_end < max_sequence ? Overlong::intermediates : Overlong::parameters;
  return max_sequence;
}

size_t KeyDecoder::step_overlong(std::string_view in) {
  size_t end = 0;
  if (overlong_ == Overlong::parameters) {
    while (end < in.size() && in_range(byte_at(in, end), 0x30, 0x3F)) ++end;
    if (end < in.size() && in_range(byte_at(in, end), 0x20, 0x2F))
      overlong_ = Overlong::intermediates;
  }
  while (end < in.size() && in_range(byte_at(in, end), 0x20, 0x2F)) ++end;
  if (end == in.size()) return end;
  overlong_ = Overlong::no;
  return in_range(byte_at(in, end), 0x40, 0x7E) ? end + 1 : end;
}

size_t KeyDecoder::step_paste(std::string_view in, std::vector<uint16_t>& keys) {
  if (in[0] == esc) {
    if (in.starts_with(paste_end)) {
      pasting_ = false;
      return paste_end.size();
    }
    return paste_end.starts_with(in) ? 0 : 1;  // other sequences inside a paste are dropped
  }
  // Of the control codes only line breaks and tabs are text; a pasted Ctrl+C ends nothing.
  const uint8_t b = byte_at(in, 0);
  if (b < 0x20 && b != '\r' && b != '\n' && b != '\t') return 1;
  return step_text(in, keys);
}

size_t KeyDecoder::step_text(std::string_view in, std::vector<uint16_t>& keys) {
  const uint8_t b = byte_at(in, 0);
  const bool cr_before = after_cr_;
  after_cr_ = b == '\r';
  if (b == '\n' && cr_before) return 1;  // CR LF is one Enter
  if (b < 0x80) {
    push_if_key(keys, bios::ascii_key(b));
    return 1;
  }
  const Utf8 c = decode_utf8(in);
  if (c.code)
    if (const std::optional<uint8_t> cell = unicode_to_cp437(*c.code)) keys.push_back(*cell);
  return c.length;
}

}  // namespace hdy
