<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>--position nimmt eine ganze Zahl von -500 bis 500</source>
        <translation>--position takes a whole number from -500 to 500</translation>
    </message>
    <message>
        <source>--size nimmt BREITExHÖHE, jede von 1 bis 10000</source>
        <translation>--size takes WIDTHxHEIGHT, each from 1 to 10000</translation>
    </message>
    <message>
        <source>--scale nimmt eine Zahl über 0 bis 16</source>
        <translation>--scale takes a number above 0 up to 16</translation>
    </message>
    <message>
        <source>--lang nimmt de oder en</source>
        <translation>--lang takes de or en</translation>
    </message>
    <message>
        <source>--show kennt %1 nicht</source>
        <translation>--show does not know %1</translation>
    </message>
    <message>
        <source>diese Hilfe zeigen und enden</source>
        <translation>show this help and end</translation>
    </message>
    <message>
        <source>die Version zeigen und enden</source>
        <translation>show the version and end</translation>
    </message>
    <message>
        <source>LL</source>
        <translation>LL</translation>
    </message>
    <message>
        <source>die Texte in de (Deutsch) oder en (Englisch) für diesen Aufruf</source>
        <translation>the texts in de (German) or en (English) for this run</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>das Bild in DATEI zeichnen (.png, .svg oder .pdf) und enden</source>
        <translation>draw the picture into FILE (.png, .svg or .pdf) and end</translation>
    </message>
    <message>
        <source>die Wertetabelle in DATEI schreiben (CSV) und enden</source>
        <translation>write the value table into FILE (CSV) and end</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>die Formel (Vorgabe X*SIN(X+1))</source>
        <translation>the formula (default X*SIN(X+1))</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Punkt A bei x = N / 50, N von -500 bis 500 (Vorgabe 0)</source>
        <translation>point A at x = N / 50, N from -500 to 500 (default 0)</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>die Größe der Zeichnung in Pixeln (Vorgabe 826x672)</source>
        <translation>the plot&apos;s size in pixels (default 826x672)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>ein PNG K-mal so groß (Vorgabe 1: die Pixel des Fensters)</source>
        <translation>a PNG K times the size (default 1: the window&apos;s pixels)</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>was zu zeichnen ist, Namen von unten mit Kommas (Vorgabe curvature)</source>
        <translation>what to draw, a comma list of the names below (default curvature)</translation>
    </message>
    <message>
        <source>ein punktiertes Gitter statt Millimeterpapier</source>
        <translation>a dotted grid instead of graph paper</translation>
    </message>
    <message>
        <source>Millimeterpapier (die Vorgabe)</source>
        <translation>graph paper (the default)</translation>
    </message>
    <message>
        <source>weder Gitter noch Millimeterpapier</source>
        <translation>neither grid nor graph paper</translation>
    </message>
    <message>
        <source>keine Koordinatenachsen</source>
        <translation>no coordinate axes</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Zeilen der Wertetabelle im Abstand S in x (Vorgabe: jede Spalte)</source>
        <translation>rows of the value table S apart in x (default: every column)</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unerwartetes Argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>Aufruf: vellorind [OPTION]
Zeichnet den Graphen einer Funktion y = f(x), die Tangente in einem Punkt A und die
Krümmung des Graphen; ohne Optionen öffnet sich das Fenster.</source>
        <translation>Usage: vellorind [OPTION]
Draws the graph of a function y = f(x), the tangent at a point A and the curvature
of the graph; without options it opens the window.</translation>
    </message>
    <message>
        <source>Ein Bild oder eine Wertetabelle ohne Fenster, für Arbeitsblätter und Skripte:</source>
        <translation>A picture or a value table without a window, for worksheets and scripts:</translation>
    </message>
    <message>
        <source>Ohne --lang ist alles, was ohne Fenster ausgegeben oder gezeichnet wird,
englisch, wenn die erste gesetzte der Variablen LANGUAGE, LC_ALL, LC_MESSAGES
und LANG Englisch nennt, sonst deutsch; das Fenster behält die in ihm gewählte
Sprache.</source>
        <translation>Without --lang, everything printed or drawn without a window is in English if the
first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set names English, else in
German; the window keeps the language chosen in it.</translation>
    </message>
    <message>
        <source>Qt nimmt seine Einstellungen aus der Umgebung, zum Beispiel QT_QPA_PLATFORM.</source>
        <translation>Qt takes its settings from the environment, for example QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>--render und --table gehen nicht zusammen: ein Bild oder eine Tabelle je Aufruf</source>
        <translation>--render and --table cannot be combined: one picture or one table a run</translation>
    </message>
    <message>
        <source>die Optionen eines Bildes brauchen --render oder --table</source>
        <translation>the options of a picture need --render or --table</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>„vellorind --help“ liefert weitere Informationen.</source>
        <translation>Try &apos;vellorind --help&apos; for more information.</translation>
    </message>
    <message>
        <source>die Ausgabe kann nicht geschrieben werden</source>
        <translation>cannot write the output</translation>
    </message>
    <message>
        <source>die Bildart von %1 ist unbekannt: nenne die Datei *.png, *.svg oder *.pdf</source>
        <translation>cannot tell the kind of picture of %1: name it *.png, *.svg or *.pdf</translation>
    </message>
    <message>
        <source>ein PNG von %1 x %2 Pixeln ist mehr als die %3 Millionen Pixel, die ein Bild haben darf: nimm ein kleineres --size oder --scale</source>
        <translation>a PNG of %1 x %2 pixels is more than the %3 million pixels a picture may have: take a smaller --size or --scale</translation>
    </message>
    <message>
        <source>Namen für --show: curvature (bis A), fullcurvature, results, tangent, circle,
normal, inflections, gaps, presentation.</source>
        <translation>Names for --show: curvature (up to A), fullcurvature, results, tangent, circle,
normal, inflections, gaps, presentation.</translation>
    </message>
    <message>
        <source>--lesson-step braucht --lesson</source>
        <translation>--lesson-step needs --lesson</translation>
    </message>
    <message>
        <source>einen Schritt der Lektion in DATEI zeichnen; die Optionen oben gehen vor</source>
        <translation>draw a step of the lesson in FILE; the options above win</translation>
    </message>
    <message>
        <source>der Schritt N der Lektion (Vorgabe 1)</source>
        <translation>step N of the lesson (default 1)</translation>
    </message>
    <message>
        <source>die Lektion „%1“ hat %2 Schritte, keinen Schritt %3</source>
        <translation>the lesson “%1” has %2 steps, no step %3</translation>
    </message>
    <message>
        <source>%1 braucht %2 Werte</source>
        <translation>%1 needs %2 values</translation>
    </message>
    <message>
        <source>--view nimmt vier Zahlen XMIN XMAX YMIN YMAX mit XMIN &lt; XMAX und YMIN &lt; YMAX, jede von -1000000 bis 1000000</source>
        <translation>--view takes four numbers XMIN XMAX YMIN YMAX with XMIN &lt; XMAX and YMIN &lt; YMAX, each from -1000000 to 1000000</translation>
    </message>
    <message>
        <source>XMIN XMAX YMIN YMAX</source>
        <translation>XMIN XMAX YMIN YMAX</translation>
    </message>
    <message>
        <source>mindestens x von XMIN bis XMAX und y von YMIN bis YMAX, gleich skaliert</source>
        <translation>at least x from XMIN to XMAX and y from YMIN to YMAX, equally scaled</translation>
    </message>
    <message>
        <source>Eine Datei wird ganz oder gar nicht ersetzt; /dev/stdout, /dev/fd/N, Pipes und
Geräte werden direkt beschrieben: --table /dev/stdout &gt;&gt; log.csv hängt an.</source>
        <translation>A file is replaced whole or not at all; /dev/stdout, /dev/fd/N, pipes and
devices are written directly: --table /dev/stdout &gt;&gt; log.csv appends.</translation>
    </message>
    <message>
        <source>ein PNG von %1 x %2 Pixeln ist kein Bild: nimm ein größeres --size oder --scale</source>
        <translation>a PNG of %1 x %2 pixels is no picture: take a larger --size or --scale</translation>
    </message>
    <message>
        <source>%1 geht nur mit --render</source>
        <translation>%1 works only with --render</translation>
    </message>
    <message>
        <source>%1 geht nur mit --table</source>
        <translation>%1 works only with --table</translation>
    </message>
    <message>
        <source>%1 ist zweimal angegeben</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>Zahlen mit Dezimalpunkt oder Dezimalkomma, wie in Formeln: 0.5 oder 0,5.
--step gilt nur für --table; --position, --scale, --show, --grid, --paper,
--plain, --no-axes und --view nur für --render.</source>
        <translation>Numbers take a decimal point or a decimal comma, as in formulas: 0.5 or 0,5.
--step works only with --table; --position, --scale, --show, --grid, --paper,
--plain, --no-axes and --view only with --render.</translation>
    </message>
    <message>
        <source>--step nimmt eine Zahl über 0 bis 1000000000</source>
        <translation>--step takes a number above 0 up to 1000000000</translation>
    </message>
    <message>
        <source>--lesson-step nimmt eine ganze Zahl von 1 bis %1</source>
        <translation>--lesson-step takes a whole number from 1 to %1</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Die Formel ist leer</source>
        <translation>The formula is empty</translation>
    </message>
    <message>
        <source>Unbekanntes Zeichen „%1“ an Stelle %2</source>
        <translation>Unknown character “%1” at position %2</translation>
    </message>
    <message>
        <source>Unbekanntes Zeichen „%1“ an Stelle %2 – für %1 schreibe %3</source>
        <translation>Unknown character “%1” at position %2 – for %1 write %3</translation>
    </message>
    <message>
        <source>Unbekannte Funktion „%1“ an Stelle %2</source>
        <translation>Unknown function “%1” at position %2</translation>
    </message>
    <message>
        <source>Nach der Funktion „%1“ an Stelle %2 fehlt „(“</source>
        <translation>The function “%1” at position %2 lacks its “(”</translation>
    </message>
    <message>
        <source>Nach der Funktion „%1“ an Stelle %2 fehlt „(“ – schreibe %3</source>
        <translation>The function “%1” at position %2 lacks its “(” – write %3</translation>
    </message>
    <message>
        <source>Nach „%4“ folgt an Stelle %2 „%1“: Zahlen haben keinen Exponenten</source>
        <translation>“%4” is followed by “%1” at position %2: numbers have no exponent</translation>
    </message>
    <message>
        <source>Nach „%4“ folgt an Stelle %2 „%1“: Zahlen haben keinen Exponenten – schreibe %3</source>
        <translation>“%4” is followed by “%1” at position %2: numbers have no exponent – write %3</translation>
    </message>
    <message>
        <source>Fehlerhafte Zahl „%1“ an Stelle %2 – Zahlen haben Ziffern und höchstens ein Komma</source>
        <translation>Malformed number “%1” at position %2 – numbers have digits and at most one decimal mark</translation>
    </message>
    <message>
        <source>Zwischen „%4“ und „%1“ an Stelle %2 fehlt ein Operator</source>
        <translation>An operator is missing between “%4” and “%1” at position %2</translation>
    </message>
    <message>
        <source>Zwischen „%4“ und „%1“ an Stelle %2 fehlt ein Operator – für ein zweites Argument schreibe %3</source>
        <translation>An operator is missing between “%4” and “%1” at position %2 – for a second argument write %3</translation>
    </message>
    <message>
        <source>Vor „%1“ an Stelle %2 fehlt ein Operand</source>
        <translation>An operand is missing before “%1” at position %2</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 ist keine Potenz</source>
        <translation>“%1” at position %2 is not a power</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 ist keine Potenz – schreibe %3</source>
        <translation>“%1” at position %2 is not a power – write %3</translation>
    </message>
    <message>
        <source>Nach „%1“ an Stelle %2 fehlt ein Operand</source>
        <translation>An operand is missing after “%1” at position %2</translation>
    </message>
    <message>
        <source>Überzählige Klammer „%1“ an Stelle %2</source>
        <translation>Surplus bracket “%1” at position %2</translation>
    </message>
    <message>
        <source>Zu tief geschachtelt: ab „%1“ an Stelle %2 wird die Formel nicht gelesen</source>
        <translation>Nested too deeply: the formula is not read from “%1” at position %2 on</translation>
    </message>
    <message>
        <source>Ab Stelle %2 wird die Formel nicht gelesen: nach „(-X^“ ist sie zu lang</source>
        <translation>The formula is not read from position %2 on: after “(-X^” it is too long</translation>
    </message>
    <message>
        <source>f ist für weniger als 1 % der x nicht definiert (z. B. x = %2)</source>
        <translation>f is not defined for less than 1% of the x (e.g. x = %2)</translation>
    </message>
    <message>
        <source>f ist für mehr als 99 % der x nicht definiert (z. B. x = %2)</source>
        <translation>f is not defined for more than 99% of the x (e.g. x = %2)</translation>
    </message>
    <message>
        <source>f ist für %1 % der x nicht definiert (z. B. x = %2)</source>
        <translation>f is not defined for %1% of the x (e.g. x = %2)</translation>
    </message>
    <message>
        <source>Die Formel ist in Ordnung</source>
        <translation>The formula is fine</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 ist 0 – es gibt K0 bis K6</source>
        <translation>“%1” at position %2 is 0 – there are K0 to K6</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 ist K0: K verschluckt das Zeichen danach – es gibt K0 bis K6</source>
        <translation>“%1” at position %2 is K0: K swallows the character after it – there are K0 to K6</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat nie einen Wert: die Hilfsformeln F1 bis F5 sind immer leer</source>
        <translation>“%1” at position %2 never has a value: the auxiliary formulas F1 to F5 are always empty</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat nie einen Wert: TANH ist nur für Argumente mit einem Betrag unter 50 definiert</source>
        <translation>“%1” at position %2 never has a value: TANH is only defined for arguments of magnitude below 50</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat nie einen Wert: COTH ist nur für Argumente mit einem Betrag über 0 und unter 50 definiert</source>
        <translation>“%1” at position %2 never has a value: COTH is only defined for arguments of magnitude above 0 and below 50</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat nie einen Wert: EULERPHI ist nur für Argumente definiert, die gerundet 1 bis 10000 ergeben</source>
        <translation>“%1” at position %2 never has a value: EULERPHI is only defined for arguments that round to 1 to 10000</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat nicht immer einen Wert: TANH ist nur für Argumente mit einem Betrag unter 50 definiert</source>
        <translation>“%1” at position %2 does not always have a value: TANH is only defined for arguments of magnitude below 50</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat nicht immer einen Wert: COTH ist nur für Argumente mit einem Betrag über 0 und unter 50 definiert</source>
        <translation>“%1” at position %2 does not always have a value: COTH is only defined for arguments of magnitude above 0 and below 50</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat nicht immer einen Wert: EULERPHI ist nur für Argumente definiert, die gerundet 1 bis 10000 ergeben</source>
        <translation>“%1” at position %2 does not always have a value: EULERPHI is only defined for arguments that round to 1 to 10000</translation>
    </message>
    <message>
        <source>Die Formel hat nie einen Wert: sie ist eine Konstante über 10000000000, dem größten Wert</source>
        <translation>The formula never has a value: it is a constant above 10000000000, the largest value</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist erschöpft</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Zu viele Ebenen symbolischer Verknüpfungen</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Die Aktion ist nicht erlaubt</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner existiert nicht</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Der Kanal ist nicht zum Schreiben geöffnet</source>
        <translation>The descriptor is not open for writing</translation>
    </message>
    <message>
        <source>Der Leser der Pipe ist beendet</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Nicht genug Speicher</source>
        <translation>Out of memory</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Keine Vellorind-Lektion: sie beginnt nicht mit [Vellorind-Lektion]</source>
        <translation>Not a Vellorind lesson: it does not begin with [Vellorind-Lektion]</translation>
    </message>
    <message>
        <source>Unbekannter Eintrag %1</source>
        <translation>Unknown entry %1</translation>
    </message>
    <message>
        <source>Der Eintrag %1 steht doppelt da</source>
        <translation>The entry %1 appears twice</translation>
    </message>
    <message>
        <source>Keine Vellorind-Lektion: kein Text in UTF-8</source>
        <translation>Not a Vellorind lesson: no text in UTF-8</translation>
    </message>
    <message>
        <source>Die Zeile ist weder ein Abschnitt in [ ] noch ein Eintrag Name=Wert</source>
        <translation>The line is neither a section in [ ] nor an entry Key=Value</translation>
    </message>
    <message>
        <source>Die Lektion hat keinen Schritt</source>
        <translation>The lesson has no step</translation>
    </message>
    <message>
        <source>Hier gehört [Schritt %1] hin: die Schritte sind von 1 an durchgezählt</source>
        <translation>[Schritt %1] belongs here: the steps are numbered from 1 on</translation>
    </message>
    <message>
        <source>Die Lektion hat mehr als %1 Schritte</source>
        <translation>The lesson has more than %1 steps</translation>
    </message>
    <message>
        <source>Der Eintrag %1 fehlt</source>
        <translation>The entry %1 is missing</translation>
    </message>
    <message>
        <source>Version nimmt eine ganze Zahl ab 1</source>
        <translation>Version takes a whole number from 1 up</translation>
    </message>
    <message>
        <source>Die Lektion hat ein neueres Format (Version %1); dieses Programm liest Version %2</source>
        <translation>The lesson has a newer format (version %1); this program reads version %2</translation>
    </message>
    <message>
        <source>Die Formel ist länger als %1 Zeichen</source>
        <translation>The formula is longer than %1 characters</translation>
    </message>
    <message>
        <source>%1 nimmt eine ganze Zahl von %2 bis %3</source>
        <translation>%1 takes a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>%1 nimmt ja oder nein</source>
        <translation>%1 takes ja or nein</translation>
    </message>
    <message>
        <source>Die Datei ist mit mehr als %1 Bytes zu groß für eine Lektion</source>
        <translation>The file is too large for a lesson: more than %1 bytes</translation>
    </message>
    <message>
        <source>%1 nimmt drei Zahlen: den Zoom von 0,001 bis 1000, dann x und y der Mitte von -1000000 bis 1000000</source>
        <translation>%1 takes three numbers: the zoom from 0.001 to 1000, then x and y of the middle from -1000000 to 1000000</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>Die Lektion „%1“ kann nicht geöffnet werden: %2</source>
        <translation>The lesson “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>The file “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht erzeugen</source>
        <translation>The picture cannot be made</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>M</source>
        <comment>centre of the osculating circle</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>W</source>
        <comment>inflection point</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>S</source>
        <comment>vertex</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>nicht definiert</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Anstieg der Tangente = %1</source>
        <translation>Tangent slope = %1</translation>
    </message>
    <message>
        <source>Krümmung κ = %1   Radius r = %2</source>
        <translation>Curvature κ = %1   Radius r = %2</translation>
    </message>
    <message>
        <source>Krümmung κ = %1 (keine Krümmung)</source>
        <translation>Curvature κ = %1 (no curvature)</translation>
    </message>
    <message>
        <source>Normale y = %1 x %2</source>
        <translation>Normal y = %1 x %2</translation>
    </message>
    <message>
        <source>Normale x = %1</source>
        <translation>Normal x = %1</translation>
    </message>
    <message>
        <source>Normale nicht definiert</source>
        <translation>Normal undefined</translation>
    </message>
    <message>
        <source>f ist bei x = %1 nicht definiert</source>
        <translation>f is not defined at x = %1</translation>
    </message>
    <message>
        <source>Tangente y = nicht definiert</source>
        <translation>Tangent y = undefined</translation>
    </message>
    <message>
        <source>Tangente y = %1 x %2</source>
        <translation>Tangent y = %1 x %2</translation>
    </message>
    <message>
        <source>%1, dort ausgespart</source>
        <translation>%1, left out there</translation>
    </message>
    <message>
        <source>%1, dort als 0 gezeichnet</source>
        <translation>%1, drawn as 0 there</translation>
    </message>
    <message>
        <source>nicht differenzierbar</source>
        <translation>not differentiable</translation>
    </message>
    <message>
        <source>Sprungstelle</source>
        <translation>jump</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>Krümmung κ = 0 (Wendepunkt), kein Krümmungskreis</source>
        <translation>Curvature κ = 0 (inflection point), no osculating circle</translation>
    </message>
    <message>
        <source>f ist bei x = %1 nicht differenzierbar</source>
        <translation>f is not differentiable at x = %1</translation>
    </message>
    <message>
        <source>f ist bei x = %1 nicht stetig</source>
        <translation>f is not continuous at x = %1</translation>
    </message>
    <message>
        <source>Die Formel zieht Zufallszahlen (MCARLO): keine Krümmungsanalyse</source>
        <translation>The formula draws random numbers (MCARLO): no curvature analysis</translation>
    </message>
    <message>
        <source>%1, dort nicht gezeichnet</source>
        <translation>%1, not drawn there</translation>
    </message>
    <message>
        <source>%1, dort mit Ersatzwerten gezeichnet</source>
        <translation>%1, drawn there with substitute values</translation>
    </message>
    <message>
        <source>senkrechte Tangente bei x = %1</source>
        <translation>vertical tangent at x = %1</translation>
    </message>
    <message>
        <source>Normale y = %1</source>
        <translation>Normal y = %1</translation>
    </message>
    <message>
        <source>über einen Pol hinweg</source>
        <translation>across a pole</translation>
    </message>
    <message>
        <source>über einen Sprung hinweg</source>
        <translation>across a jump</translation>
    </message>
    <message>
        <source>senkrechte Tangente</source>
        <translation>vertical tangent</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 ist zu klein, um x von x = %2 bis %3 zu bewegen</source>
        <translation>The step %1 is too small to move x from x = %2 to %3</translation>
    </message>
    <message>
        <source>Die Schrittweite %1 ergibt mehr als %2 Zeilen von x = %3 bis %4</source>
        <translation>The step %1 makes more than %2 rows from x = %3 to %4</translation>
    </message>
</context>
<context>
    <name>SaveFileName</name>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>Vellorind</source>
        <translation>Vellorind</translation>
    </message>
    <message>
        <source>Punkt A: x =</source>
        <translation>Point A: x =</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>volle Funktion</source>
        <translation>full function</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Vellorind einer Funktion</source>
        <translation>Vellorind of a function</translation>
    </message>
    <message>
        <source>Darzustellende Funktion nach &quot;Y =&quot; eintragen.</source>
        <translation>Enter the function to draw after &quot;Y =&quot;.</translation>
    </message>
    <message>
        <source>Lage der Abszisse des Tangentenpunktes am Rollbalken festlegen oder mittels Maus verschieben.</source>
        <translation>Set the abscissa of the point of contact with the slider or drag the point with the mouse.</translation>
    </message>
    <message>
        <source>Hinweis: Keine unstetigen Funktionen verwenden!</source>
        <translation>Note: do not use discontinuous functions!</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>&lt;b&gt;Vellorind&lt;/b&gt; Version %1</source>
        <translation>&lt;b&gt;Vellorind&lt;/b&gt; version %1</translation>
    </message>
    <message>
        <source>Zeigt den Graphen einer Funktion, die Tangente in einem Punkt A und die Krümmung des Graphen.</source>
        <translation>Shows the graph of a function, the tangent at a point A and the curvature of the graph.</translation>
    </message>
    <message>
        <source>Mit Qt %1</source>
        <translation>Built with Qt %1</translation>
    </message>
    <message>
        <source>Handbuch: man vellorind und man vellorind-eval (in %1)</source>
        <translation>Manual: man vellorind and man vellorind-eval (in %1)</translation>
    </message>
    <message>
        <source>Über Vellorind</source>
        <translation>About Vellorind</translation>
    </message>
</context>
<context>
    <name>TExtrasMenu</name>
    <message>
        <source>Krümmungskreis</source>
        <translation>Osculating circle</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Wendepunkte und Scheitel</source>
        <translation>Inflection points and vertices</translation>
    </message>
    <message>
        <source>Definitionslücken aussparen</source>
        <translation>Leave out where f is undefined</translation>
    </message>
    <message>
        <source>Standard wiederherstellen</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Wertetabelle speichern…</source>
        <translation>Save value table…</translation>
    </message>
    <message>
        <source>Über Vellorind</source>
        <translation>About Vellorind</translation>
    </message>
    <message>
        <source>Einstellungen können nicht gespeichert werden</source>
        <translation>Settings cannot be saved</translation>
    </message>
    <message>
        <source>Präsentation (Beamer)</source>
        <translation>Presentation (projector)</translation>
    </message>
    <message>
        <source>Lektion öffnen…</source>
        <translation>Open lesson…</translation>
    </message>
    <message>
        <source>Lektion speichern…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <source>Schritt hinzufügen</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>Vorheriger Schritt</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Nächster Schritt</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Zoomen und Verschieben</source>
        <translation>Zoom and pan</translation>
    </message>
    <message>
        <source>Wertetabelle anzeigen</source>
        <translation>Show value table</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Ausschnitt zurücksetzen</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Neue Lektion</source>
        <translation>New lesson</translation>
    </message>
</context>
<context>
    <name>TFInter</name>
    <message>
        <source>zeichne …</source>
        <translation>drawing …</translation>
    </message>
    <message>
        <source>Vellorind</source>
        <translation>Vellorind</translation>
    </message>
    <message>
        <source>Tabelle anzeigen</source>
        <translation>Show table</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Verzögerung    Schrittweite</source>
        <translation>    Delay               Step</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>kepler-galileisch</source>
        <translation>Kepler–Galilean</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>In farbige Zellen können 
Werte eingegeben werden.</source>
        <translation>Values can be typed 
into coloured cells.</translation>
    </message>
    <message>
        <source>Tabelle kopieren</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Formel %1</source>
        <translation>Formula %1</translation>
    </message>
    <message>
        <source>Die Funktion y = f(x); die Eingabetaste zeichnet sie.</source>
        <translation>The function y = f(x); Return draws it.</translation>
    </message>
    <message>
        <source>Ein Wert des Programms.</source>
        <translation>A value of the program.</translation>
    </message>
    <message>
        <source>Zeichnet die Funktion neu.</source>
        <translation>Draws the function anew.</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Die Zeit zwischen zwei Schritten der Simulation.</source>
        <translation>The time between two steps of the simulation.</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Wie weit die Simulation Punkt A je Schritt bewegt.</source>
        <translation>How far the simulation moves point A at each step.</translation>
    </message>
    <message>
        <source>Startet oder stoppt die Simulation; im Bild auch die Leertaste.</source>
        <translation>Starts or stops the simulation; on the plot, Space does too.</translation>
    </message>
    <message>
        <source>Schaltet ein, was die Zeichnung zeigt.</source>
        <translation>Switches on what the plot shows.</translation>
    </message>
    <message>
        <source>Anstieg und Gleichung der Tangente in Punkt A.</source>
        <translation>Slope and equation of the tangent at point A.</translation>
    </message>
    <message>
        <source>Was das Programm zeigt und wie es bedient wird.</source>
        <translation>What the program shows and how to use it.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Graph, Tangente und Krümmung. Pfeiltasten verschieben Punkt A, Umschalt+Pfeil und Bild auf/ab um fünf Schritte, Pos1 und Ende an die Enden, die Leertaste startet die Simulation.</source>
        <translation>Graph, tangent and curvature. The arrow keys move point A, Shift+arrow and Page Up/Down by five steps, Home and End to the ends, Space starts the simulation.</translation>
    </message>
    <message>
        <source>Zusätze, Bilder, Wertetabelle und Sprache; auch mit F10 oder Alt+E.</source>
        <translation>Extras, pictures, value table and language; also with F10 or Alt+E.</translation>
    </message>
    <message>
        <source>Millimeterpapier</source>
        <translation>Graph paper</translation>
    </message>
    <message>
        <source>Schaltet das Millimeterpapier ein oder aus.</source>
        <translation>Switches the graph paper on or off.</translation>
    </message>
    <message>
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Schaltet das Gitter ein oder aus.</source>
        <translation>Switches the grid on or off.</translation>
    </message>
    <message>
        <source>Achsen</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Schaltet die Koordinatenachsen ein oder aus.</source>
        <translation>Switches the coordinate axes on or off.</translation>
    </message>
    <message>
        <source>Pfeiltasten: ein Schritt; Bild auf/ab: fünf Schritte; Pos1 und Ende: an die Enden.</source>
        <translation>Arrow keys: one step; Page Up/Down: five steps; Home and End: to the ends.</translation>
    </message>
    <message>
        <source>Schritt für %1</source>
        <translation>Step for %1</translation>
    </message>
    <message>
        <source>Oben ein Schritt nach rechts, unten einer nach links.</source>
        <translation>The upper half one step to the right, the lower one to the left.</translation>
    </message>
</context>
<context>
    <name>TLessonCommands</name>
    <message>
        <source>Neue Lektion</source>
        <translation>New lesson</translation>
    </message>
    <message>
        <source>Lektion öffnen</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Lektionen (*.vellorind)</source>
        <translation>Lessons (*.vellorind)</translation>
    </message>
    <message>
        <source>Lektion speichern</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Lektionen</source>
        <translation>Recent lessons</translation>
    </message>
    <message>
        <source>Änderungen an der Lektion speichern?</source>
        <translation>Save the changes to the lesson?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPictureCommands</name>
    <message>
        <source>PNG-Bild, wie auf dem Bildschirm (*.png)</source>
        <translation>PNG image, as on the screen (*.png)</translation>
    </message>
    <message>
        <source>PNG-Bild, doppelte Größe (*.png)</source>
        <translation>PNG image, twice the size (*.png)</translation>
    </message>
    <message>
        <source>PNG-Bild, vierfache Größe (*.png)</source>
        <translation>PNG image, four times the size (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Wertetabelle speichern</source>
        <translation>Save value table</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Schrittweite in x (leer: jede Spalte des Bildes):</source>
        <translation>Step in x (empty: every column of the picture):</translation>
    </message>
    <message>
        <source>Die Schrittweite muss eine Zahl größer als 0 sein.</source>
        <translation>The step must be a number greater than 0.</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTableExport</name>
    <message>
        <source>Wertetabelle speichern</source>
        <translation>Save value table</translation>
    </message>
    <message>
        <source>Die Wertetabelle wird berechnet …</source>
        <translation>Computing the value table …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TValueTablePanel</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Value table</translation>
    </message>
    <message>
        <source>Ein x in eine farbige Zelle getippt berechnet seine Zeile; ein Klick auf eine Zeile setzt Punkt A dorthin.</source>
        <translation>An x typed into a coloured cell computes its row; a click on a row moves point A there.</translation>
    </message>
    <message>
        <source>Kopiert die Tabelle für eine Tabellenkalkulation.</source>
        <translation>Copies the table for a spreadsheet.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl für x eingeben.</source>
        <translation>Please enter a number for x.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>„%1“ ist keine endliche Zahl.</source>
        <translation>“%1” is not a finite number.</translation>
    </message>
    <message>
        <source>„%1“ ist zu groß oder zu nahe an 0.</source>
        <translation>“%1” is too large or too close to 0.</translation>
    </message>
    <message>
        <source>Anstieg der Tangente</source>
        <translation>Tangent slope</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
</TS>
