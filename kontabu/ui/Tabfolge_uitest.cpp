#include <gtest/gtest.h>

#include "kontabu/AdressDatei.h"
#include "kontabu/ui/NeuDlg.h"
#include "testing/ui/TabFolge.h"

namespace kalmora {
namespace {

// Tab walks through the address fields in the order they stand, the multi-line name included.
TEST(TabFolge, AddressDialogVisitsEveryFieldInTheOrderShown) {
  CAdressDatei adressen;
  CNeuDlg dlg(AdressTexte{}, adressen);
  dlg.show();
  QWidget* erstes = dlg.findChild<QWidget*>(QStringLiteral("nummer"));
  ASSERT_NE(erstes, nullptr);
  EXPECT_EQ(uitest::TabRunde(&dlg, erstes),
            (std::vector<std::string>{"nummer", "name", "strasse", "plz", "ort", "ok", "abbrechen"}));
}

}  // namespace
}  // namespace kalmora
