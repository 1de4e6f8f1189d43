// The screen file: a plain sequence of 4000-byte records, record n at (n-1)*4000, each
// a verbatim copy of the screen's cells. Every call opens, works and closes. Results
// go to the error variable: 0 success, 6 short write, 16 too many records in one read,
// 18 no such file (GetFileSize), any other positive value a DOS-style error code.
#pragma once

#include <cstdint>
#include <string>

#include "cells/video.h"
#include "screen/screen_image.h"

namespace vorlay {

inline constexpr std::int32_t kRecordBytes = kScreenBytes;
inline constexpr int kMaxRecordsPerRead = 16;

void GetFileSize(const std::string& name, std::int32_t& size, std::int16_t& error);
// A read that ends early at the end of the file is a success; the destination keeps its
// bytes wherever nothing was read, and is left wholly untouched on any failure.
void LoadScreen(const std::string& name, std::uint16_t n, ScreenImage* destination,
                std::int16_t& error);
// Records first..last into consecutive images starting at `destination`.
void LoadScreens(const std::string& name, std::uint16_t first, std::uint16_t last,
                 ScreenImage* destination, std::int16_t& error);
// Writes the 4000 bytes the display shows as record n; never shortens the file.
void StoreScreen(const Video& video, const std::string& name, std::uint16_t n,
                 std::int16_t& error);

}  // namespace vorlay
