// The console keeps its pixels back until the screen is looked at. Each test
// runs the same steps on two screens: one with the console, one with a plain
// text window of the same place and colours, which draws at once. Whatever
// reads the first screen, and whenever, must see the second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "gui/console_window.h"
#include "gui/draw_helpers.h"
#include "gui/text_window.h"
#include "gui_fixture.h"
#include "platform/frame_composer.h"
#include "platform/png_writer.h"
#include "platform/shown_frame.h"

namespace quorix::gui::testing {
namespace {

// The console as the desktop places it: 41 columns, 16 rows.
constexpr int kX1 = 15, kY1 = 35, kX2 = 345, kY2 = 182;
constexpr int kText = 15, kBack = 3;

class SideBySide {
 public:
  SideBySide() {
    // Pixels the windows never wrote, which a scroll must move as they are.
    FillWithPattern(kept.screen);
    FillWithPattern(eager.screen);
    console.emplace(kept.toolkit, kX1, kY1, kX2, kY2, kText, kBack);
  }

  // The same step on both windows, each with its own toolkit.
  void Both(const std::function<void(TextWindow&, FreshGui&)>& step) {
    step(*console, kept);
    step(plain, eager);
  }

  FreshGui kept, eager;
  std::optional<ConsoleWindow> console;
  TextWindow plain{eager.toolkit, kX1, kY1, kX2, kY2, kText, kBack};
};

void WriteRows(TextWindow& window, int rows) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  for (int row = 0; row < rows; ++row) {
    window.WriteLine("C:\\> DIR " + std::to_string(row));
    window.WriteText(all.substr(static_cast<std::size_t>(row * 7 % 200),
                                static_cast<std::size_t>(30 + row % 50)));  // wraps
    window.WriteLine("");
  }
}

// Cells written apart in one row, over pixels the window never wrote.
void WriteApart(TextWindow& window) {
  window.SetCursor(3, 5);
  window.WriteText("here");
  window.SetCursor(30, 5);
  window.WriteText("\xdb\xdb");
  window.SetCursor(1, 16);
}

// The line editor: typed text, a Backspace, a line that wraps and scrolls.
void TypeLines(TextWindow& window, FreshGui& gui) {
  for (int prompt = 0; prompt < 3; ++prompt) {
    window.WriteText("C:\\> ");
    gui.platform.PushText("copy a:x.com c:\\user");
    gui.platform.PushKey(platform::key::kBackspace);
    gui.platform.PushText(std::string(static_cast<std::size_t>(30 + prompt * 9), 'q'));
    gui.platform.PushKey(platform::key::kEnter);
    std::string line;
    while (window.EditLine(line, Remember::Yes) != EditEnd::Enter) {
    }
  }
}

struct Session {
  const char* what;
  std::function<void(TextWindow&, FreshGui&)> steps;
};

const Session kSessions[] = {
    {"cells written apart, no scroll", [](TextWindow& w, FreshGui&) { WriteApart(w); }},
    {"fewer scrolls than rows, over unwritten pixels",
     [](TextWindow& w, FreshGui&) {
       w.SetCursor(1, 12);
       WriteRows(w, 3);
       WriteApart(w);
     }},
    {"more scrolls than rows", [](TextWindow& w, FreshGui&) { WriteRows(w, 30); }},
    {"typed lines after many scrolls",
     [](TextWindow& w, FreshGui& gui) {
       WriteRows(w, 12);
       TypeLines(w, gui);
     }},
};

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Composed(const platform::Framebuffer& screen, const platform::PixelRect& region) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>((region.x1 - region.x0) * (region.y1 - region.y0)));
  if (!out.empty()) platform::ComposeIndices(screen, nullptr, region, out.data());
  return out;
}

// The first look at the screen after the steps, each way the screen is read.
struct Reader {
  const char* what;
  std::function<void(SideBySide&)> check;
};

const Reader kReaders[] = {
    {"the page",
     [](SideBySide& s) { EXPECT_TRUE(SameScreen(s.eager.screen.Page(0), s.kept.screen.Page(0))); }},
    {"pixel by pixel",
     [](SideBySide& s) {
       for (int y = kY1; y <= kY2; ++y) {
         for (int x = kX1; x <= kX2; ++x) ASSERT_EQ(s.kept.screen.Pixel(x, y), s.eager.screen.Pixel(x, y));
       }
     }},
    {"GetPixel and GetImage",
     [](SideBySide& s) {
       EXPECT_EQ(s.kept.graphics.GetPixel(kX1 + 9, kY2 - 10), s.eager.graphics.GetPixel(kX1 + 9, kY2 - 10));
       EXPECT_EQ(s.kept.graphics.GetImage(kX1, kY1, kX2, kY2), s.eager.graphics.GetImage(kX1, kY1, kX2, kY2));
     }},
    {"the PNG writer",
     [](SideBySide& s) {
       const auto base =
           std::filesystem::temp_directory_path() / ("quorix_kept_back_" + std::to_string(::getpid()));
       const std::string kept = base.string() + "_kept.png", eager = base.string() + "_eager.png";
       ASSERT_TRUE(platform::SavePng(s.kept.screen, kept, nullptr));
       ASSERT_TRUE(platform::SavePng(s.eager.screen, eager, nullptr));
       EXPECT_EQ(FileBytes(kept), FileBytes(eager));
       std::filesystem::remove(kept);
       std::filesystem::remove(eager);
     }},
    {"a copy of the screen",
     [](SideBySide& s) {
       const platform::Framebuffer copy = s.kept.screen;
       s.console.reset();  // the copy owes the console nothing
       EXPECT_TRUE(SameScreen(s.eager.screen.Page(0), copy.Page(0)));
     }},
    {"the console going away",
     [](SideBySide& s) {
       s.console.reset();
       EXPECT_TRUE(SameScreen(s.eager.screen.Page(0), s.kept.screen.Page(0)));
     }},
};

TEST(ConsoleDrawingKeptBack, EveryReaderSeesThePixelsOfAWindowThatDrawsAtOnce) {
  for (const Session& session : kSessions) {
    for (const Reader& reader : kReaders) {
      SCOPED_TRACE(std::string(session.what) + ", read by " + reader.what);
      SideBySide s;
      s.Both(session.steps);
      reader.check(s);
    }
  }
}

// A backend's frame code: a change is seen, and the area it repaints and
// what it composes there are those of the eager screen.
TEST(ConsoleDrawingKeptBack, TheShownFrameSeesTheChangeAndItsPixels) {
  for (const Session& session : kSessions) {
    SCOPED_TRACE(session.what);
    SideBySide s;
    platform::ShownFrame keptFrame, eagerFrame;
    keptFrame.Take(&s.kept.screen, std::nullopt, true);
    eagerFrame.Take(&s.eager.screen, std::nullopt, true);
    s.Both(session.steps);
    EXPECT_TRUE(keptFrame.Outdated(&s.kept.screen, std::nullopt));
    const platform::PixelRect kept = keptFrame.Take(&s.kept.screen, std::nullopt, false);
    const platform::PixelRect eager = eagerFrame.Take(&s.eager.screen, std::nullopt, false);
    EXPECT_EQ(std::tuple(kept.x0, kept.y0, kept.x1, kept.y1),
              std::tuple(eager.x0, eager.y0, eager.x1, eager.y1));
    EXPECT_EQ(Composed(s.kept.screen, kept), Composed(s.eager.screen, eager));
    EXPECT_FALSE(keptFrame.Outdated(&s.kept.screen, std::nullopt));
  }
}

// Other drawing over the console, between its steps: a box, an XOR outline
// across its edge, a picture put back, text; and drawing beside it.
TEST(ConsoleDrawingKeptBack, DrawingOverTheConsoleComesOutAsOverAWindowThatDrawsAtOnce) {
  struct Over {
    const char* what;
    std::function<void(Graphics&)> draw;
  };
  const Over overs[] = {
      {"a box",
       [](Graphics& g) {
         g.SetFillStyle(FillPattern::Solid, 7);
         g.Bar(100, 60, 300, 120);
       }},
      {"an XOR outline across the edge", [](Graphics& g) { DottedXorRectangle(g, 5, 100, 200, 190, 14); }},
      {"a picture put back",
       [](Graphics& g) { g.PutImage(kX1, kY1 + 30, g.GetImage(kX1 + 40, kY1, kX1 + 120, kY1 + 50)); }},
      {"text",
       [](Graphics& g) {
         g.SetColor(4);
         g.OutTextXY(20, 90, "over the rows");
       }},
      {"a light beside it",
       [](Graphics& g) {
         g.SetFillStyle(FillPattern::Solid, 14);
         g.Bar(406, 118, 412, 124);
       }},
  };
  for (const Over& over : overs) {
    SCOPED_TRACE(over.what);
    SideBySide s;
    s.Both([](TextWindow& w, FreshGui&) { WriteRows(w, 9); });
    over.draw(s.kept.graphics);
    over.draw(s.eager.graphics);
    s.Both([](TextWindow& w, FreshGui& gui) {
      WriteApart(w);
      TypeLines(w, gui);
    });
    EXPECT_TRUE(SameScreen(s.eager.screen.Page(0), s.kept.screen.Page(0)));
  }
}

// When the editor waits, a display step of a script or a frame sees the
// underline of the text cursor; it is gone again once the line is in.
TEST(ConsoleDrawingKeptBack, TheScreenWhileTheEditorWaitsShowsTheUnderline) {
  SideBySide s;
  s.Both([](TextWindow& w, FreshGui&) { WriteRows(w, 20); });
  std::vector<std::vector<std::uint8_t>> waiting;
  s.Both([&waiting](TextWindow& w, FreshGui& gui) {
    w.WriteText("C:\\> ");
    bool asked = false;
    gui.platform.SetInputSource([&] {
      // A look at the mouse in the middle of work is not a wait for the user.
      if (!gui.platform.AsksForUser() || asked) return !asked;
      asked = true;
      waiting.push_back(gui.screen.Page(0));
      gui.platform.PushText("ver");
      gui.platform.PushKey(platform::key::kEnter);
      return true;
    });
    std::string line;
    while (w.EditLine(line, Remember::No) != EditEnd::Enter) {
    }
    gui.platform.SetInputSource(nullptr);
  });
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_TRUE(SameScreen(waiting[1], waiting[0]));
  // The underline sits under the prompt's sixth cell, on the last row.
  const int y = kY1 + 16 * TextWindow::kLineHeight + 1;
  EXPECT_NE(waiting[0][static_cast<std::size_t>(y) * kScreenW + kX1 + 5 * 8 + 1],
            s.kept.screen.Pixel(kX1 + 5 * 8 + 1, y));
  EXPECT_TRUE(SameScreen(s.eager.screen.Page(0), s.kept.screen.Page(0)));
}

}  // namespace
}  // namespace quorix::gui::testing
