#include "werk/basis/GepackteListen.h"

#include <gtest/gtest.h>

namespace kalmora {

TEST(GepackteListen, SucheListenWert) {
  struct Fall {
    const char* liste;
    const char* key;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"A¿1|B=2|C¿x=y", "A", "1"},
      {"A¿1|B=2|C¿x=y", "B", "2"},    // an element without "¿" splits at "="
      {"A¿1|B=2|C¿x=y", "C", "x=y"},  // "¿" wins over an earlier "="
      {"K=v¿w", "K=v", "w"},
      {"A¿1|A¿2", "A", "1"},     // the first match
      {"A¿1||C¿3", "C", ""},     // the list ends at its first empty element
      {"A¿1|B¿2  ", "B", "2"},   // trailing blanks of the list are cut
      {"A¿1", "a", ""},          // keys compare exactly
      {"ohne|A¿1", "ohne", ""},  // an element without separator has no key
      {"ohne|A¿1", "A", "1"},
      {"", "A", ""},
      {"A¿", "A", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(SucheListenWert(f.liste, f.key), f.erwartet) << f.liste << " / " << f.key;
}

TEST(GepackteListen, LeseListeInMap) {
  kalmora::KeyValueMap map{{"ALT", "bleibt"}, {"A", "wird ersetzt"}};
  LeseListeInMap("A¿1|ohne|B=2|A¿3|C¿x=y¿z||D¿nie  ", map);
  const kalmora::KeyValueMap erwartet = {{"ALT", "bleibt"}, {"A", "3"}, {"B", "2"}, {"C", "x=y¿z"}};
  EXPECT_EQ(map, erwartet);
}

TEST(GepackteListen, BaueListeAusMapReadsBack) {
  EXPECT_EQ(BaueListeAusMap({}), "");
  EXPECT_EQ(BaueListeAusMap({{"A", "1"}}), "A¿1");
  const kalmora::KeyValueMap map = {{"B|x", "y¿z"}, {"A", ""}, {"C", "a=b"}, {"D", "&%$}#§"}};
  const std::string liste = BaueListeAusMap(map);
  EXPECT_EQ(liste, "A¿|B;x¿y z|C¿a=b|D¿&%$}#§");
  kalmora::KeyValueMap zurueck;
  LeseListeInMap(liste, zurueck);
  const kalmora::KeyValueMap erwartet = {{"B;x", "y z"}, {"A", ""}, {"C", "a=b"}, {"D", "&%$}#§"}};
  EXPECT_EQ(zurueck, erwartet);
}

TEST(GepackteListen, HoleMapWertDoesNotAddTheKey) {
  const kalmora::KeyValueMap map{{"A", "1"}};
  EXPECT_EQ(HoleMapWert(map, "A"), "1");
  EXPECT_EQ(HoleMapWert(map, "B"), "");
  EXPECT_EQ(map.size(), 1u);
}

}  // namespace kalmora
