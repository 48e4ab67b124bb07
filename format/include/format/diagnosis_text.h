#pragma once
// Diagnoses of formulas and failed samples as the user reads them: one line each, built from
// a sentence template of the context "Diagnosis" and its arguments (format/message_template.h).

#include "expr/diagnosis.h"
#include "expr/sample_failures.h"
#include "format/message_template.h"

#include <optional>
#include <string>

// "Unbekanntes Zeichen „%1“ an Stelle %2 – für %1 schreibe %3" with "π", "1" and "PI"; a
// note of ArgumentRangeNote alike.
TMessage DiagnosisMessage(const TFormulaDiagnosis& diagnosis);

// "Die Formel ist in Ordnung": a formula without diagnosis.
TMessage SoundFormulaMessage();

// "f ist für %1 % der x nicht definiert (z. B. x = %2)" with "48" and "−1", the example with
// `decimalMark`; nothing if no sample failed.
std::optional<TMessage> FailuresMessage(const TSampleFailures& failures, char decimalMark = ',');

// The same in German, as the command-line tool prints them: "Unbekanntes Zeichen „π“ an
// Stelle 1 – für π schreibe PI"; GermanFailuresText is empty if no sample failed.
std::string GermanDiagnosisText(const TFormulaDiagnosis& diagnosis);
std::string GermanSoundFormulaText();
std::string GermanFailuresText(const TSampleFailures& failures);
