/*
 * Unpacks a zip held in memory into a map, and throws at the first unreadable entry, so a caller
 * gets the whole archive or nothing.
 */
#include "common/utility/zip_archive.hpp"

#include <zip.h>

#include <stdexcept>

#include "engine/core/owned.hpp"

namespace tb {
namespace {

// Caps all entries together, at 268,435,456 unpacked bytes.
constexpr std::size_t kMostBytes = 256 << 20;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error("Broken archive: " + reason); }

}  // namespace

ZipEntries Unzip(std::string_view bytes) {
  Owned<zip_source_t, zip_source_free> source(
      zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
  // Opening takes over the source only on success; after a failure it is still freed here.
  const Owned<zip_t, zip_discard> archive(
      bytes.empty() ? nullptr : zip_open_from_source(source.get(), ZIP_RDONLY, nullptr));
  if (!archive) Fail("not a zip file");
  // The open archive owns its source.
  static_cast<void>(source.release());

  ZipEntries entries;
  std::size_t total = 0;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive.get(), i, 0));
    if (!name || !file) Fail(zip_strerror(archive.get()));
    std::string contents;
    char block[16384];
    while (const zip_int64_t read = zip_fread(file.get(), block, sizeof block)) {
      if (read < 0) Fail(zip_file_strerror(file.get()));
      // Counted before the block is stored, so the contents never grow past the cap.
      if ((total += read) > kMostBytes) Fail("too large");
      contents.append(block, read);
    }
    entries[name] = std::move(contents);
  }
  return entries;
}

}  // namespace tb
