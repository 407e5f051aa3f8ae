#pragma once
// Turns the bytes a terminal sends into BIOS key words. Sequences may arrive split across reads:
// an incomplete one is held back, and taken as it stands (a lone Esc, say) once no byte has
// come for `pause_ms`. Pasted text, bracketed or not, comes through key by key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hdy {

class KeyDecoder {
 public:
  static constexpr uint64_t pause_ms = 50;

  // Decodes the bytes read at `now_ms`, appending finished keys to `keys`.
  void feed(std::string_view bytes, uint64_t now_ms, std::vector<uint16_t>& keys);
  // When what is held back is to be taken as it stands; nothing when nothing is held back.
  std::optional<uint64_t> deadline() const;
  // Takes what is held back if its deadline has come by `now_ms`.
  void expire(uint64_t now_ms, std::vector<uint16_t>& keys);

 private:
  // Each step decodes what stands at the start of `in` and returns the bytes it used, 0 when
  // they are the start of a sequence still incomplete.
  size_t step(std::string_view in, std::vector<uint16_t>& keys);
  size_t step_escape(std::string_view in, std::vector<uint16_t>& keys);
  size_t step_csi(std::string_view in, std::vector<uint16_t>& keys);
  size_t step_ss3(std::string_view in, std::vector<uint16_t>& keys);
  size_t step_paste(std::string_view in, std::vector<uint16_t>& keys);
  size_t step_text(std::string_view in, std::vector<uint16_t>& keys);
  size_t begin_overlong(std::string_view in);
  size_t step_overlong(std::string_view in);
  void decode_pending(std::vector<uint16_t>& keys);

  std::string pending_;
  uint64_t last_arrival_ = 0;
  bool pasting_ = false;
  // Inside a sequence too long to hold, skipped to its final byte: still in its parameters, or
  // in its intermediate bytes, after which a parameter byte ends it as in a sequence held whole.
  enum class Overlong { no, parameters, intermediates } overlong_ = Overlong::no;
  bool after_cr_ = false;
};

}  // namespace hdy
