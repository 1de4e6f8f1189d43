// Decoding terminal input into PC keys and pointer events. The decoder is fed bytes, keys
// the terminal library already decoded (by name), and the time that passed without input;
// each step yields a key, "need more", or nothing. It knows nothing of any terminal library.
// Invalid UTF-8 and unknown sequences are dropped whole, never passed on as characters: a
// sequence that has begun its parameters waits long for the rest (a slow link may tear a
// mouse report in two), and the three raw bytes of an old-style (X10) mouse report go
// with their "ESC [ M".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "terminal/key_tables.h"

namespace vorlay {

// How long a lone Esc waits for the rest of a sequence or an Alt key.
inline constexpr int kDefaultEscDelayMs = 25;
// How long a sequence that has begun its parameters waits for the rest.
inline constexpr int kTornSequenceMs = 1000;

struct DecodeStep {
  enum class Kind { kNeedMore, kKey, kNothing };
  Kind kind = Kind::kNothing;
  Key key{};
};

class KeyDecoder {
 public:
  explicit KeyDecoder(int escDelayMs = kDefaultEscDelayMs);

  DecodeStep Feed(std::uint8_t byte);
  DecodeStep FeedNamedKey(std::string_view name);
  // `ms` more milliseconds passed with no input; a prefix that waited long enough is
  // settled (a lone Esc after the Esc delay becomes the Esc key, a partial sequence is
  // dropped).
  DecodeStep Idle(int ms);

  // True while a prefix waits for more input; a key may have been yielded meanwhile.
  bool Pending() const { return state_ != State::kGround; }
  // Milliseconds of quiet left before the pending prefix is settled (0 when none).
  int MsUntilSettled() const;

 private:
  enum class State { kGround, kEsc, kCsi, kSs3, kLinuxFunction, kUtf8, kX10Mouse };

  DecodeStep FromGround(std::uint8_t byte);
  DecodeStep AfterEsc(std::uint8_t byte);
  DecodeStep InSequence(std::uint8_t byte);
  DecodeStep InUtf8(std::uint8_t byte);
  DecodeStep InX10Mouse();
  int SettleAfterMs() const;
  DecodeStep StartUtf8(std::uint8_t lead, bool afterEsc);
  DecodeStep StartSequence(State state, std::uint8_t introducer);
  void Append(std::uint8_t byte);
  DecodeStep Finish();
  DecodeStep Settle();
  // Drops the prefix that `byte` does not fit and reads `byte` afresh.
  DecodeStep Restart(std::uint8_t byte);
  DecodeStep Reset();

  int escDelayMs_;
  State state_ = State::kGround;
  int quietMs_ = 0;
  // Escape sequence so far, without the ESC; an overlong one is dropped at its end.
  std::array<char, 16> sequence_{};
  std::size_t sequenceLength_ = 0;
  bool sequenceOverflow_ = false;
  // UTF-8 character so far: bits gathered, bytes still due, range of the next byte.
  char32_t codePoint_ = 0;
  int utf8Remaining_ = 0;
  std::uint8_t nextLow_ = 0x80;
  std::uint8_t nextHigh_ = 0xBF;
  bool utf8AfterEsc_ = false;
  int x10BytesLeft_ = 0;
};

}  // namespace vorlay
