// Unpacking the first member of a zip archive held in memory, with libzip.
#include "fonts/zip_member.h"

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
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Member = std::unique_ptr<zip_file_t, MemberCloser>;

std::string Reason(zip_error_t* zipError) {
  return std::string("damaged zip archive: ") + zip_error_strerror(zipError);
}

Archive Open(std::span<const std::uint8_t> bytes, std::string& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
  if (!archive) {
    error = Reason(&zipError);
    if (source) zip_source_free(source);
  }
  zip_error_fini(&zipError);
  return Archive(archive);
}

}  // namespace

bool IsZip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
}

std::optional<std::vector<std::uint8_t>> UnzipFirstMember(std::span<const std::uint8_t> bytes,
                                                          std::size_t maxBytes, std::string& error) {
  const Archive archive = Open(bytes, error);
  if (!archive) return std::nullopt;
  if (zip_get_num_entries(archive.get(), 0) < 1) {
    error = "the zip archive is empty";
    return std::nullopt;
  }
  const Member member(zip_fopen_index(archive.get(), 0, 0));
  if (!member) {
    error = Reason(zip_get_error(archive.get()));
    return std::nullopt;
  }
  // Read in pieces rather than trusting the size the archive claims.
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> piece(64 * 1024);
  for (;;) {
    const zip_int64_t got = zip_fread(member.get(), piece.data(), piece.size());
    if (got < 0) {
      error = Reason(zip_file_get_error(member.get()));
      return std::nullopt;
    }
    if (got == 0) break;
    if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
      error = "the zipped font is larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    out.insert(out.end(), piece.begin(), piece.begin() + got);
  }
  return out;
}

}  // namespace vorlay::fonts
