/*
 * Turns the bytes of a picture file into a SpritePicture, or into a PictureFailure with text for
 * the user. LoadPictureFile fetches the bytes and reports a file that is missing or unreadable;
 * ReadPictureFile checks them before it copies anything. The size in the first header fixes how
 * long the whole file has to be, so the two halves can be split without further bounds checks.
 */
#include "gui/picture_file.h"

#include <cstdint>

#include "platform/data_files.h"
#include "platform/framebuffer.h"

namespace quorix::gui {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kTrailerBytes = 2;
constexpr int kMaxWidth = platform::Framebuffer::kWidth;
constexpr int kMaxHeight = platform::Framebuffer::kHeight;

// Low byte first; the caller makes sure that at + 1 lies within bytes.
int Word(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

constexpr const char* kHitReturn = "Hit return ...";

PictureFailure Damaged(std::string_view name) {
  return PictureFailure{"Picture file damaged: " + std::string(name), kHitReturn};
}

}  // namespace

PictureResult ReadPictureFile(std::string_view name, std::string_view bytes) {
  if (bytes.size() < kHeaderBytes) return Damaged(name);
  const int width = Word(bytes, 0) + 1;
  const int height = Word(bytes, 2) + 1;
  if (width > kMaxWidth || height > kMaxHeight) return Damaged(name);
  // Each row holds four planes of whole bytes: stored values 31 and 31 mean 32 x 32 pixels, so an
  // image takes 4 + 4 * 4 * 32 + 2 = 518 bytes and the file 1036.
  const std::size_t imageBytes =
      kHeaderBytes + 4 * static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>(height) +
      kTrailerBytes;
  if (bytes.size() != 2 * imageBytes) return Damaged(name);
  if (bytes.substr(0, kHeaderBytes) != bytes.substr(imageBytes, kHeaderBytes)) return Damaged(name);

  SpritePicture result;
  result.w = width - 1;
  result.h = height - 1;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  result.picture.assign(data, data + imageBytes);
  result.mask.assign(data + imageBytes, data + 2 * imageBytes);
  return result;
}

PictureResult LoadPictureFile(platform::DataFiles& dataFiles, std::string_view name) {
  const platform::DataFile file = dataFiles.Read(name);
  switch (file.status) {
    case platform::DataFile::Status::Read:
      break;
    case platform::DataFile::Status::Missing:
      return PictureFailure{"File not found: " + std::string(name), kHitReturn};
    case platform::DataFile::Status::Unreadable:
      return PictureFailure{platform::CannotBeRead(name, file.reason), kHitReturn};
  }
  return ReadPictureFile(name, file.bytes);
}

}  // namespace quorix::gui
