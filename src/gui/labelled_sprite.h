#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gui/picture_file.h"
#include "gui/sprite.h"

namespace quorix::gui {

enum class LabelPlace { Top, Bottom };

// A sprite with a short text label drawn into its picture: the floppy
// numbers at the top, the virus's name at the bottom. The unlabelled picture
// and mask are kept while a label is set, so that a new label never sits on
// an old one.
class LabelledSprite : public Sprite {
 public:
  static constexpr std::size_t kLabelMax = 6;
  static constexpr std::size_t kShownMax = 7;  // a longer text shows its first 6 and "."

  // The screen under the rectangle is its picture, as for a Sprite.
  LabelledSprite(Toolkit& toolkit, int x, int y, int w, int h);
  // The picture and the mask come from a picture file.
  LabelledSprite(Toolkit& toolkit, int x, int y, const SpritePicture& picture);

  void Done() override;

  // The picture := what `paint` draws over the current picture on the
  // cleared hidden page; its colour-0 pixels are transparent. The user never
  // sees the hidden page.
  void PaintPicture(const std::function<void(Graphics&)>& paint);

  // Nothing when the text is the label already. Otherwise the label is drawn
  // into the plain picture, the sprite drawn again, and the first 6
  // characters kept as the label; an empty text brings the plain picture back.
  void SetLabel(std::string_view text, LabelPlace place);
  const std::string& Label() const { return label_; }

 private:
  // On page 1 with the whole screen as viewport: cleared, the picture put
  // at the sprite's place, then `paint`; the mask made from what shows.
  void ComposeOnHiddenPage(const std::function<void(Graphics&)>& paint);

  std::string label_;
  bool hasPlain_ = false;
  Image plainPicture_, plainMask_;
};

}  // namespace quorix::gui
