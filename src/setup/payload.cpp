/*
 * Reads the gzip-compressed tar archive that is appended to the setup program and ends in a
 * fixed-size trailer. FindAppendedPayload reads that trailer to find where the archive starts and
 * how long it is. Walk streams the archive through GzStream, reads the ustar, GNU long-name and
 * pax headers, and offers each file's data through a read function limited to that file, then
 * skips whatever the caller left unread. TPayload::Load walks the archive once to build the item
 * list and read the manifest. TPayload::Extract walks it a second time and matches each entry with
 * that list by position, so the archive must not change between the two walks. Only the manifest's
 * text is held in memory.
 */
#include "setup/payload.h"

#include <zlib.h>

#include <cstring>
#include <map>
#include <sstream>

namespace brivv::setup {
namespace {

// Tar works in 512-byte blocks: every header is one block and every data section is padded up to a
// whole block.
constexpr std::size_t kBlock = 512;
// Limits on what an archive can make us hold: a long name, a pax header, the manifest.
constexpr std::uint64_t kMaxNameSize = 4096;
// This limit also caps the manifest's size in TPayload::Load.
constexpr std::uint64_t kMaxHeaderDataSize = 64 * 1024;

// Deleter that lets a std::unique_ptr close the stdio file when it goes away.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The decompressed stream of a gzip member lying at [offset, offset + size) of a file.
class GzStream {
 public:
  // inflateEnd is called only after inflateInit2 succeeded, so a stream whose Open failed early is
  // never ended.
  ~GzStream() {
    if (m_initialised) inflateEnd(&m_z);
  }

  // Must be called before ReadExactly. m_left is the number of compressed bytes still allowed, so
  // the decompressor never reads past the archive into the trailer. The window bits 15 + 16 make
  // zlib expect a gzip wrapper rather than a raw zlib stream.
  Status Open(const PayloadLocation& location) {
    m_file.reset(std::fopen(location.file.c_str(), "rb"));
    if (!m_file) return Status::Error("cannot open " + location.file + ": " + std::strerror(errno));
    if (fseeko(m_file.get(), static_cast<off_t>(location.offset), SEEK_SET) != 0) {
      return Status::Error("cannot read " + location.file);
    }
    m_left = location.size;
    std::memset(&m_z, 0, sizeof m_z);
    if (inflateInit2(&m_z, 15 + 16) != Z_OK) return Status::Error("cannot start decompression");
    m_initialised = true;
    return {};
  }

  // Fills exactly n bytes, or fails: the archive ended early or is damaged.
  Status ReadExactly(char* out, std::size_t n) {
    m_z.next_out = reinterpret_cast<Bytef*>(out);
    m_z.avail_out = static_cast<uInt>(n);
    while (m_z.avail_out > 0) {
      if (m_ended) return Status::Error("the installation archive ends early");
      // Input is refilled only once zlib has used all of it. Each refill reads at most the smaller
      // of the buffer size and the remaining archive length.
      if (m_z.avail_in == 0) {
        const std::size_t want =
            m_left < sizeof m_in ? static_cast<std::size_t>(m_left) : sizeof m_in;
        const std::size_t got = want ? std::fread(m_in, 1, want, m_file.get()) : 0;
        // got is 0 both when the archive's bytes are used up (want is 0) and when fread fails.
        // Either way the output still lacks bytes, so the read fails.
        if (got == 0) return Status::Error("the installation archive ends early");
        m_left -= got;
        m_z.next_in = m_in;
        m_z.avail_in = static_cast<uInt>(got);
      }
      const int rc = inflate(&m_z, Z_NO_FLUSH);
      // A stream end that fills the output exactly still succeeds. Any later call fails at the top
      // of the loop because m_ended is set.
      if (rc == Z_STREAM_END) {
        m_ended = true;
      } else if (rc != Z_OK) {
        return Status::Error("the installation archive is damaged");
      }
    }
    return {};
  }

  // gzip data cannot be seeked, so skipping means decompressing into a scratch buffer, 16 KiB at a
  // time.
  Status Skip(std::uint64_t n) {
    char buffer[16384];
    while (n > 0) {
      const std::size_t step = n < sizeof buffer ? static_cast<std::size_t>(n) : sizeof buffer;
      if (Status s = ReadExactly(buffer, step); !s) return s;
      n -= step;
    }
    return {};
  }

 private:
  std::unique_ptr<std::FILE, FileCloser> m_file;
  z_stream m_z{};
  bool m_initialised = false;
  bool m_ended = false;
  std::uint64_t m_left = 0;
  Bytef m_in[65536];
};

// Parses a tar numeric field: leading spaces, then octal digits, which must end at the field's
// width or at a NUL or space. For example, "0000644\0" gives 420. A base-256 field, whose first
// byte is not a digit, clears *ok. *ok is only ever cleared, never set, so callers can check it
// once after several fields. An all-NUL field gives 0.
std::uint64_t Octal(const char* field, std::size_t width, bool* ok) {
  std::uint64_t value = 0;
  std::size_t i = 0;
  while (i < width && field[i] == ' ') ++i;
  for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
    // Checked before the multiplication by 8, so a value that would pass 64 bits fails instead of
    // wrapping.
    if (value > (UINT64_MAX >> 3)) {
      *ok = false;
      return 0;
    }
    value = value * 8 + static_cast<std::uint64_t>(field[i] - '0');
  }
  if (i < width && field[i] != '\0' && field[i] != ' ') *ok = false;
  return value;
}

// Stops at the first NUL, but also copes with a name that fills the whole field with no
// terminator.
std::string Field(const char* field, std::size_t width) {
  return std::string(field, strnlen(field, width));
}

// Rounds up to a whole block: 1 gives 512, 512 stays 512, 0 stays 0.
std::uint64_t Padded(std::uint64_t size) { return (size + kBlock - 1) / kBlock * kBlock; }

// The "path" and "linkpath" records of a pax extended header ("LEN KEY=VALUE\n" each).
void ParsePax(const std::string& data, std::string* path, std::string* linkPath) {
  std::size_t at = 0;
  while (at < data.size()) {
    const std::size_t space = data.find(' ', at);
    if (space == std::string::npos) return;
    // A length that does not start with a digit gives 0, which stops the parse on the next line.
    const std::size_t length = std::strtoul(data.c_str() + at, nullptr, 10);
    if (length == 0 || at + length > data.size() || data[at + length - 1] != '\n') return;
    // The record keeps only "KEY=VALUE", without the length, the space or the newline. In the
    // example above, at is 0, space is 2 and length is 15, which gives 11 characters.
    const std::string record = data.substr(space + 1, at + length - space - 2);
    const std::size_t eq = record.find('=');
    if (eq != std::string::npos) {
      const std::string key = record.substr(0, eq);
      if (key == "path") *path = record.substr(eq + 1);
      if (key == "linkpath") *linkPath = record.substr(eq + 1);
    }
    at += length;
  }
}

// Walks the archive's entries; data of each file entry is offered to onItem through read,
// and whatever it leaves unread is skipped.
Status Walk(const PayloadLocation& location,
            const std::function<Status(PayloadItem&, const TPayload::ReadFn&)>& onItem) {
  // GzStream holds a 64 KiB input buffer, and this instance lives on the stack for the whole walk.
  GzStream gz;
  if (Status s = gz.Open(location); !s) return s;
  std::string longName, longLink;
  char header[kBlock];
  for (;;) {
    if (Status s = gz.ReadExactly(header, kBlock); !s) return s;
    // Only the first byte is checked. The walk ends successfully here without reading the second
    // zero block or anything after it.
    if (header[0] == '\0') return {};  // the end-of-archive block
    bool ok = true;
    unsigned sum = 0;
    // The checksum is the unsigned sum of all 512 header bytes, with the 8-byte checksum field
    // itself counted as spaces.
    for (std::size_t i = 0; i < kBlock; ++i) {
      sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
    }
    if (Octal(header + 148, 8, &ok) != sum || !ok) {
      return Status::Error("the installation archive is damaged (bad header)");
    }
    const std::uint64_t size = Octal(header + 124, 12, &ok);
    const char type = header[156];
    if (!ok) return Status::Error("the installation archive is damaged (bad size)");

    // A GNU 'L' or 'K' entry, or a pax 'x' entry, holds the name or link target of the next entry.
    // Its data is read whole, including padding, and is capped at 4 KiB for names and 64 KiB for
    // pax headers. Other header kinds, such as pax 'g', fall through to the skip further down.
    if (type == 'L' || type == 'K' || type == 'x') {
      if (size > (type == 'x' ? kMaxHeaderDataSize : kMaxNameSize)) {
        return Status::Error("the installation archive holds an over-long name");
      }
      std::string data(static_cast<std::size_t>(Padded(size)), '\0');
      if (Status s = gz.ReadExactly(data.data(), data.size()); !s) return s;
      // Drops the padding. Field then also drops the NUL that GNU long names end with.
      data.resize(static_cast<std::size_t>(size));
      if (type == 'L') longName = Field(data.data(), data.size());
      if (type == 'K') longLink = Field(data.data(), data.size());
      if (type == 'x') ParsePax(data, &longName, &longLink);
      continue;
    }

    PayloadItem item;
    if (!longName.empty()) {
      item.path = longName;
    } else {
      // The ustar prefix at byte 345 is joined to the name with "/". Matching only five bytes of
      // the magic accepts both "ustar\0" and the GNU "ustar ".
      const std::string prefix = std::memcmp(header + 257, "ustar", 5) == 0 && header[345] != '\0'
                                     ? Field(header + 345, 155) + "/"
                                     : std::string();
      item.path = prefix + Field(header, 100);
    }
    item.linkTarget = longLink.empty() ? Field(header + 157, 100) : longLink;
    // The long name and long link apply to exactly one entry.
    longName.clear();
    longLink.clear();
    while (item.path.size() > 2 && item.path.compare(0, 2, "./") == 0) item.path.erase(0, 2);
    while (!item.path.empty() && item.path.back() == '/') item.path.pop_back();
    // Only the permission bits are kept. Because ok is shared across fields, one check below
    // covers mode, mtime and size.
    item.mode = static_cast<unsigned>(Octal(header + 100, 8, &ok)) & 07777;
    item.mtime = static_cast<std::int64_t>(Octal(header + 136, 12, &ok));
    // Only regular files carry data. Directories and symlinks get size 0.
    item.size = (type == '0' || type == '\0') ? size : 0;
    if (!ok) return Status::Error("the installation archive is damaged (bad header)");
    if (type == '5') {
      item.type = PayloadItem::Type::kDirectory;
    } else if (type == '2') {
      item.type = PayloadItem::Type::kSymlink;
    } else if (type != '0' && type != '\0') {
      // Other kinds (hard links, devices) are never put into a payload; skip them.
      if (Status s = gz.Skip(Padded(size)); !s) return s;
      continue;
    }
    // The archive's root entry is not installed.
    if (item.path.empty() || item.path == ".") {
      if (Status s = gz.Skip(Padded(size)); !s) return s;
      continue;
    }
    // One unsafe path fails the whole walk instead of skipping that entry.
    if (!IsSafeRelativePath(item.path)) {
      return Status::Error("the installation archive holds an unsafe path: " + item.path);
    }

    // left is captured by reference, so after onItem it still holds whatever the callback did not
    // read. A read reports got 0 once the file's data is used up.
    std::uint64_t left = item.size;
    const TPayload::ReadFn read = [&gz, &left](char* buffer, std::size_t capacity,
                                               std::size_t* got) -> Status {
      const std::size_t n = left < capacity ? static_cast<std::size_t>(left) : capacity;
      *got = n;
      if (n == 0) return {};
      if (Status s = gz.ReadExactly(buffer, n); !s) return s;
      left -= n;
      return {};
    };
    if (Status s = onItem(item, read); !s) return s;
    // Example: a 1000-byte file of which 600 bytes were read leaves 400, plus 24 bytes of padding
    // up to 1024, so 424 bytes are skipped.
    if (Status s = gz.Skip(left + (Padded(item.size) - item.size)); !s) return s;
  }
}

}  // namespace

// The loop runs while at <= size so that the last component is checked too. "a/" ends with an
// empty component and is rejected, and so are "a//b" and "lib/../x". Every byte below 0x20 and DEL
// is also rejected.
bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.size() > kMaxNameSize) return false;
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  std::size_t at = 0;
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(at, slash - at);
    if (part.empty() || part == "." || part == "..") return false;
    at = slash + 1;
  }
  return true;
}

// The 15-byte marker, 20 zero-padded digits and a newline make 36 bytes. For example, 1234 becomes
// "00000000000000001234". The buffer has one extra byte for snprintf's NUL, which the returned
// string leaves out.
std::string PayloadTrailer(std::uint64_t archiveSize) {
  char text[kTrailerSize + 1];
  std::snprintf(text, sizeof text, "\nBRIVV-PAYLOAD %020llu\n",
                static_cast<unsigned long long>(archiveSize));
  return std::string(text, kTrailerSize);
}

// Reads the last 36 bytes, checks the marker and the final newline, and requires all 20 middle
// bytes to be digits. The archive ends where the trailer begins. Example: a 1,000,036-byte program
// with size 400,000 gives room 1,000,000 and offset 600,000. A file shorter than the trailer
// fails, and so does a size larger than room.
Status FindAppendedPayload(const std::string& program, PayloadLocation* location) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(program.c_str(), "rb"));
  if (!f) return Status::Error("cannot open " + program + ": " + std::strerror(errno));
  if (fseeko(f.get(), 0, SEEK_END) != 0) return Status::Error("cannot read " + program);
  const off_t end = ftello(f.get());
  char trailer[kTrailerSize];
  if (end < static_cast<off_t>(kTrailerSize) ||
      fseeko(f.get(), end - static_cast<off_t>(kTrailerSize), SEEK_SET) != 0 ||
      std::fread(trailer, 1, kTrailerSize, f.get()) != kTrailerSize ||
      std::memcmp(trailer, "\nBRIVV-PAYLOAD ", 15) != 0 || trailer[kTrailerSize - 1] != '\n') {
    return Status::Error(program + " carries no installation archive");
  }
  std::uint64_t size = 0;
  for (std::size_t i = 15; i < kTrailerSize - 1; ++i) {
    if (trailer[i] < '0' || trailer[i] > '9') return Status::Error(program + ": bad trailer");
    size = size * 10 + static_cast<std::uint64_t>(trailer[i] - '0');
  }
  const auto room = static_cast<std::uint64_t>(end) - kTrailerSize;
  if (size > room) return Status::Error(program + ": bad trailer");
  *location = {program, room - size, size};
  return {};
}

// The manifest can appear anywhere in the archive, so versions are collected in a map and attached
// to the items only after the walk. The manifest itself is never added to m_items.
Status TPayload::Load(const PayloadLocation& location) {
  m_location = location;
  m_items.clear();
  m_needs.clear();
  std::map<std::string, std::string> versions;
  Status walked = Walk(location, [&](PayloadItem& item, const ReadFn& read) -> Status {
    if (item.path == kManifestName) {
      if (item.size > kMaxHeaderDataSize) return Status::Error("the manifest is too large");
      std::string text(static_cast<std::size_t>(item.size), '\0');
      std::size_t got = 0;
      // read returns at most item.size bytes, which is exactly the length of text.
      if (Status s = read(text.data(), text.size(), &got); !s) return s;
      std::istringstream lines(text);
      std::string line;
      while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, first, second;
        // Lines with fewer than three fields are ignored. If a "lib" path appears twice, the later
        // line wins.
        if (!(fields >> kind >> first >> second)) continue;
        if (kind == "lib") versions[first] = second;
        // A soname is a file name, looked up in the system's library folders.
        if (kind == "need" && IsSafeRelativePath(first) && first.find('/') == std::string::npos) {
          m_needs.push_back({first, second == "-" ? std::string() : second});
        }
      }
      return {};
    }
    // Both the "lib" directory entry and everything under "lib/" go into the library group.
    if (item.path == "lib" || item.path.compare(0, 4, "lib/") == 0) item.group = Group::kLibraries;
    m_items.push_back(item);
    return {};
  });
  if (!walked) return walked;
  for (PayloadItem& item : m_items) {
    if (const auto v = versions.find(item.path); v != versions.end()) item.version = v->second;
  }
  return {};
}

// Only files add to the total, because directories and symlinks carry size 0.
std::uint64_t TPayload::GroupSize(Group group) const {
  std::uint64_t total = 0;
  for (const PayloadItem& item : m_items) {
    if (item.group == group) total += item.size;
  }
  return total;
}

// The visitor receives the item stored by Load, which carries the group and version, rather than
// the one just parsed from the archive. The manifest is skipped here in the same way Load left it
// out, so the positions line up.
Status TPayload::Extract(
    const std::function<Status(const PayloadItem&, const ReadFn&)>& visit) const {
  std::size_t index = 0;
  return Walk(m_location, [&](PayloadItem& item, const ReadFn& read) -> Status {
    if (item.path == kManifestName) return {};
    // The list read by Load carries the group and version; the archive is the same.
    if (index >= m_items.size() || m_items[index].path != item.path) {
      return Status::Error("the installation archive changed while installing");
    }
    return visit(m_items[index++], read);
  });
}

}  // namespace brivv::setup
