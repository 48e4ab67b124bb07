#pragma once
// What the user may switch on in the Extras menu beyond the window of the program's design.
// All of it is off at the first start, and the switches are remembered between runs.

struct TExtras {
    bool OsculatingCircle = false; // "Krümmungskreis"
    bool Normal = false;           // "Normale"
    bool CurvaturePoints = false;  // "Wendepunkte und Scheitel"
    bool Gaps = false;             // "Definitionslücken aussparen"
    bool Presentation = false;     // "Präsentation (Beamer)"
    bool ZoomAndPan = false;       // "Zoomen und Verschieben"
    bool ValueTable = false;       // "Wertetabelle anzeigen"

    bool operator==(const TExtras&) const = default;
};
