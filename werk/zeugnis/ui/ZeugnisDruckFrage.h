#pragma once
#include <string>

class QWidget;

namespace kalmora {

class CWerkSitzung;
struct ZEUGN_ITEM;

// Asked before the PDF of `zeugnis` for regulation `vorschriftId` is made: names the judged rows
// (printed or not) that are not met, the required rows without a result, the lab numbers the plant
// no longer has or whose material the regulation asks nothing of, and a client that stands in for
// the one the report number names. True when there is nothing to ask or the user answers "Ja".
bool FrageVorDemDruck(const CWerkSitzung& sitzung, const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId,
                      QWidget* eltern);

}  // namespace kalmora
