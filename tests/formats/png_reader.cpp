// PNG decoding for the tests.
#include "formats/png_reader.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace vorlay::test {

namespace {

// Reads four bytes, most significant first: 00 00 01 02 gives 258. The cast keeps a byte of 80h or
// more from being sign-extended over the bits above it. The caller must leave four bytes at `at`.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// Frames data as a PNG chunk: big-endian length, type, data, CRC. The length counts the data
// alone, while the CRC covers type and data together.
std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk;
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((data.size() >> shift) & 0xFF);
  const std::string typed = type + data;
  chunk += typed;
  const auto crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((crc >> shift) & 0xFF);
  return chunk;
}

}  // namespace

RgbImage DecodePng(std::string_view png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbImage out;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    ADD_FAILURE() << "libpng cannot read it: " << image.message;
    return out;
  }
  // The format must be set before PNG_IMAGE_SIZE is used, because the size follows from it; libpng
  // then expands palette pixels to three bytes each.
  image.format = PNG_FORMAT_RGB;
  out.width = image.width;
  out.height = image.height;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    ADD_FAILURE() << "libpng cannot read it: " << image.message;
    return {};
  }
  return out;
}

std::vector<PngChunk> PngChunks(std::string_view png) {
  std::vector<PngChunk> chunks;
  // Starts behind the 8-byte signature. The 12 bytes around each chunk's data are its length, type
  // and CRC, four each; the CRC is not checked here.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    chunks.push_back({std::string(png.substr(at + 4, 4)), std::string(png.substr(at + 8, length))});
    at += 12 + length;
  }
  return chunks;
}

std::vector<RgbImage> DecodeFrames(std::string_view png) {
  std::vector<RgbImage> frames{DecodePng(png)};
  std::string head(png.substr(0, 8));
  std::string data;
  bool inFrame = false;
  // Closes the frame being gathered, if there is one. The fcTL ahead of the still picture finds no
  // fdAT data yet, so it adds no frame.
  auto finish = [&] {
    if (inFrame) frames.push_back(DecodePng(head + Chunk("IDAT", data) + Chunk("IEND", "")));
    data.clear();
  };
  for (const PngChunk& chunk : PngChunks(png)) {
    // Only these header chunks are carried over, so each rebuilt frame is a plain still PNG with
    // the size in IHDR; the size and offset in its fcTL are not applied.
    if (chunk.type == "IHDR" || chunk.type == "PLTE") head += Chunk(chunk.type, chunk.data);
    if (chunk.type == "fcTL") {
      finish();
      inFrame = false;
    }
    if (chunk.type == "fdAT") {
      inFrame = true;
      data += chunk.data.substr(4);  // behind the sequence number
    }
  }
  // No fcTL follows the last frame, so it has to be closed here.
  finish();
  return frames;
}

}  // namespace vorlay::test
