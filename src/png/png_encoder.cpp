// PNG chunks, zlib streams and the APNG frame controls.
#include "png/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vorlay::png {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kPaletteColour = 3;
constexpr std::size_t kMaxChunkData = 1u << 24;
// Each row is stored as its difference from the row above (filter Up): most rows of a text
// picture repeat the one above, so the data is mostly runs of zeros, which zlib's
// run-length matching compresses fastest.
constexpr std::uint8_t kFilterUp = 2;
// Rows are handed to zlib in batches of about this many bytes.
constexpr std::size_t kBatchBytes = 1u << 16;

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
  PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(data.size() + 4))));
}

std::string Header(const PaletteImage& image) {
  std::string data;
  PutBigEndian(data, image.width);
  PutBigEndian(data, image.height);
  data += static_cast<char>(image.bitDepth);
  data += static_cast<char>(kPaletteColour);
  data.append(3, '\0');  // deflate, adaptive filtering, no interlace
  return data;
}

std::string AnimationControl(const PaletteImage& image) {
  std::string data;
  PutBigEndian(data, image.frames);
  PutBigEndian(data, 0);  // plays: for ever
  return data;
}

std::string FrameControl(const PaletteImage& image, std::uint32_t sequence) {
  std::string data;
  PutBigEndian(data, sequence);
  PutBigEndian(data, image.width);
  PutBigEndian(data, image.height);
  PutBigEndian(data, 0);  // x offset
  PutBigEndian(data, 0);  // y offset
  data += static_cast<char>(image.delayNumerator >> 8);
  data += static_cast<char>(image.delayNumerator & 0xFF);
  data += static_cast<char>(image.delayDenominator >> 8);
  data += static_cast<char>(image.delayDenominator & 0xFF);
  data += '\0';  // dispose: none
  data += '\0';  // blend: source
  return data;
}

// Deflates what the stream holds as input, growing `out` whenever it fills.
void Pump(z_stream& stream, std::string& out, int flush) {
  int status = Z_OK;
  do {
    if (stream.avail_out == 0) {
      const std::size_t used = stream.total_out;
      out.resize(out.size() * 2);
      stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
      stream.avail_out = static_cast<uInt>(out.size() - used);
    }
    status = deflate(&stream, flush);
  } while (stream.avail_in > 0 || stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
}

// The zlib stream of one frame: each row behind its filter byte.
std::string CompressFrame(const PaletteImage& image, std::uint32_t frame) {
  const std::size_t pixelBytes = (std::size_t{image.width} * image.bitDepth + 7) / 8;
  const std::size_t rowBytes = pixelBytes + 1;
  const std::size_t rowsPerBatch = std::max<std::size_t>(1, kBatchBytes / rowBytes);
  std::vector<std::uint8_t> batch(rowsPerBatch * rowBytes);
  std::vector<std::uint8_t> above(pixelBytes, 0);
  std::vector<std::uint8_t> pixels(pixelBytes);
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) throw std::runtime_error("zlib cannot start");
  std::string out(deflateBound(&stream, static_cast<uLong>(rowBytes * image.height)), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  for (std::uint32_t y = 0; y < image.height;) {
    std::size_t filled = 0;
    for (; filled < rowsPerBatch && y < image.height; ++filled, ++y) {
      std::uint8_t* row = batch.data() + filled * rowBytes;
      image.scanline(frame, y, pixels.data());
      row[0] = kFilterUp;
      for (std::size_t i = 0; i < pixelBytes; ++i) row[i + 1] = static_cast<std::uint8_t>(pixels[i] - above[i]);
      above.swap(pixels);
    }
    stream.next_in = batch.data();
    stream.avail_in = static_cast<uInt>(filled * rowBytes);
    Pump(stream, out, Z_NO_FLUSH);
  }
  Pump(stream, out, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// IDAT chunks for the first frame, fdAT chunks (each behind its sequence number) for the rest.
void PutFrameData(std::string& out, std::string_view data, bool first, std::uint32_t& sequence) {
  std::size_t at = 0;
  do {
    const std::string_view part = data.substr(at, kMaxChunkData);
    if (first) {
      PutChunk(out, "IDAT", part);
    } else {
      std::string chunk;
      PutBigEndian(chunk, sequence++);
      chunk.append(part);
      PutChunk(out, "fdAT", chunk);
    }
    at += kMaxChunkData;
  } while (at < data.size());
}

}  // namespace

std::string EncodePng(const PaletteImage& image) {
  std::string out(kSignature, 8);
  PutChunk(out, "IHDR", Header(image));
  PutChunk(out, "PLTE", std::string_view(reinterpret_cast<const char*>(image.palette.data()), image.palette.size()));
  const bool animated = image.frames > 1;
  if (animated) PutChunk(out, "acTL", AnimationControl(image));
  std::uint32_t sequence = 0;
  for (std::uint32_t frame = 0; frame < image.frames; ++frame) {
    if (animated) PutChunk(out, "fcTL", FrameControl(image, sequence++));
    PutFrameData(out, CompressFrame(image, frame), frame == 0, sequence);
  }
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace vorlay::png
