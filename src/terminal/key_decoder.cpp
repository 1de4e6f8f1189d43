// The key decoder's state machine: ground, ESC seen, inside a CSI / SS3 / Linux console
// function-key sequence, inside a UTF-8 character, or among an X10 mouse report's bytes. Every byte either completes a
// key, extends the prefix, or drops it; timing only matters while a prefix is pending.
#include "terminal/key_decoder.h"

#include <algorithm>

#include "cells/cp437.h"
#include "cells/utf8.h"

namespace vorlay {

namespace {

constexpr std::uint8_t kEscByte = 0x1B;

DecodeStep Yield(Key key) { return {DecodeStep::Kind::kKey, key}; }
DecodeStep NeedMore() { return {DecodeStep::Kind::kNeedMore, {}}; }
DecodeStep Nothing() { return {}; }
DecodeStep KeyOrNothing(std::optional<Key> key) { return key ? Yield(*key) : Nothing(); }

bool IsFinalByte(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool IsParameterByte(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }

}  // namespace

KeyDecoder::KeyDecoder(int escDelayMs) : escDelayMs_(escDelayMs) {}

DecodeStep KeyDecoder::Feed(std::uint8_t byte) {
  quietMs_ = 0;
  switch (state_) {
    case State::kGround: return FromGround(byte);
    case State::kEsc: return AfterEsc(byte);
    case State::kCsi:
    case State::kSs3:
    case State::kLinuxFunction: return InSequence(byte);
    case State::kUtf8: return InUtf8(byte);
    case State::kX10Mouse: return InX10Mouse();
  }
  return Nothing();
}

DecodeStep KeyDecoder::FeedNamedKey(std::string_view name) {
  const bool afterEsc = state_ == State::kEsc;
  Reset();
  // Esc and then a decoded key within the delay is an Alt combination, which means nothing.
  if (afterEsc) return Nothing();
  return KeyOrNothing(KeyForCursesName(name));
}

DecodeStep KeyDecoder::Idle(int ms) {
  if (state_ == State::kGround) return Nothing();
  quietMs_ += std::max(ms, 0);
  return quietMs_ >= SettleAfterMs() ? Settle() : NeedMore();
}

int KeyDecoder::MsUntilSettled() const {
  return state_ == State::kGround ? 0 : std::max(SettleAfterMs() - quietMs_, 0);
}

// A lone Esc, ESC [ or ESC O, and a part of a character, may be keys typed by hand; the
// rest is a sequence under way, which only a slow link holds up.
int KeyDecoder::SettleAfterMs() const {
  const bool underWay = (state_ == State::kCsi || state_ == State::kSs3 || state_ == State::kLinuxFunction) &&
                        sequenceLength_ > 1;
  return underWay || state_ == State::kX10Mouse ? std::max(kTornSequenceMs, escDelayMs_) : escDelayMs_;
}

DecodeStep KeyDecoder::FromGround(std::uint8_t byte) {
  if (byte == kEscByte) {
    state_ = State::kEsc;
    return NeedMore();
  }
  if (byte >= 0x80) return StartUtf8(byte, false);
  if (byte >= 0x20 && byte < 0x7F) return Yield(Key::Char(byte));
  return KeyOrNothing(KeyForControlByte(byte));
}

DecodeStep KeyDecoder::AfterEsc(std::uint8_t byte) {
  // A second Esc: the first one was a key of its own, the second now waits in turn.
  if (byte == kEscByte) return Yield(key::kEsc);
  if (byte == '[') return StartSequence(State::kCsi, byte);
  if (byte == 'O') return StartSequence(State::kSs3, byte);
  if (byte >= 0x80) return StartUtf8(byte, true);
  Reset();
  return KeyOrNothing(KeyForAlt(byte));
}

DecodeStep KeyDecoder::StartSequence(State state, std::uint8_t introducer) {
  state_ = state;
  sequenceLength_ = 0;
  sequenceOverflow_ = false;
  Append(introducer);
  return NeedMore();
}

DecodeStep KeyDecoder::InSequence(std::uint8_t byte) {
  if (state_ == State::kCsi && sequenceLength_ == 1 && byte == '[') {
    state_ = State::kLinuxFunction;  // the Linux console's F1-F5: ESC [ [ A ... E
    Append(byte);
    return NeedMore();
  }
  if (state_ == State::kCsi && sequenceLength_ == 1 && byte == 'M') {
    Reset();
    state_ = State::kX10Mouse;  // button, column and row follow as raw bytes
    x10BytesLeft_ = 3;
    return NeedMore();
  }
  if (IsFinalByte(byte) || (state_ == State::kCsi && byte == '$')) {  // rxvt ends shifted keys in $
    Append(byte);
    return Finish();
  }
  const bool takesParameters = state_ != State::kLinuxFunction;
  const bool parameterFits = state_ == State::kCsi ? IsParameterByte(byte) : byte >= 0x30 && byte <= 0x3F;
  if (takesParameters && parameterFits) {
    Append(byte);
    return NeedMore();
  }
  return Restart(byte);
}

void KeyDecoder::Append(std::uint8_t byte) {
  if (sequenceLength_ == sequence_.size()) {
    sequenceOverflow_ = true;
    return;
  }
  sequence_[sequenceLength_++] = static_cast<char>(byte);
}

DecodeStep KeyDecoder::Finish() {
  const std::optional<Key> key =
      sequenceOverflow_ ? std::nullopt
                        : KeyForEscapeSequence(std::string_view(sequence_.data(), sequenceLength_));
  Reset();
  return KeyOrNothing(key);
}

DecodeStep KeyDecoder::StartUtf8(std::uint8_t lead, bool afterEsc) {
  Reset();
  const std::optional<Utf8Lead> start = Utf8LeadOf(lead);
  if (!start) return Nothing();  // a stray continuation byte or a byte that never starts UTF-8
  utf8Remaining_ = start->continuationBytes;
  codePoint_ = start->bits;
  nextLow_ = start->nextLow;
  nextHigh_ = start->nextHigh;
  state_ = State::kUtf8;
  utf8AfterEsc_ = afterEsc;
  return NeedMore();
}

DecodeStep KeyDecoder::InUtf8(std::uint8_t byte) {
  if (byte < nextLow_ || byte > nextHigh_) return Restart(byte);
  codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
  nextLow_ = 0x80;
  nextHigh_ = 0xBF;
  if (--utf8Remaining_ > 0) return NeedMore();
  const char32_t ch = codePoint_;
  const bool afterEsc = utf8AfterEsc_;
  Reset();
  if (afterEsc) return Nothing();  // Alt with a non-ASCII character means nothing
  const std::optional<std::uint8_t> typed = Cp437FromUnicode(ch);
  // The symbols drawn for codes 1-31 share those codes with Enter, Esc, Backspace and Tab;
  // a pasted "←" must not cancel a tool, so they are not taken as keys.
  return typed && *typed >= code::kSpace ? Yield(Key::Char(*typed)) : Nothing();
}

DecodeStep KeyDecoder::InX10Mouse() {
  if (--x10BytesLeft_ > 0) return NeedMore();
  return Reset();
}

DecodeStep KeyDecoder::Settle() {
  const State state = state_;
  const std::optional<Key> alt =
      sequenceLength_ == 1 ? KeyForAlt(static_cast<std::uint8_t>(sequence_[0])) : std::nullopt;
  Reset();
  if (state == State::kEsc) return Yield(key::kEsc);
  // ESC [ or ESC O alone were Alt-[ or Alt-O typed by hand.
  if (state == State::kCsi || state == State::kSs3) return KeyOrNothing(alt);
  return Nothing();
}

DecodeStep KeyDecoder::Restart(std::uint8_t byte) {
  Reset();
  return FromGround(byte);
}

DecodeStep KeyDecoder::Reset() {
  state_ = State::kGround;
  sequenceLength_ = 0;
  sequenceOverflow_ = false;
  codePoint_ = 0;
  utf8Remaining_ = 0;
  nextLow_ = 0x80;
  nextHigh_ = 0xBF;
  utf8AfterEsc_ = false;
  x10BytesLeft_ = 0;
  return Nothing();
}

}  // namespace vorlay
