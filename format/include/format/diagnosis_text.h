#pragma once
// Diagnoses of formulas and failed samples as the user reads them: one line of UTF-8 each.
// Each language has a function of its own over the same kinds.

#include "expr/diagnosis.h"
#include "expr/sample_failures.h"

#include <string>

// "Unbekanntes Zeichen „π“ an Stelle 1 – für π schreibe PI"
std::string GermanDiagnosisText(const TFormulaDiagnosis& diagnosis);

// "Die Formel ist in Ordnung": a formula without diagnosis.
std::string GermanSoundFormulaText();

// "f ist für 48 % der x nicht definiert (z. B. x = −1)"; empty if no sample failed.
std::string GermanFailuresText(const TSampleFailures& failures);
