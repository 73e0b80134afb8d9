#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "gui/graphics.h"

namespace quorix::platform {
class DataFiles;
}

namespace quorix::gui {

// A sprite picture as a picture file holds it: two images of the same size
// in the image layout, the picture and then its mask. w and h are the width
// and height minus 1, as in the image header.
struct SpritePicture {
  int w = 0;
  int h = 0;
  Image picture;
  Image mask;
};

// Why a picture file was refused, as start-up shows it on the text screen:
// `message`, then `prompt`, then it waits for the user to press Enter.
struct PictureFailure {
  std::string message;
  std::string prompt;
  bool operator==(const PictureFailure&) const = default;
};

using PictureResult = std::variant<SpritePicture, PictureFailure>;

// The bytes of a picture file. Refused unless they are exactly two images of
// one size no larger than the screen with the same header, so that nothing
// is read past the end or drawn from a size the file only claims.
PictureResult ReadPictureFile(std::string_view name, std::string_view bytes);
// The same for a file among the data files; a missing one is "File not
// found", one that is there but cannot be read says why.
PictureResult LoadPictureFile(platform::DataFiles& dataFiles, std::string_view name);

}  // namespace quorix::gui
