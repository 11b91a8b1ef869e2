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

TEST(FensterPosition, ClampKeepsFiftyPixelsVisible) {
  const BildschirmFlaeche single{0, 0, 1920, 1080};
  struct Case {
    int links, oben, breite, hoehe;
    int erwLinks, erwOben;
  } cases[] = {
      {-5000, 10, 800, 600, -750, 10},  {5000, 10, 800, 600, 1870, 10}, {100, 5000, 800, 600, 100, 1030},
      {100, -900, 800, 600, 100, -550}, {100, 100, 800, 600, 100, 100},
  };
  for (const auto& c : cases) {
    const auto p = KlemmeFensterPosition({1920, c.links, c.oben, c.breite, c.hoehe, 0}, single);
    EXPECT_EQ(p.links, c.erwLinks);
    EXPECT_EQ(p.oben, c.erwOben);
  }
  // A monitor left of the primary one: the maximum is still width - 50 from the origin.
  const auto links = KlemmeFensterPosition({1920, 5000, 0, 800, 600, 0}, {-1920, 0, 3840, 1080});
  EXPECT_EQ(links.links, 3790);
  // When the minimum lies above the maximum, the minimum wins.
  const auto eng = KlemmeFensterPosition({1920, 0, 0, 100, 600, 0}, {200, 0, 100, 1080});
  EXPECT_EQ(eng.links, 150);
}

}  // namespace kalmora
