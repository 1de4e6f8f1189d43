// What every importer must do with any bytes, checked by each import fuzzer: give one to
// kMaxImportRecords screens or an error, never both, and give screens that the format's
// own export writes and reads back as they were.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/ansi_export.h"
#include "formats/formats.h"

namespace vorlay::fuzz {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

// The screens as the format carries them: ANSI writes eight codes as look-alikes.
inline std::vector<formats::Record> AsCarried(formats::Format format, std::vector<formats::Record> records) {
  if (format != formats::Format::kAnsi) return records;
  for (formats::Record& record : records) {
    for (std::size_t i = 0; i < record.size(); i += 2) record[i] = formats::AnsiWrittenCode(record[i]);
  }
  return records;
}

inline void CheckImport(formats::Format format, std::span<const std::uint8_t> bytes) {
  const formats::ImportResult result = formats::Import(format, bytes);
  if (!result.ok()) {
    Check(result.records.empty());
    return;
  }
  Check(!result.records.empty() && result.records.size() <= formats::kMaxImportRecords);
  const std::string again = formats::Export(format, result.records, {}).bytes;
  const auto* data = reinterpret_cast<const std::uint8_t*>(again.data());
  const formats::ImportResult back = formats::Import(format, {data, again.size()});
  Check(back.ok() && back.records == AsCarried(format, result.records));
}

}  // namespace vorlay::fuzz
