/*
 * Paints labels and other drawing into a sprite's own picture. The work happens on hidden page 1,
 * where the current picture is put down, painted over and given a new mask, and drawing then
 * returns to page 0. While a label is set, the unlabelled picture and mask are held aside, and the
 * next label starts from them.
 */
#include "gui/labelled_sprite.h"

#include <algorithm>

#include "gui/drawing_guards.h"
#include "gui/toolkit.h"
#include "gui/view_rect.h"

namespace quorix::gui {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr int kHiddenPage = 1;
constexpr int kVisiblePage = 0;
constexpr int kLabelSize = 4;
constexpr int kLabelBack = 2;
constexpr int kLabelText = 1;

}  // namespace

LabelledSprite::LabelledSprite(Toolkit& toolkit, int x, int y, int w, int h) : Sprite(toolkit, x, y, w, h) {}

LabelledSprite::LabelledSprite(Toolkit& toolkit, int x, int y, const SpritePicture& picture)
    : Sprite(toolkit, x, y, picture.w, picture.h) {
  // The reader has checked that both images have the size of the header.
  if (picture.picture.size() == picture_.size() && picture.mask.size() == mask_.size()) {
    // If either size differs, neither image is taken, so picture and mask never come from two
    // sources.
    picture_ = picture.picture;
    mask_ = picture.mask;
  }
}

void LabelledSprite::Done() {
  Hide();
  hasPlain_ = false;
  plainPicture_.clear();
  plainMask_.clear();
}

void LabelledSprite::ComposeOnHiddenPage(const std::function<void(Graphics&)>& paint) {
  Graphics& g = toolkit_.graphics;
  SavedDrawingState saved(g);
  g.SetActivePage(kHiddenPage);
  g.ClearDevice();
  ScreenViewport.Activate(g);
  g.PutImage(Left(), Top(), picture_);
  paint(g);
  MakeMask(x_, y_);
  g.SetActivePage(kVisiblePage);
}

void LabelledSprite::PaintPicture(const std::function<void(Graphics&)>& paint) { ComposeOnHiddenPage(paint); }

void LabelledSprite::SetLabel(std::string_view text, LabelPlace place) {
  if (text == label_) return;
  // Copied for the first label only: when A is replaced by B the copy already exists and still
  // holds no text.
  if (!hasPlain_ && !text.empty()) {
    plainPicture_ = picture_;
    plainMask_ = mask_;
    hasPlain_ = true;
  }
  const bool wasShown = shown_;
  Hide();
  if (hasPlain_) {
    picture_ = plainPicture_;
    mask_ = plainMask_;
  }
  std::string shownText(text);
  if (shownText.size() > kShownMax) shownText = shownText.substr(0, kLabelMax) + ".";

  ComposeOnHiddenPage([&](Graphics& g) {
    if (shownText.empty()) return;
    g.SetTextStyle(TextFont::Small, kLabelSize);
    g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Bottom);
    const int th = g.TextHeight(shownText) + 1;
    const int tw = g.TextWidth(shownText) + 2;
    // yb is the label's bottom row. With y_ 100, h_ 40 and th 9, Top gives 90 and a bar over rows
    // 81 to 90; Bottom gives 120 and rows 111 to 120.
    const int yb = place == LabelPlace::Top ? y_ - h_ / 2 + th + 1 : y_ + h_ / 2;
    g.SetFillStyle(FillPattern::Solid, kLabelBack);
    g.Bar(x_ - tw / 2 - 1, yb - th, x_ + tw / 2 + 1, yb);
    g.SetColor(kLabelText);
    g.OutTextXY(x_, yb - 2, shownText);
    g.Rectangle(x_ - tw / 2 - 1, yb - th, x_ + tw / 2 + 1, yb);
  });
  if (hasPlain_) {
    // A pixel stays transparent only where the plain mask has it transparent.
    const std::size_t size = std::min(mask_.size(), plainMask_.size());
    // The new mask makes colour-0 pixels transparent, even those the plain mask has opaque; the
    // AND undoes that. The loop starts behind the image header.
    for (std::size_t i = kHeaderBytes; i < size; ++i) mask_[i] &= plainMask_[i];
  }
  if (wasShown || !text.empty() || hasPlain_) Draw();

  if (text.empty() && hasPlain_) {
    hasPlain_ = false;
    plainPicture_.clear();
    plainMask_.clear();
  }
  label_ = std::string(text.substr(0, kLabelMax));
}

}  // namespace quorix::gui
