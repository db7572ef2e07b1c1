/*
 * Checks PNG bytes when they arrive and turns them into pixels later. CheckedPng reads the size
 * from the header and walks the chunks with their checksums, without unpacking the picture. Decode
 * unpacks the same bytes anew at each call and keeps no copy, while LoadPng runs the check once
 * for each path.
 */
#include "platform/core/png.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <array>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

namespace pellumar {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
  static constexpr auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
      table[byte] = byte;
      for (int bit = 0; bit < 8; ++bit) table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? 0xedb88320 : 0);
    }
    return table;
  }();
  std::uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) crc = kTable[(crc ^ byte) & 0xff] ^ crc >> 8;
  return ~crc;
}

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
  return value;
}

// A chunk is its length, its type, its data, and a checksum of the last two.
bool ChunksAreWhole(std::string_view bytes) {
  // The framing is four bytes each for length, type and checksum, so 13 bytes of data make a chunk
  // of 25.
  constexpr std::size_t kSignature = 8, kFraming = 12;
  for (bytes.remove_prefix(kSignature); bytes.size() >= kFraming;) {
    const std::size_t length = BigEndian(bytes);
    // Subtracting from the size, rather than adding to the length, cannot overflow even where
    // size_t has 32 bits.
    if (length > bytes.size() - kFraming) return false;
    if (Crc32(bytes.substr(4, length + 4)) != BigEndian(bytes.substr(length + 8))) return false;
    if (bytes.substr(4, 4) == "IEND") return true;
    bytes.remove_prefix(length + kFraming);
  }
  // The bytes ran out before an IEND chunk, so the file was cut short.
  return false;
}

const stbi_uc* Data(const std::string& bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

}  // namespace

Png CheckedPng(std::string name, std::string bytes) {
  IVec2 size{0};
  // The header check must come first: the chunk walk drops the eight signature bytes without
  // looking whether there are that many.
  if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr) ||
      !ChunksAreWhole(bytes)) {
    Fatal("{} is damaged", name);
  }
  return {std::move(name), std::move(bytes), size};
}

const Png& LoadPng(std::string_view assetPath) {
  return LoadOnce<Png>(assetPath,
                       [=] { return CheckedPng(fmt::format("assets/{}", assetPath), ReadAsset(assetPath)); });
}

Pixels Png::Decode() const {
  Pixels pixels;
  stbi_uc* decoded = stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &pixels.size.x,
                                           &pixels.size.y, nullptr, 4);
  if (!decoded) Fatal("{} is damaged", name);
  pixels.rgba.assign(decoded, decoded + 4 * size.x * size.y);
  stbi_image_free(decoded);
  return pixels;
}

bool SavePng(const Pixels& pixels, const std::string& path) {
  return stbi_write_png(path.c_str(), pixels.size.x, pixels.size.y, 4, pixels.rgba.data(), 0) != 0;
}

}  // namespace pellumar
