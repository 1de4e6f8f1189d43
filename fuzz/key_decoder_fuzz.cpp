// Fuzzes the key decoder with mixed bytes, decoded key names and quiet periods, and
// checks what it must never do: yield a key the editor would misread (a character 0,
// which is no key at all, a scan code no key has, or a pointer event off the 80x25
// design) or stay pending once a torn sequence has had its time.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "cells/video.h"
#include "terminal/key_decoder.h"

namespace {

using vorlay::DecodeStep;
using vorlay::KeyDecoder;

constexpr int kDelay = 25;

constexpr std::array<const char*, 12> kNames = {
    "KEY_UP",   "KEY_LEFT", "kLFT5",         "kRIT5",    "KEY_F(1)",  "KEY_F(10)",
    "KEY_F(11)", "KEY_BTAB", "KEY_BACKSPACE", "KEY_MOUSE", "KEY_RESIZE", ""};

constexpr std::array<std::uint8_t, 49> kScanCodes = {
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48,
    49, 50, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 115, 116};

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckStep(const DecodeStep& step, const KeyDecoder& decoder) {
  Check(step.kind != DecodeStep::Kind::kNeedMore || decoder.Pending());
  Check(decoder.MsUntilSettled() <= vorlay::kTornSequenceMs);
  if (step.kind != DecodeStep::Kind::kKey) return;
  const std::uint8_t code = step.key.Code();
  if (step.key.IsPointer()) {
    Check(code == 0);
    Check(step.key.X() >= 1 && step.key.X() <= vorlay::kScreenColumns);
    Check(step.key.Y() >= 1 && step.key.Y() <= vorlay::kScreenRows);
  } else if (step.key.IsExtended()) {
    Check(std::find(kScanCodes.begin(), kScanCodes.end(), code) != kScanCodes.end());
  } else {
    Check(code != 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  KeyDecoder decoder(kDelay);
  while (input.remaining_bytes() > 0) {
    DecodeStep step;
    switch (input.ConsumeIntegralInRange(0, 9)) {
      case 7:
        step = decoder.Idle(input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 2 * kDelay)
                                                : input.ConsumeIntegralInRange(0, 2 * vorlay::kTornSequenceMs));
        break;
      case 8:
        step = decoder.FeedNamedKey(kNames[input.ConsumeIntegralInRange<std::size_t>(0, kNames.size() - 1)]);
        break;
      default:
        step = decoder.Feed(input.ConsumeIntegral<std::uint8_t>());
        break;
    }
    CheckStep(step, decoder);
  }
  CheckStep(decoder.Idle(vorlay::kTornSequenceMs), decoder);
  Check(!decoder.Pending());
  return 0;
}
