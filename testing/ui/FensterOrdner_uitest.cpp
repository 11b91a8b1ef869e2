// The screen tests of the four programs together open the windows of every folder of the code.
#include <gtest/gtest.h>

#include "testing/ui/Bildschirm.h"

namespace kalmora {

TEST(FensterOrdner, EveryFolderWithAWindowIsOpenedByAScreenTest) {
  std::vector<std::string> geprueft;
  for (const auto* liste :
       {&bildschirm::kGemeinsameFensterOrdner, &bildschirm::kWerkSeitenOrdner, &bildschirm::kWerkPruefOrdner,
        &bildschirm::kWerkeFensterOrdner, &bildschirm::kSortelFensterOrdner, &bildschirm::kKontabuFensterOrdner})
    geprueft.insert(geprueft.end(), liste->begin(), liste->end());
  bildschirm::DialogKlassen klassen;
  const std::map<std::string, std::set<std::string>> fenster = bildschirm::LeseFensterKlassen(klassen);
  ASSERT_GT(fenster.size(), 50u) << "the window classes are read from the code";
  for (const auto& [klasse, orte] : fenster) {
    for (const std::string& ort : orte) {
      bool drin = false;
      for (const std::string& o : geprueft) drin = drin || (ort + "/").rfind(o + "/", 0) == 0;
      EXPECT_TRUE(drin) << klasse << " in " << ort << ": no screen test opens the windows of that folder";
    }
  }
  // The main windows count, each program's own.
  ASSERT_EQ(fenster.count("CMainFrame"), 1u);
  EXPECT_EQ(fenster.at("CMainFrame"), (std::set<std::string>{"kontabu/ui", "werk/app"}));
}

}  // namespace kalmora
