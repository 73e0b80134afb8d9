#include <gtest/gtest.h>

#include <string>

#include "gui/console_window.h"
#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

// The console as the desktop places it: 41 columns, 16 rows.
constexpr int kX1 = 15, kY1 = 35, kX2 = 345, kY2 = 182;
constexpr int kText = 15, kBack = 3;

class ConsoleTest : public GuiTest {
 protected:
  ConsoleTest() { console.ClearWindow(); }

  // The pixel rectangle of a text row on the screen.
  int RowTop(int row) const { return kY1 + (row - 1) * TextWindow::kLineHeight + 1; }

  ConsoleWindow console{toolkit, kX1, kY1, kX2, kY2, kText, kBack};
};

TEST_F(ConsoleTest, HasTheGeometryOfTheDesktopConsole) {
  EXPECT_EQ(console.Columns(), 41);
  EXPECT_EQ(console.Rows(), 16);
  EXPECT_TRUE(AllOf(kX1, kY1, kX2, kY2, kBack));
  EXPECT_EQ(Pixel(kX1 - 1, kY1), 0);
}

TEST_F(ConsoleTest, ALongTextFillsRowsOfColumnsMinusOneCharacters) {
  const std::string text(100, 'A');
  console.WriteText(text);
  EXPECT_EQ(console.RowText(1), std::string(40, 'A'));
  EXPECT_EQ(console.RowText(2), std::string(40, 'A'));
  EXPECT_EQ(console.RowText(3), std::string(20, 'A'));
  EXPECT_EQ(console.CursorRow(), 3);
  EXPECT_EQ(console.CursorColumn(), 21);
  // The two rows left by the wrap are heard; the third is still open.
  EXPECT_EQ(transcript.rows, (std::vector<std::string>{std::string(40, 'A'), std::string(40, 'A')}));
  // Text is drawn in colour 15 on the console's colour 3; the 41st cell stays empty.
  EXPECT_TRUE(AnyOf(kX1 + 1, RowTop(1), kX1 + 8, RowTop(1) + 7, kText));
  EXPECT_TRUE(AllOf(kX1 + 1 + 40 * 8, RowTop(1), kX2, RowTop(1) + 8, kBack));
}

// A scroll moves the rows' pixels up instead of repainting them: after many
// scrolls of every kind of row the screen must be exactly what a repaint of
// all rows from their texts gives.
TEST_F(ConsoleTest, AScrolledConsoleShowsThePixelsOfAFullRepaint) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  for (int round = 0; round < 40; ++round) {
    console.WriteLine("C:\\> DIR " + std::to_string(round));
    console.WriteText(all.substr(static_cast<std::size_t>(round * 7 % 200),
                                 static_cast<std::size_t>(30 + round % 50)));  // wraps
    console.WriteLine("");
    console.WriteLine("");  // an empty row
    console.WriteText("\xdb\xdb\xdb full cells \xdb\xdb");
    console.SetCursor(3, console.CursorRow());
    console.WriteText("over");  // written over part of the row
    console.WriteLine(std::string(static_cast<std::size_t>(round % 41), 'W'));
  }
  // The line editor: typed text, a Backspace, its blinking cursor, a line
  // that wraps and scrolls while it is typed.
  for (int prompt = 0; prompt < 6; ++prompt) {
    console.WriteText("C:\\> ");
    platform.PushText("copy a:x.com c:\\user");
    platform.PushKey(platform::key::kBackspace);
    platform.PushText(std::string(static_cast<std::size_t>(30 + prompt * 9), 'q'));
    platform.PushKey(platform::key::kEnter);
    std::string line;
    console.ReadLine(line, Remember::Yes);
  }
  const std::vector<std::uint8_t> scrolled = Page0();

  console.RepaintRows();

  EXPECT_TRUE(SameScreen(scrolled, Page0()));
  EXPECT_EQ(console.CursorRow(), 16);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST_F(ConsoleTest, TextWrittenAtTheLastColumnStartsOnTheNextRow) {
  console.SetCursor(41, 1);
  console.WriteText("AB");
  EXPECT_EQ(console.RowText(1), "");
  EXPECT_EQ(console.RowText(2), "AB");
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.CursorColumn(), 3);
}

TEST_F(ConsoleTest, WriteLineOnTheLastRowScrollsEveryRowUp) {
  for (int row = 1; row < 16; ++row) console.WriteLine("Row " + std::to_string(row));
  console.WriteText("Row 16");
  const std::vector<std::uint8_t> before = Page0();

  console.WriteLine(" end");

  for (int row = 1; row < 16; ++row) {
    EXPECT_EQ(console.RowText(row), row == 15 ? "Row 16 end" : "Row " + std::to_string(row + 1));
  }
  EXPECT_EQ(console.RowText(16), "");
  EXPECT_EQ(console.CursorRow(), 16);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorY(), 15 * TextWindow::kLineHeight + 1);
  // On the screen each row shows what the row below showed (row 15 also has " end").
  for (int row = 1; row < 15; ++row) {
    for (int y = 0; y < TextWindow::kLineHeight; ++y) {
      for (int x = kX1; x <= kX2; ++x) {
        const std::size_t now = platform::Framebuffer::IndexOf(x, RowTop(row) + y);
        const std::size_t old = now + TextWindow::kLineHeight * kScreenW;
        ASSERT_EQ(screen.Page(0)[now], before[old]) << "row " << row << " at " << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(AllOf(kX1 + 1, RowTop(16), kX2, kY2, kBack));
  EXPECT_EQ(transcript.rows.back(), "Row 16 end");
}

TEST_F(ConsoleTest, SetCursorFindsEachRowsTextAfterScrolling) {
  for (int row = 1; row <= 20; ++row) console.WriteLine("L" + std::to_string(row));
  // Rows now hold L6..L20 and an empty last row; the ring has turned.
  console.SetCursor(5, 3);
  console.WriteText("X");
  EXPECT_EQ(console.RowText(3), "L8  X");
  EXPECT_EQ(console.CursorColumn(), 6);
  EXPECT_EQ(console.CursorRow(), 3);
  EXPECT_EQ(console.CursorX(), 5 * 8 + 1);
  console.SetCursor(1, 1);
  console.WriteText("M");
  EXPECT_EQ(console.RowText(1), "M6");
  console.SetCursor(1, 16);
  console.WriteText("last");
  EXPECT_EQ(console.RowText(16), "last");
  EXPECT_EQ(console.RowText(2), "L7");
}

TEST_F(ConsoleTest, ClearWindowEmptiesEveryRowAndPaintsTheBackground) {
  console.WriteLine("something");
  console.WriteText("more");
  console.ClearWindow();
  EXPECT_EQ(console.RowText(1), "");
  EXPECT_EQ(console.RowText(2), "");
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_TRUE(AllOf(kX1, kY1, kX2, kY2, kBack));
}

TEST_F(ConsoleTest, WritingARowKeepsTheRowBelowIntact) {
  console.SetCursor(1, 2);
  console.WriteText(std::string(40, '\xDB'));  // full blocks reach the top pixel line of a cell
  const std::vector<std::uint8_t> before = Page0();
  console.SetCursor(1, 1);
  console.WriteText("over");
  for (int x = kX1; x <= kX2; ++x) {
    const std::size_t i = platform::Framebuffer::IndexOf(x, RowTop(2));
    ASSERT_EQ(screen.Page(0)[i], before[i]) << "x " << x;
  }
}

TEST_F(ConsoleTest, EveryDrawingLeavesTheWholeScreenViewportAndTheMouseAsItWas) {
  mouse.ShowMouse();
  graphics.SetViewPort(10, 10, 20, 20, true);
  console.WriteLine("hello");
  const ViewPort v = graphics.GetViewSettings();
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.y1, 0);
  EXPECT_EQ(v.x2, kScreenW - 1);
  EXPECT_EQ(v.y2, kScreenH - 1);
  EXPECT_TRUE(mouse.CursorVisible());
  EXPECT_TRUE(platform.MouseCursorVisible());
}

}  // namespace
}  // namespace quorix::gui::testing
