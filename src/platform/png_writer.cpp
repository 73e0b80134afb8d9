/*
 * Turns page 0 of the screen into a 16-colour PNG and writes it to a file. SavePng packs the
 * pixels two to a byte, opens the file and hands both to WritePng, which makes the libpng calls.
 * All failures end as one text: OnPngError stores libpng's message in the string WritePng was
 * given, and SavePng puts the path before it. SavePng owns the file and the pixel memory
 * throughout, so a jump out of libpng leaks neither.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/system_reason.h"

namespace quorix::platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors through this callback and then longjmps out of the
// writing calls; the message is kept for the caller.
void OnPngError(png_structp png, png_const_charp message) {
  // The error pointer is the address of failure, registered in png_create_write_struct.
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  if (text != nullptr) *text = message;
  // libpng requires that an error handler does not return; this resumes at the setjmp in WritePng.
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// The libpng part lives apart from any object with a destructor, because
// longjmp skips destructors.
bool WritePng(std::FILE* file, const Framebuffer& screen, const std::vector<png_bytep>& rows,
              std::string& failure) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  if (png == nullptr) {
    failure = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    failure = "out of memory";
    return false;
  }
  // Zero on the first pass; nonzero when OnPngError jumped back, with failure already filled in.
  // png and info are not assigned after this point, so both still hold their values for the
  // cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // The bit depth of 4 must agree with the packing in SavePng, two pixels to a byte.
  png_set_IHDR(png, info, Framebuffer::kWidth, Framebuffer::kHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  const std::array<Rgb, 16> colours = PaletteColours(screen);
  for (std::size_t i = 0; i < colours.size(); ++i)
    palette[i] = png_color{colours[i].r, colours[i].g, colours[i].b};
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePng(const Framebuffer& screen, const std::string& path, std::string* error) {
  std::string failure;
  auto fail = [&](const std::string& reason) {
    if (error != nullptr) *error = "Cannot write " + path + ": " + reason;
    return false;
  };

  // Two pixels to a byte, the left one in the high half.
  constexpr int kRowBytes = Framebuffer::kWidth / 2;
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(kRowBytes) * Framebuffer::kHeight);
  // These pointers lead into packed, which must not be resized before WritePng is done.
  std::vector<png_bytep> rows(Framebuffer::kHeight);
  const std::vector<std::uint8_t>& page = screen.Page(0);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    std::uint8_t* row = packed.data() + static_cast<std::size_t>(y) * kRowBytes;
    for (int x = 0; x < Framebuffer::kWidth; x += 2) {
      const std::size_t at = Framebuffer::IndexOf(x, y);
      // Indices 5 and 12 become 0x5C. The mask keeps stray high bits out of the neighbouring
      // pixel.
      row[x / 2] = static_cast<std::uint8_t>(((page[at] & 15) << 4) | (page[at + 1] & 15));
    }
    rows[static_cast<std::size_t>(y)] = row;
  }

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(SystemReason(errno));
  if (!WritePng(file.get(), screen, rows, failure)) return fail(failure);
  // Buffered bytes may reach the disk only now, so a full disk can show up here first.
  if (std::fflush(file.get()) != 0 || std::ferror(file.get())) return fail(SystemReason(errno));
  // release() gives up ownership first, or the deleter would close the file a second time.
  if (std::fclose(file.release()) != 0) return fail(SystemReason(errno));
  return true;
}

}  // namespace quorix::platform
