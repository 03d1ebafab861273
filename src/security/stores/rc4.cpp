#include "security/stores/rc4.h"

#include <array>
#include <numeric>

Rc4Result Rc4Crypt(ByteSpan key, std::span<BYTE> out, ByteSpan in) {
  if (key.empty()) return key.data() ? Rc4Result::EmptyKey : Rc4Result::NoKey;
  if (out.empty()) return out.data() ? Rc4Result::EmptyOutput : Rc4Result::NoOutput;
  if (in.empty()) return in.data() ? Rc4Result::EmptyInput : Rc4Result::NoInput;
  if (out.size() < in.size()) return Rc4Result::OutputTooSmall;

  std::array<BYTE, 256> state;
  std::iota(state.begin(), state.end(), BYTE{0});
  for (size_t i = 0, j = 0; i < state.size(); ++i) {
    j = (j + state[i] + key[i % key.size()]) % state.size();
    std::swap(state[i], state[j]);
  }

  BYTE i = 0;
  BYTE j = 0;
  for (size_t at = 0; at < in.size(); ++at) {
    j += state[++i];
    std::swap(state[i], state[j]);
    out[at] = in[at] ^ state[static_cast<BYTE>(state[i] + state[j])];
  }
  return Rc4Result::Done;
}
