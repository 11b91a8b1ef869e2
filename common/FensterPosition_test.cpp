/*
 * Checks the position string parser against well-formed, short, zero-width and wrongly separated
 * input, plus a round trip through the writer. It then checks PasseInFlaeche against a table of
 * windows and free areas, all with the same frame.
 */
#include "common/FensterPosition.h"

#include <gtest/gtest.h>

namespace kalmora {

TEST(FensterPosition, ReadsSixNumbersWithPositiveWidth) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"1920,100,50,800,600,0", true},
      {"1920, -20,50,800,600,1 rest", true},
      {"1920,100,50,800,600", false},  // five numbers
      {"1920,100,50,0,600,0", false},  // width 0
      {"1920,100,50,800,0,0", true},   // the height is not tested
      {"", false},
      {"a,1,2,3,4,5", false},
      {"1920;100;50;800;600;0", false},
  };
  for (const auto& c : cases) EXPECT_EQ(LeseFensterPosition(c.text).has_value(), c.ok) << c.text;
  const auto p = LeseFensterPosition("1920,-20,50,800,600,-1");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->links, -20);
  EXPECT_EQ(p->zustand, -1);
  EXPECT_EQ(FormatiereFensterPosition(*p), "1920,-20,50,800,600,-1");
}

// A restored window lies whole, frame and all, on the free area of its screen: too large it
// shrinks to the area, off its edges it moves in, inside it stays as it was.
TEST(FensterPosition, FitsTheWindowToTheFreeAreaOfItsScreen) {
  // The frame is 8 on the left, 32 on top, 8 on the right and 8 at the bottom, so a fitted
  // window's inner rectangle starts at least 8 from the area's left edge and 32 from its top.
  const Fensterrahmen rahmen{8, 32, 8, 8};
  struct Fall {
    const char* name;
    Fensterflaeche fenster;
    Fensterflaeche frei;
    Fensterflaeche erwartet;
  } const faelle[] = {
      {"fits", {100, 100, 800, 600}, {0, 0, 1920, 1080}, {100, 100, 800, 600}},
      {"left at 1600x1000, opened on 1280x800", {10, 10, 1600, 1000}, {0, 0, 1280, 800}, {8, 32, 1264, 760}},
      {"wider only", {0, 40, 2000, 500}, {0, 0, 1920, 1080}, {8, 40, 1904, 500}},
      {"off to the right", {5000, 10, 800, 600}, {0, 0, 1920, 1080}, {1112, 32, 800, 600}},
      {"off to the left", {-5000, 100, 800, 600}, {0, 0, 1920, 1080}, {8, 100, 800, 600}},
      {"off the bottom", {100, 5000, 800, 600}, {0, 0, 1920, 1080}, {100, 472, 800, 600}},
      {"title bar above the screen", {100, -900, 800, 600}, {0, 0, 1920, 1080}, {100, 32, 800, 600}},
      {"below a panel at the top", {100, 10, 800, 600}, {0, 28, 1920, 1052}, {100, 60, 800, 600}},
      {"monitor left of the primary one", {-1900, 100, 800, 600}, {-1920, 0, 1920, 1080}, {-1900, 100, 800, 600}},
      {"half on the left monitor", {-300, 100, 800, 600}, {-1920, 0, 1920, 1080}, {-808, 100, 800, 600}},
      {"area smaller than the frame", {50, 50, 800, 600}, {0, 0, 10, 20}, {8, 32, 1, 1}},
  };
  // Worked cases: "off to the right" gives left = 1920-8-800 = 1112 and its top 10 moves down to
  // 32; "half on the left monitor" gives min(-300, -1920+1920-8-800) = -808; an area of 10x20
  // shrinks the size to 1x1 and leaves the corner at 8,32.
  for (const Fall& f : faelle) {
    const Fensterflaeche p = PasseInFlaeche(f.fenster, rahmen, f.frei);
    EXPECT_EQ(p.links, f.erwartet.links) << f.name;
    EXPECT_EQ(p.oben, f.erwartet.oben) << f.name;
    EXPECT_EQ(p.breite, f.erwartet.breite) << f.name;
    EXPECT_EQ(p.hoehe, f.erwartet.hoehe) << f.name;
  }
}

}  // namespace kalmora
