// Unpacking the first member of a zip archive held in memory: minizip reads the archive's
// directory and the member's packed bytes (it needs only zlib, where other zip libraries
// bring a cryptography library that costs the editor millions of instructions at every
// start), libdeflate (several times quicker than zlib) unpacks them, and the member's
// checksum is checked.
#include "fonts/zip_member.h"

#include <libdeflate.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace vorlay::fonts {

namespace {

// The archive's bytes as the file minizip reads through its I/O callbacks.
struct MemoryFile {
  // Borrowed, not copied: the caller's bytes must stay alive for as long as the archive handle
  // reads them.
  std::span<const std::uint8_t> bytes;
  // Stays within 0 to bytes.size(): a seek past the end is refused, and a read moves it only by
  // what it copied.
  ZPOS64_T position = 0;
};

// The opaque pointer is the MemoryFile given in Open; returning it as the stream is what lets the
// other callbacks cast `stream` back to it.
voidpf OpenMemory(voidpf opaque, const void* /*name*/, int /*mode*/) { return opaque; }

// Near the end the read comes up short instead of failing: with 10 bytes held and position 8, a
// request for 4 copies 2 and returns 2.
uLong ReadMemory(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size) {
  auto& file = *static_cast<MemoryFile*>(stream);
  const ZPOS64_T left = file.bytes.size() - std::min<ZPOS64_T>(file.position, file.bytes.size());
  const auto count = static_cast<uLong>(std::min<ZPOS64_T>(size, left));
  // An empty span may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (count > 0) std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return count;
}

uLong WriteNothing(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T TellMemory(voidpf /*opaque*/, voidpf stream) { return static_cast<MemoryFile*>(stream)->position; }

// The offset is unsigned, so a seek only goes forward from its base, and from the end only offset
// 0 succeeds. The range test subtracts because base + offset could overflow. With 100 bytes and
// base 90, offset 10 lands on 100, while 11 returns -1 and leaves the position alone.
long SeekMemory(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin) {
  auto& file = *static_cast<MemoryFile*>(stream);
  const ZPOS64_T size = file.bytes.size();
  ZPOS64_T base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = file.position;
  if (origin == ZLIB_FILEFUNC_SEEK_END) base = size;
  if (offset > size || base > size - offset) return -1;
  file.position = base + offset;
  return 0;
}

int CloseMemory(voidpf, voidpf) { return 0; }
int NoError(voidpf, voidpf) { return 0; }

// unique_ptr skips its deleter for null, so an archive that failed to open is never passed to
// unzClose.
struct ArchiveCloser {
  void operator()(void* archive) const { unzClose(archive); }
};
struct DecompressorFreer {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;
constexpr uLong kStored = 0;  // the zip method number of a member kept as it is
using Decompressor = std::unique_ptr<libdeflate_decompressor, DecompressorFreer>;

// minizip copies the callback table, so `io` may be local, but it keeps the pointer to `file`,
// which must therefore outlive the returned handle.
Archive Open(MemoryFile& file) {
  zlib_filefunc64_def io{OpenMemory, ReadMemory, WriteNothing, TellMemory, SeekMemory, CloseMemory, NoError, &file};
  return Archive(unzOpen2_64("", &io));
}

// The member's bytes as stored in the archive, still packed.
std::optional<std::vector<std::uint8_t>> PackedBytes(unzFile archive, const unz_file_info64& info,
                                                     std::string& error) {
  int method = 0;
  int level = 0;
  // The final 1 asks for raw mode: the reads below then return the member's bytes still packed,
  // ready for libdeflate.
  if (unzOpenCurrentFile2(archive, &method, &level, 1) != UNZ_OK) {
    error = "damaged zip archive: the member's header does not match the directory";
    return std::nullopt;
  }
  // The caller has already checked that this size is no larger than the archive, which bounds the
  // allocation.
  std::vector<std::uint8_t> packed(info.compressed_size);
  std::size_t got = 0;
  while (got < packed.size()) {
    // minizip takes an unsigned length and returns an int; chunks of 1 GiB fit both.
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(packed.size() - got, 1U << 30));
    const int read = unzReadCurrentFile(archive, packed.data() + got, chunk);
    // Zero means the end and a negative value an error; either way `got` stays short and the size
    // test below reports it.
    if (read <= 0) break;
    got += static_cast<std::size_t>(read);
  }
  unzCloseCurrentFile(archive);
  if (got != packed.size()) {
    error = "the zip archive is cut short";
    return std::nullopt;
  }
  return packed;
}

// `out` must already have the expected unpacked size. With a null pointer for the actual size,
// libdeflate succeeds only if the data fills `out` exactly, so both shorter and longer results
// fail.
bool Inflate(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& out) {
  const Decompressor decompressor(libdeflate_alloc_decompressor());
  return decompressor && libdeflate_deflate_decompress(decompressor.get(), packed.data(), packed.size(),
                                                       out.data(), out.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> UnzipFirstMember(std::span<const std::uint8_t> bytes,
                                                          std::size_t maxBytes, std::string& error) {
  // Declared before `archive` so that it is destroyed after it; closing the archive still goes
  // through this object.
  MemoryFile file{bytes};
  const Archive archive = Open(file);
  if (!archive) {
    error = "damaged zip archive: no directory of its members";
    return std::nullopt;
  }
  unz_file_info64 info{};
  if (unzGoToFirstFile(archive.get()) != UNZ_OK ||
      unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    error = "the zip archive holds no usable member";
    return std::nullopt;
  }
  // Both sizes come from the archive's own directory, so they are checked before either one sets
  // the size of a buffer.
  if (info.uncompressed_size > maxBytes || info.compressed_size > bytes.size()) {
    error = "the zipped font is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  if (info.compression_method != Z_DEFLATED && info.compression_method != kStored) {
    error = "the zipped font is packed in a way other than deflate";
    return std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> packed = PackedBytes(archive.get(), info, error);
  if (!packed) return std::nullopt;
  std::vector<std::uint8_t> out(info.uncompressed_size);
  if (info.compression_method == kStored) {
    // A stored member has no unpacking step to reveal a wrong length, so the two sizes are
    // compared here.
    if (packed->size() != out.size()) {
      error = "the zipped font is cut short";
      return std::nullopt;
    }
    out = std::move(*packed);
  } else if (!Inflate(*packed, out)) {
    error = "the zipped font does not unpack to the size its archive gives";
    return std::nullopt;
  }
  // Raw reading bypasses minizip's own checksum test, so this one covers stored and deflated
  // members alike.
  if (libdeflate_crc32(0, out.data(), out.size()) != info.crc) {
    error = "the zipped font fails its checksum";
    return std::nullopt;
  }
  return out;
}

}  // namespace vorlay::fonts
