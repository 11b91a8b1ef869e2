#pragma once
#include <string>
#include <string_view>

namespace kalmora {

class CMaterialDaten;

// The plant-typical grading table (STS_TABELLE) of the mixtures 0/32, 0/45 and 0/56.

// The material's SOLLKURVEN for the regulation, and its index-th "¿"-separated entry.
std::string HoleSollkurven(const CMaterialDaten& material, const std::string& vorschriftId);
std::string HoleSollkurvenEintrag(std::string_view liste, int index);
// "%07.3f" of the size ("," or "."): 0,5 and 0.50 both give "000.500".
std::string FormatiereSiebSchluessel(std::string_view groesse);

// The plant-typical passings at the check sieves; one stored as no number or as no passing (outside
// 0 to 100) leaves its position empty, as do the tolerance bounds built from it.
std::string BildeWerktypischeSieblinie(std::string_view zusammensetzung, std::string_view siebe);
std::string BildeToleranzbereiche(std::string_view werte, std::string_view toleranzen);
std::string BildeIstDurchgaenge(std::string_view siebe, std::string_view turm, std::string_view durchgaenge);
// The difference of the passings of each sieve pair; with the masses (AUSWAAGEN, and the dry mass
// where known) or the shares (PROZ) of the passings before their display rounding, rounded once,
// without them of the passings shown.
std::string BildeSiebdifferenzen(std::string_view paare, std::string_view turm, std::string_view durchgaenge,
                                 std::string_view anteile = {}, std::string_view massen = {},
                                 std::string_view gesamt = {});

// The table for the given target curves (the value of SOLLKURVEN of one regulation), the
// material and the dialog's SUMPROZ, PROZ and AUSWAAGEN lists; "" when no table applies.
std::string BildeStsTabelle(std::string_view sollkurven, const CMaterialDaten& material, std::string_view sumProz,
                            std::string_view proz = {}, std::string_view auswaagen = {}, std::string_view gesamt = {});

}  // namespace kalmora
