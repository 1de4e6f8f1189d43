// Unpacking the first member of a zip archive held in memory: libzip reads the archive's
// directory and the member's packed bytes, libdeflate (several times quicker than zlib)
// unpacks them, and the member's checksum is checked.
#include "fonts/zip_member.h"

#include <libdeflate.h>
#include <zip.h>

#include <memory>

namespace vorlay::fonts {

namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
  void operator()(zip_file_t* member) const { zip_fclose(member); }
};
struct DecompressorFreer {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Member = std::unique_ptr<zip_file_t, MemberCloser>;
using Decompressor = std::unique_ptr<libdeflate_decompressor, DecompressorFreer>;

std::string Damaged(zip_error_t* zipError) {
  return std::string("damaged zip archive: ") + zip_error_strerror(zipError);
}

Archive Open(std::span<const std::uint8_t> bytes, std::string& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
  if (!archive) {
    error = Damaged(&zipError);
    if (source) zip_source_free(source);
  }
  zip_error_fini(&zipError);
  return Archive(archive);
}

// The member's bytes as stored in the archive, still packed.
std::optional<std::vector<std::uint8_t>> PackedBytes(zip_t* archive, const zip_stat_t& stat, std::string& error) {
  const Member member(zip_fopen_index(archive, 0, ZIP_FL_COMPRESSED));
  if (!member) {
    error = Damaged(zip_get_error(archive));
    return std::nullopt;
  }
  std::vector<std::uint8_t> packed(stat.comp_size);
  const zip_int64_t got = zip_fread(member.get(), packed.data(), packed.size());
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.comp_size) {
    error = "the zip archive is cut short";
    return std::nullopt;
  }
  return packed;
}

bool Inflate(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& out) {
  const Decompressor decompressor(libdeflate_alloc_decompressor());
  return decompressor && libdeflate_deflate_decompress(decompressor.get(), packed.data(), packed.size(),
                                                       out.data(), out.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> UnzipFirstMember(std::span<const std::uint8_t> bytes,
                                                          std::size_t maxBytes, std::string& error) {
  const Archive archive = Open(bytes, error);
  if (!archive) return std::nullopt;
  zip_stat_t stat;
  constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
  if (zip_get_num_entries(archive.get(), 0) < 1 || zip_stat_index(archive.get(), 0, 0, &stat) != 0 ||
      (stat.valid & kNeeded) != kNeeded) {
    error = "the zip archive holds no usable member";
    return std::nullopt;
  }
  if (stat.size > maxBytes || stat.comp_size > bytes.size()) {
    error = "the zipped font is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  if (stat.comp_method != ZIP_CM_DEFLATE && stat.comp_method != ZIP_CM_STORE) {
    error = "the zipped font is packed in a way other than deflate";
    return std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> packed = PackedBytes(archive.get(), stat, error);
  if (!packed) return std::nullopt;
  std::vector<std::uint8_t> out(stat.size);
  if (stat.comp_method == ZIP_CM_STORE) {
    if (packed->size() != out.size()) {
      error = "the zipped font is cut short";
      return std::nullopt;
    }
    out = std::move(*packed);
  } else if (!Inflate(*packed, out)) {
    error = "the zipped font does not unpack to the size its archive gives";
    return std::nullopt;
  }
  if (libdeflate_crc32(0, out.data(), out.size()) != stat.crc) {
    error = "the zipped font fails its checksum";
    return std::nullopt;
  }
  return out;
}

}  // namespace vorlay::fonts
