<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>Messpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>Dichteabgleich</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>Bitte führen Sie das Chart mit der Oberkante voran in Orlo ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Messgerät</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>Chartliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Anzahl Felder</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>Chart hinzufügen</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>Fenster „Chartliste“</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Fenster „Messeinstellungen“</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Fenster „Messdaten“</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>Messdaten speichern</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Messung neu starten</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>Datenzeile %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1: %2 Felder, zu wenige für das Datenformat</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1: Farbwert „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1: Feldkennung „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1: Feldkennung %2 liegt außerhalb von 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>keine RGB- oder CMYK-Felder im Datenformat</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>Feldkennung %1 hat keinen Platz im Layout nach ISO 12642-2</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>ein nicht geschlossenes Anführungszeichen in Zeile %1</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>die Probennamen ergeben kein Layout aus Zeilen und Spalten</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>eine Seite mit %1 Zeilen und %2 Spalten ist zu groß</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>das Chart überschreitet die Grenzen eines gespeicherten Charts</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>keine Feldanzahl (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>kein Datenformat (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>Zeile %1: das Datenformat beginnt nicht mit SAMPLE_ID und SAMPLE_NAME</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>Feldanzahl %1 liegt außerhalb von 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>Zeile %1: Feld „%2“ passt nicht zu einem Datenformat mit %3 Feldern</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>keine Anzahl der Felder (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>keine Daten (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>keine Datenzeilen</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>das Layout nach ISO 12642-2 umfasst %1 Felder, die Datei hat %2</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>Feldkennung %1 belegt einen Platz im Layout, den schon ein anderes Feld hat</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 Felder passen nicht auf %2 Seite(n) mit %3 Zeilen und %4 Spalten</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>Attribut %1 fehlt oder ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>Wurzelelement %1 ist kein Chartformat, das dieses Programm liest</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>Farbwert %1 liegt außerhalb von %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>Version „%1“ hat nicht die Form Haupt.Neben</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>Version „%1“ besteht nicht aus zwei Zahlen</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>kein Element Chart</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>unbekannte Chartart „%1“</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 passt nicht zu den %2 Sheet-Elementen</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>unbekannte Längeneinheit %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>%1 von %2 Seiten wurden gelesen</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 passt nicht zu den %2 Feldern seiner Seiten</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 ist größer als %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 ist größer als die %2 Patch-Elemente</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>Seitenformat außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>Position des QR-Codes außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>Größe des QR-Codes außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 Zeilen und %2 Spalten sind keine Bereichsgröße</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>Bereichsposition außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>Feldgröße oder Feldabstand außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>Spalte %1 liegt außerhalb von 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>Zeile %1 liegt außerhalb von 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>unbekanntes Farbformat „%1“</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>Farbformat %1 weicht vom Farbformat %2 des Charts ab</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 passt nicht zu den %2 gelesenen Feldern</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 passt nicht zu den %2 gelesenen Bereichen</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>Bereich %1 enthält %2 Felder, nicht die %3 seines PatchCount</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 × %2 Pixel mit %3 Bit sind keine Bildgröße</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>%1 Bildbytes, wo die Größe %2 verlangt</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 liegt außerhalb von 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 passt nicht zu den %2 gelesenen Ausschnitten</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>kein cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>unbekanntes Farbformat %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>kein %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>„%1“ ist keine Zahl dieses Formats</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>%1 der %2 Sonderfarben fehlen</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>Sonderfarbe „%1“ ist keine der Zusatzfarben des Charts oder kommt doppelt vor</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>keine Feldobjekte: cc:Resources/cc:ObjectCollection fehlt oder ist leer</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>Feldkennung %1 liegt außerhalb von 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>keine CxF3-Datei der unterstützten Art: kein Feldlayout in ihren eigenen Ressourcen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1 „%2“ ist nicht verwendbar</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>der Feldblock ist zu groß für eine Seite</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>Zeile %1: Elemente tiefer als %2 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>kein wohlgeformtes XML: Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>%1 Werte, wo ein Spektrum %2 verlangt</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>die Wellenlängen reichen nicht von 300 bis 780 nm in Schritten von 5 nm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>Zeile %1: %2 Werte, wo ein Spektrum %3 verlangt</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>keine Lichtartdatei: keine Zeile %1</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>keine Zeile #FORMAT_VERSION der Form Haupt.Neben</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>kein vollständiges Spektrum</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>Zeile 1: die Kopfzeile beginnt nicht mit SAMPLE_ID</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>Zeile 1: kein vollständiger Satz RGB- oder CMYK-Felder in der Kopfzeile</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>keine Feldzeilen nach der Kopfzeile</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>das erste Papierformat enthält kein Feld</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: Feldkennung „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>Zeile %1: Feldkennung %2 liegt außerhalb von 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>Zeile %1: %2 Felder, zu wenige für die Kopfzeile</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: Farbwert „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 ist zu groß</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>Patch_ID und Index auf einer Seite gemischt</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>kein Element %1</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>unbekannter Farbraum „%1“</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>Seitenformat oder Rand zu groß</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>kein Element TargetConfiguration/DesignSettings</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>Ränder zu groß</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>Ausrichtungsbalken zu groß</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>kein Element targetPage</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>Feldgröße und Feldabstand zu groß</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>Seitenindex %1 liegt außerhalb von 1–%2 oder kommt doppelt vor</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority „%1“ ist weder Row noch Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 Felder passen nicht in %2 Zeilen und %3 Spalten</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>die Seite ist zu groß</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>mehr Felder als totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>Farbraum „%1“ weicht von dem des Charts ab</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>%1 Gerätewerte, wo der Farbraum %2 hat</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>Gerätewert „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>%1 Felder, wo totalPatches %2 ist</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>die Felder zerfallen in mehr als %1 Bereiche oder liegen außerhalb des Rasters</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>Seite %1: Feldkennung %2 liegt außerhalb von 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 Zeilen und %2 Spalten sind kein Layout</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>eine Feldgröße oder ein Feldabstand ist zu groß</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>die Seite mit %1 Zeilen und %2 Spalten ist zu groß oder leer</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>kein Element colorSpace</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>Farbraum „%1“ ist weder RGB noch CMYK</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>Seitenanzahl %1 ist negativ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition: keine Feldnamen (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition: den Feldnamen fehlt SAMPLE_ID oder ein Farbfeld von %1</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition: keine Datenzeilen (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition: Datenzeile 1 hat keine Probenposition</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition: Datenzeile %1 hat keine Probenposition</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>die angegebenen Seiten, Zeilen und Spalten passen nicht zu den Probenpositionen</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition: Datenzeile %1: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>%1 Felder, wo die Feldnamen %2 vorgeben</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>Feldkennung „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>Feldkennung %1 liegt außerhalb von 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>Probenposition „%1“ liegt auf keiner angegebenen Seite</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>Probenposition „%1“ hat keine Zeilennummer</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>Probenposition „%1“ hat eine Zeile außerhalb von 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>Probenposition „%1“ kommt doppelt vor</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>Farbwert „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>Seite %1 hat %2 Felder, wo %3 Zeilen und %4 Spalten %5 fassen</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>Seite %1: die Felder zerfallen in mehr als %2 Bereiche oder liegen außerhalb des Rasters</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition: keine RGB- oder CMYK-Felder im Datenformat</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1: Farbwert %2 liegt außerhalb von 0–100 (die Datei gibt RGB in Prozent an)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>1 Füllfeld mit SAMPLE_ID 0 übersprungen</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>%1 Füllfelder mit SAMPLE_ID 0 übersprungen</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>dies ist eine XML-Chartdatei: wählen Sie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>dies ist eine kommagetrennte Liste: wählen Sie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>dies ist eine CxF3-Datei: wählen Sie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>dies ist eine CGATS-Textdatei: wählen Sie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>Zeile %1: ein Anführungszeichen bleibt offen, oder auf das schließende folgt etwas anderes als ein Komma</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>Feldkennung %1 kommt doppelt vor: %2 und %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition: %1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>Datenzeile %1 der %2, die NUMBER_OF_SETS angibt, fehlt: die Datei endet in Zeile %3 ohne END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>Datenzeile %1 der %2, die NUMBER_OF_SETS angibt, fehlt: END_DATA steht in Zeile %3</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>Zeile %1: mehr als %2 Elemente, mehr als irgendein Chart hat</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>Datenzeile %1 ist abgeschnitten: die Datei endet mitten in ihr in Zeile %2 ohne END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>Zeile %1 ist länger als %2 Byte, länger als jede Zeile einer solchen Datei</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>der Arbeitsspeicher reicht nicht aus, um diese Datei zu lesen</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>Zeile %1: ein Element mit mehr als %2 Attributen, mehr als irgendein Element eines Charts hat</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>Zeile %1: das Dokument deklariert eigene Entitäten oder Attribut-Standardwerte, was keine Chart-Datei tut</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>Zeile %1: mehr als %2 Attribute, mehr als irgendein Chart hat</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>Zeile %1: mehr als %2 Zeichenreferenzen, mehr als irgendein Chart hat</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>Zeile %1: mehr Elemente, Attribute, Texte und Kommentare, als irgendein Chart hat (über %2 MB im Speicher)</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>sein Name ist %1 Zeichen lang, mehr als die erlaubten %2</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>Zeile %1: mehr als %2 Feldzeilen, mehr als ein Chart fasst</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>dies ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>dies ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>dies ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>dies ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>dies ist keine Datei</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>die Datei ist %1 groß, mehr als die %2 der größten Datei dieser Art, die das Programm verwenden kann</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>Bytes, die kein gültiges %1 sind</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>dies ist eine Datei, die das System beim Lesen erzeugt (/proc, /sys), keine gespeicherte Datei</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 ist %2 Zeichen lang, mehr als die erlaubten %3</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>sein Text ist %1 Zeichen lang, mehr als die erlaubten %2</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>sein Tag enthält %1 Leerraumzeichen hintereinander, mehr als die erlaubten %2</translation>
    </message>
</context>
<context>
    <name>CLanguage</name>
    <message>
        <source>ja</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>zh</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>es</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>Eigene Sprache 1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>Eigene Sprache 2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>Eigene Sprache 3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>Die Daten konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>Die Datenmenge ist zu groß.</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>Zeichen können nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>Die Höchstzahl registrierbarer Daten wurde überschritten.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Zugriffsfehler</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>Authentifizierungsfehler</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>Bereit. Bitte führen Sie das Chart ein.</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>Papiereinzug läuft...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>Vorabscan läuft...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>Vorabscan abgeschlossen.</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>Messung läuft...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Die Abdeckung ist geöffnet.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Papierstau.</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>Ein anderer PC ist verbunden.</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>Messbedingung: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Es wurde noch kein Orlo ausgewählt. Wählen Sie Ihr Gerät in den Verbindungseinstellungen, die sich als Nächstes öffnen.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>Die Datei des Dichtecharts „%1“ kann nicht gelesen werden: %2. Stellen Sie die Datei aus einer Sicherung wieder her, oder löschen Sie das Chart in der Chartliste und fügen Sie es mit „Chart hinzufügen“ erneut aus seiner Datei hinzu; haken Sie es dann erneut an.</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>Der QR-Code nennt das Chart %1, Seite %2 von %3.</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>Das Blatt passt zu den Charts %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US Letter (Hochformat)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US Letter (Querformat)</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A4 (Portrait)</source>
        <translation>A4 (Hochformat)</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4 (Querformat)</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+ (Hochformat)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>Bogenoffset Farbdichte</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>Bogenoffset Farbzonenbalance</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>Rollenoffset Farbdichte</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>Tonerdruck Dichte</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>Tonerdruck Tonwertkurve</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>Inkjetdruck Dichte</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>Inkjetdruck Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>Produktionsdrucker Dichteabgleich</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>Ein oder mehrere Felder konnten nicht gemessen werden.</translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Möchten Sie die ausgewählten Daten löschen?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Löschen nicht möglich, da Messdaten vorhanden sind.</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>Der QR-Code konnte nicht korrekt dekodiert werden. Die Messung wird abgebrochen. Bitte versuchen Sie es erneut oder messen Sie ohne QR-Code.</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>Es gibt keine Chartdefinitionsdaten, die zum QR-Code passen. Die Messung wird mit den Chartdefinitionsdaten der nächstliegenden Größe durchgeführt.</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Chartlayout</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Gemessener Punkt</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>Messdatendatei wird gesendet...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>Der neue Drucker konnte nicht registriert werden, da bereits die Höchstzahl an Druckern registriert ist.</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>Der QR-Code bezeichnet ein Chart der Liste des Hauptfensters, kein Dichtechart. Das Blatt wurde nicht gemessen.</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>Messen Sie dieses Blatt im Hauptfenster. Legen Sie hier eine Seite eines Dichtecharts der Chartliste ein.</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>Kein einseitiges Dichtechart, das der QR-Code bezeichnet, konnte gelesen werden. Das Blatt wurde nicht gemessen.</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>Haken Sie das Dichtechart des Blatts in der Chartliste an und legen Sie das Blatt erneut ein.</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>Der QR-Code bezeichnet kein Dichtechart dieser Vorlage. Das Blatt wurde nicht gemessen.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>Legen Sie eine Seite eines Dichtecharts der Chartliste ein, oder messen Sie das Blatt mit der Vorlage, für die es gedruckt wurde.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>Der QR-Code dieses Blatts konnte nicht gelesen werden. Das Blatt wurde nicht gemessen.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>Legen Sie eine mit ihrem QR-Code gedruckte Seite eines Dichtecharts der Chartliste ein, mit dem oberen Rand des Charts voran. Drucken Sie die Seite erneut, wenn ihr Code beschädigt ist.</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>Der QR-Code bezeichnet das Chart „%1“, das weder in der Chartliste noch in der Liste des Hauptfensters steht. Das Blatt wurde nicht gemessen.</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>Ist es ein Dichtechart, fügen Sie seine Definition mit „Chart hinzufügen“ hinzu, haken Sie es an und legen Sie das Blatt erneut ein. Ein Chart für das Hauptfenster wird dort hinzugefügt und gemessen.</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>Der QR-Code bezeichnet das Dichtechart „%1“ der Chartliste, das beim Scanner nicht registriert ist. Das Blatt wurde nicht gemessen.</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>Haken Sie das Chart in der Chartliste an (ist es angehakt, entfernen Sie den Haken und setzen Sie ihn erneut) und legen Sie das Blatt erneut ein.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>Die Datei des Dichtecharts „%1“ kann nicht gelesen werden: %2. Das Blatt wurde nicht gemessen.</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>Stellen Sie die Datei aus einer Sicherung wieder her, oder löschen Sie das Chart in der Chartliste und fügen Sie es mit „Chart hinzufügen“ erneut aus seiner Datei hinzu; haken Sie es dann an und legen Sie das Blatt erneut ein.</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>Der QR-Code passt gleichermaßen zu den Dichtecharts %1 der Chartliste, daher wurde das Blatt nicht gemessen: welches es ist, wäre geraten.</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>Benennen Sie die Charts in der Chartliste so um, dass sich die ersten Wörter ihrer Namen in den ersten 16 Zeichen unterscheiden, und legen Sie das Blatt erneut ein.</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>Name des COM-Ports</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>Bitte geben Sie den Namen des COM-Ports ein.</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>Bitte geben Sie den Netzwerknamen ein.</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Die Werte der IP-Adresse müssen zwischen 0 und 255 liegen</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>Papierlayout</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Seitenformat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Feldbereich</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Feldanzahl</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Feldgröße</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Feldabstand</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>Die eingefügten Daten sind fehlerhaft.</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>Möchten Sie die IDs automatisch zuweisen?</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Möchten Sie die Chartdefinitionsdaten speichern?</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>Der QR-Code liegt außerhalb des Druckbereichs.
Möchten Sie die Chartdefinitionsdaten speichern?</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>Der QR-Code überlappt den Feldbereich.
Möchten Sie die Chartdefinitionsdaten speichern?</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>Möchten Sie die Lichtartdaten löschen?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>Spektrale Bestrahlungsstärke</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ist bereits vorhanden. Möchten Sie die Datei wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%1 für %2 ist leer.</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%1 für %2 ist keine Zahl: %3</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>Messbed.</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Beobachter</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Lichtart</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> Grad</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>Messung läuft...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Bitte öffnen Sie die Abdeckung von Orlo und legen Sie Kachelstreifen Nr. 1 ein.
Schließen Sie danach die Abdeckung.</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Bitte öffnen Sie die Abdeckung von Orlo und legen Sie Kachelstreifen Nr. 2 ein.
Schließen Sie danach die Abdeckung.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Die Abdeckung ist geöffnet.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Remission</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Vorabscan
   Feldkoordinaten werden erkannt...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Verbindung mit Orlo wird hergestellt...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>Als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>Dies ist keine reguläre Datei; sie wurde an ihrem Ort belassen.</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Die Datei wurde an ihrem Ort belassen.</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>Stattdessen werden die Standardeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>Die Liste der Benutzerlichtarten beginnt leer.</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>Der Diagnoseverlauf beginnt leer.</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>Sie wird nicht in die Datenliste aufgenommen.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>Einige Dateien konnten beim Programmstart nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Chart bearbeiten</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>TIFF-Bilddaten speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Chart registrieren</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Möchten Sie die ausgewählten Daten löschen?</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>Nicht lesbares Chart %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>Das Chart hat zu viele Seiten. Um den Auftrag zu registrieren, verwenden Sie bitte weniger als %1 Seiten.</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>Wenn der Auftragsname geändert wird, muss das Chart neu gedruckt werden, da sich auch der QR-Code ändert.
Möchten Sie den Auftragsnamen ändern?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Löschen nicht möglich, da Messdaten vorhanden sind.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ist bereits vorhanden. Möchten Sie die Datei wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>Der Chartname ist zu lang. Um das TIFF-Bild des Charts mit QR-Code zu speichern, verwenden Sie bitte weniger als 16 Zeichen.</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>Das Chart hat zu viele Seiten. Um das TIFF-Bild des Charts mit QR-Code zu speichern, verwenden Sie bitte weniger als %1 Seiten.</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>Ein Feld liegt außerhalb des Druckbereichs.
Möchten Sie die Bilddaten speichern?</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Das TIFF-Bild kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>Die Messpunkte wurden möglicherweise nicht korrekt erkannt.
Bitte prüfen Sie die Messpunkte.</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>Die Datei ist größer als jede Datei dieser Art, die das Programm schreibt.</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>Die Datei konnte nicht gelesen werden (%1). Sie wurde an ihrem Ort belassen und wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>Das Programm startet auf Englisch.</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>Aus dem Chartnamen „%1“ weggelassen: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>Kein Programm konnte das Handbuch öffnen. Es ist diese Datei:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1: keine PDF-Datei des Handbuchs in diesem Ordner</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>Sie konnte nicht gelesen werden (%1). Sie wurde an ihrem Ort belassen.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>Sie wurde von einer neueren Version des Programms geschrieben (Format %1; diese Version schreibt Format %2).</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>Bevor diese Version sie zum ersten Mal überschreibt, wird daneben eine Kopie als %1.newer-&lt;Datum und Uhrzeit&gt; aufbewahrt.</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>Einige Dateien wurden von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>Einige Dateien konnten beim Programmstart nicht gelesen werden, und einige wurden von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>Einige Dateien der Datengruppe %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>Einige Dateien der Datengruppe %1 wurden von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>Einige Dateien der Datengruppe %1 konnten nicht gelesen werden, und einige wurden von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>Jede Datei ist unten aufgeführt, mit dem, was mit ihr geschehen ist.</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>Eine Kopie davon, wie die neuere Version sie schrieb, wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>Blatt übergangen: %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>Übergangene Blätter: %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>Der QR-Code liegt außerhalb des Druckbereichs.</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>Der QR-Code überlappt den Feldbereich.</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Möchten Sie die Chartdefinitionsdaten speichern?</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>Möchten Sie die Bilddaten speichern?</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1, Seite %2 von %3: %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>Die ausgewählten Daten konnten nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ist bereits vorhanden. Möchten Sie die Datei wirklich überschreiben?</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>Es wurde kein Netzwerkname eingegeben.</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>Der Netzwerkname enthält ein ungültiges Zeichen. </translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Die Werte der IP-Adresse müssen zwischen 0 und 255 liegen</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Bitte starten Sie Orlo neu.</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>Übergangene Blätter</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>Die Sprachänderung wird erst beim nächsten Start der Software wirksam.</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>Der Dateiname ist leer.
Bitte geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Es ist ein unzulässiges Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>Der Kanalname ist leer.</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>Der Exportpfad ist leer.
Bitte geben Sie einen Exportpfad an.</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>Bitte geben Sie den vollständigen Pfad des Exportordners an.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ist bereits vorhanden. Möchten Sie die Datei wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>Speicherpfad</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Einstellungen der Geräteverbindung</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>Aus Geräteliste auswählen</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>Port/Adresse</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>Gerät angeben</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>Chart erstellen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Feldbereich</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>Feldbereich hinzufügen</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>Feldbereich löschen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>ID zuweisen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>Chart vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>Chart horizontal spiegeln</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>Spalten und Zeilen tauschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; Farbe</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Zufällig anordnen</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>Feldfarbe </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>Die ID wird bereits verwendet. Bitte geben Sie eine andere an.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>der Datenordner wurde durch einen anderen Ordner ersetzt, während Varemo lief</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>der Datenordner wurde verschoben oder gelöscht, während Varemo lief</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>Der Datenordner %1 wurde durch einen anderen Ordner ersetzt, während Varemo lief.</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>Der Datenordner %1 wurde verschoben oder gelöscht, während Varemo lief.</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo speichert nichts in ihn. Schließen Sie dieses Varemo: Was seitdem darin geändert wurde, wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo liest nichts daraus und speichert nichts darin. Schließen Sie dieses Varemo: Was seitdem darin geändert wurde, wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>sie endet vor dem Inhalt, den sie ankündigt</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>sie beginnt nicht mit einer Formatversion</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>sie enthält einen Wert, den kein solches Dokument enthält</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>nach dem Ende ihres Inhalts folgt noch mehr</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Das TIFF-Bild kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ist bereits vorhanden. Möchten Sie die Datei wirklich überschreiben?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>TXT-Datei (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>CGATS-XML-Datei (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>CGATS-TXT-Datei (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>CxF3-XML-Datei (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>CSV-Datei [nach Ausgabe-ID] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>TXT-Datei [nach Ausgabe-ID] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>CGATS-XML-Datei [nach Ausgabe-ID] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>CGATS-TXT-Datei [nach Ausgabe-ID] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>CxF3-XML-Datei [nach Ausgabe-ID] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>UID2-Datei (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>UID-Datei (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>TIFF-Datei (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>XML-Datei (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>CxF-Datei (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>CGATS-Datei (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>UID-Dateien (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Benutzerlichtart einstellen</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>Liste der Lichtartdaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>Lichtartdaten im Messgerät</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>Verlauf der spektralen Bestrahlungsstärke</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>Chartlayout</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Feldanzahl</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>Referenzeinstellung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>Kachelmessung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>Referenzwert</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>Messgerät diagnostizieren</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>Referenz festlegen</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>Toleranz festlegen</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostizieren</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>Kachelmessung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>Toleranzeinstellung</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>Standardwerte setzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>Messsoftware Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Chartlayout</translation>
    </message>
    <message>
        <source>0 / 0</source>
        <translation>0 / 0</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Gemessener Punkt</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>Messpunkte bearbeiten</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Messgerät</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Datenliste</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>Chartdefinitionsdaten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Anzahl Felder</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;Freiform-Chart&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>Neues Chart</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Chart bearbeiten</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>Spektralkurve</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>Neue Chartdatei</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>Chartdatei öffnen</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>Fenster „Datenliste“</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Fenster „Messeinstellungen“</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Fenster „Messdaten“</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>Fenster „Spektralkurve“</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Messoptionen</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>Einstellungen der Messoptionen</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>Umgebungseinstellungen</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Einstellungen der Geräteverbindung</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>Benutzerlichtart</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Benutzerlichtart einstellen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>Messgerät diagnostizieren</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>Dichteabgleich/Farbdichtesteuerung</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Orlo verbinden/trennen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>Messdaten speichern</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>Druck-ID</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>Zusätzlicher Dateiname</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>Messdaten automatisch speichern</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>Messergebnis nach der Messung automatisch senden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>Chart ändern</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>Papierlayout</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Seitenformat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Feldbereich</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Feldanzahl</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Feldgröße</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Feldabstand</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>Feldbereich bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Chart registrieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>Messpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>Chart zuschneiden</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>IP-Adresse automatisch beziehen</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Folgende IP-Adresse verwenden</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>Regelmäßige Kalibrierung</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>Die regelmäßige Kalibrierung ist fällig.</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>Bitte wenden Sie sich an das nächstgelegene Servicecenter.</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>Diese Meldung erneut anzeigen nach </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>Tagen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>Die Anwendungsdaten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>Die Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>Die Verbindung mit Orlo ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>Die Chartdefinitionsdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>Die Länge des Eintragsnamens liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>Der Auftrag konnte nicht registriert werden.</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>Es sind keine Benutzerlichtartdaten registriert.</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>Die Messbedingungen konnten nicht eingestellt werden.</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>Die Verbindung mit dem Messgerät ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>Die Verbindung mit den Geräten über VexSDK ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>Die Lichtartdaten konnten nicht über TanoSDK abgerufen werden.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>Die Lichtartdaten konnten nicht über VexSDK abgerufen werden.</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>Die Lichtartdatendatei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>Die Lichtartdaten konnten nicht in OrloSDK registriert werden.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>Die Messdaten konnten nicht vom Messgerät abgerufen werden.</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>Die Messdaten konnten nicht auf dem Drucker gespeichert werden. </translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>Die Anzahl der Feldbereiche übersteigt 50. Bitte löschen Sie Feldbereiche, bis es höchstens 50 sind.</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>Die Netzwerkeinstellung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Die Abdeckung ist geöffnet.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Papierstau.</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>Der Vorabscan ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>Die Messung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>Keine Antwort vom Sensor.</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>Die Ergebnisse der Felderkennung konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>Das Chartbild konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>Die Messdaten konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>Es wurden keine Felder gefunden.</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>Die Felder wurden nicht gemessen.</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>Zeitüberschreitung bei der Verbindung.</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>Die Feldpositionen konnten nicht erkannt werden.</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>Das Weißreferenzfeld wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>Die Messdaten konnten nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>Das Chart ist zu lang.</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>Die Referenzdatei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>Es wurde ein ungültiger Wert eingegeben.</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>Bitte wählen Sie mindestens einen Eintrag aus.</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>Die Kachelmessung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>Bitte wählen Sie einen Speicherort aus.</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>Bitte geben Sie die Druck-ID ein.</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>Bitte geben Sie den Druckernamen ein.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>Bitte geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>Bitte geben Sie eine gültige IP-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>Bitte geben Sie eine gültige Portnummer ein.</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>Die Handbuchdatei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Es ist ein unzulässiges Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>Eine Datengruppe mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>Bitte wählen Sie die Liste aus.</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>Der Listenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>Bitte prüfen Sie den freien Speicherplatz.
Bitte prüfen Sie, ob der Datenträger schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>hat die Höchstzahl erreicht.
Bitte erstellen Sie eine neue Datengruppe.</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>hat die Höchstzahl an Chartdefinitionsdaten erreicht.
Bitte löschen Sie ein anderes Chart, bevor Sie ein neues registrieren.</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>Es konnte kein Speicher reserviert werden.</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>Bitte geben Sie eine Datengruppe ein.</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>Orlo wurde nicht erkannt.</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>Die automatische Ausgabe der Messdaten ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>Das Chart konnte nicht registriert werden.</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>Zur Ausgabe der Messdaten muss mindestens eine Messbedingung aktiviert sein.</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>Wenn ein QR-Code hinzugefügt wird, darf der Chartname keinen Unterstrich enthalten.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>Bitte prüfen Sie die Messpunkte. Wenn ihre Positionen korrekt sind, können Sie die Warnung ignorieren und die Messung mit [Messung] fortsetzen. Wurden die Messpositionen nicht richtig erkannt, stellen Sie sicher, dass das Chart und das ausgewählte definierte Chart die empfohlenen Chartbedingungen erfüllen.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Die Anzahl der Feldbereiche oder Felder stimmt nicht mit dem ausgewählten definierten Chart überein. Prüfen Sie die Messpunkte und klicken Sie bei Bedarf auf [Messung], um fortzufahren.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Die Anzahl der Zeilen oder Spalten im Feldbereich stimmt nicht mit dem ausgewählten definierten Chart überein. Prüfen Sie die Messpunkte und klicken Sie bei Bedarf auf [Messung], um fortzufahren.</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>Bitte prüfen Sie das ausgewählte definierte Chart sowie Ausrichtung, Skalierung, Ränder und Druckbedingungen, die beim Drucken verwendet wurden.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>Stellen Sie sicher, dass das Chart und das ausgewählte definierte Chart die empfohlenen Chartbedingungen erfüllen, und wiederholen Sie dann die Messung.</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>Farbe/Dichte der Felder stimmt nicht mit dem ausgewählten definierten Chart überein.
Prüfen Sie die Messpunkte. Wenn sie korrekt sind, setzen Sie die Messung fort.</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>Bitte prüfen Sie die Messpunkte. Wenn ihre Positionen korrekt sind, können Sie die Warnung ignorieren und die Messung durchführen. Wenn Sie außerdem im Dialog „Einstellungen“ auf der Registerkarte „Messoptionen“ die Option „Keine Warnung zu Farbinformationen der Definitionsdaten anzeigen“ aktivieren, wird diese Meldung nicht mehr angezeigt. (Siehe „Dialog Einstellungen: Registerkarte Messoptionen“ im Benutzerhandbuch.)</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>Die Größe des Feldbereichs stimmt nicht mit dem ausgewählten definierten Chart überein.</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>Der Chartinhalt stimmt nicht mit dem ausgewählten definierten Chart überein.</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>Es gibt zu viele Feldbereiche.</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>Es gibt zu viele Felder.</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>Verwenden Sie eine Chart-Papierlänge innerhalb des angegebenen Längenbereichs und wiederholen Sie die Messung.</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>Die Chartbilddaten konnten nicht korrekt erfasst werden.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Stellen Sie sicher, dass der Computer die Systemanforderungen von Varemo erfüllt, starten Sie den Computer neu und wiederholen Sie die Messung. Wenn das Problem weiterhin besteht, wenden Sie sich an den nächstgelegenen autorisierten Kundendienst von VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>Unerwarteter Fehler bei der Bildverarbeitung zur Felderkennung.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Stellen Sie sicher, dass das Chart und das ausgewählte definierte Chart die empfohlenen Chartbedingungen erfüllen, prüfen Sie die Druckbedingungen und wiederholen Sie dann die Messung. Wenn das Problem weiterhin besteht, wenden Sie sich an den nächstgelegenen autorisierten Kundendienst von VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>Die temporäre Datei konnte nicht auf dem Datenträger gespeichert werden.</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>Der Arbeitsspeicher des Computers reicht nicht aus.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>Stellen Sie sicher, dass der Computer die Systemanforderungen von Varemo erfüllt.
Verwenden Sie ein Papierformat innerhalb des angegebenen Bereichs.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Schalten Sie Orlo für einige Sekunden aus, schalten Sie es wieder ein und wiederholen Sie die Messung. Wenn das Problem weiterhin besteht, wenden Sie sich an den nächstgelegenen autorisierten Kundendienst von VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Verbindung mit Orlo wird hergestellt...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Vorabscan
   Feldkoordinaten werden erkannt...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> Grad</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>Feldfarbe </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>Dichte-Weißref.</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>Dichtestatus</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Beobachter</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Lichtart</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>Spektraldaten</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Messbedingung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>Diese Zeichen sind nicht zulässig: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo läuft bereits mit dem Datenordner %1, hat aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Benutzen Sie das Fenster dieses Varemo oder schließen Sie es; reagiert es nicht, beenden Sie seinen Prozess (Prozess-ID %1) und starten Sie Varemo dann erneut. Dieser Start endet.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>Benutzen Sie das Fenster dieses Varemo oder schließen Sie es; reagiert es nicht, beenden Sie seinen Prozess und starten Sie Varemo dann erneut. Dieser Start endet.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>Der Datenordner %1 kann nicht gesperrt werden (%2): Eine weitere darauf gestartete Kopie von Varemo würde nicht bemerkt, und zwei Kopien auf einem Datenordner überschreiben gegenseitig ihre Dateien.</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>Trotzdem starten?</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>Das Chart kann weder als TIFF-Seiten gespeichert noch vom Scanner gemessen werden: %1.
Trotzdem importieren?</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>an dieser Stelle oder an der eines übergeordneten Ordners liegt eine Datei, kein Ordner (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>Ihr Benutzer darf ihn nicht anlegen oder öffnen (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>er liegt auf einem schreibgeschützten Dateisystem (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>%1 darin kann nicht beschrieben werden (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>Ihr Benutzer darf nicht in ihn schreiben (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>der Datenträger, auf dem er liegt, ist voll (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>Verschieben oder benennen Sie diese Datei um und starten Sie Varemo dann erneut.</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Geben Sie Ihrem Benutzer das Recht, diesen Ordner anzulegen und zu beschreiben (oder starten Sie Varemo als der Benutzer, dem er gehört), und starten Sie Varemo dann erneut.</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>Machen Sie diese Stelle beschreibbar, oder starten Sie Varemo mit XDG_DATA_HOME auf einen beschreibbaren Ordner.</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>Schaffen Sie Platz auf diesem Datenträger und starten Sie Varemo dann erneut.</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>Beheben Sie die Ursache und starten Sie Varemo dann erneut.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>Der Datenordner %1 wird von einem Varemo benutzt, das anderswo läuft: in einer anderen Sitzung oder unter einem anderen Benutzer, wo dieser Start es nicht erreicht.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Um ihn hier zu benutzen, schließen Sie dort das Fenster dieses Varemo oder beenden Sie seinen Prozess (Prozess-ID %1) und starten Sie Varemo dann erneut. Dieser Start endet.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>Um ihn hier zu benutzen, schließen Sie dort das Fenster dieses Varemo oder beenden Sie seinen Prozess und starten Sie Varemo dann erneut. Dieser Start endet.</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo kann seinen Datenordner %1 nicht benutzen: %2.</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>Dieser Start endet.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>Der QR-Code dieses Blatts konnte nicht gelesen werden, daher wurde das Blatt nicht gemessen. Stellen Sie sicher, dass der Code vollständig gedruckt ist und im gescannten Bereich liegt, nicht durch einen verschobenen oder schrägen Einzug abgeschnitten, und führen Sie das Blatt dann erneut zu.</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>Das Chart, das der QR-Code dieses Blatts nennt, ist nicht in der Datenliste, daher wurde das Blatt nicht gemessen. Fügen Sie dieses Chart der Datenliste hinzu und führen Sie das Blatt dann erneut zu.</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>Das Chart der Datenliste, das der QR-Code dieses Blatts nennt, hat keine solche Seite, oder diese Seite hat andere Feldbereiche oder Felder, daher wurde das Blatt nicht gemessen. Prüfen Sie, ob das Blatt aus diesem Chart gedruckt wurde.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>Die Anzahl der Zeilen oder Spalten im Feldbereich stimmt nicht mit dem ausgewählten definierten Chart überein, daher wurde das Blatt nicht gemessen.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>Die Anzahl der Feldbereiche oder Felder stimmt nicht mit dem ausgewählten definierten Chart überein, daher wurde das Blatt nicht gemessen.</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>Um dort zu speichern, geben Sie Ihrem Benutzer das Recht, dort zu schreiben.</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>auf dem Datenträger, auf dem er liegt, sind nur %1 KiB frei</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>Schaffen Sie Platz auf diesem Datenträger, um größere Dateien zu speichern.</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>eine Datei größer als %1 KiB kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>Erhöhen Sie die Dateigrößenbegrenzung Ihres Benutzers (ulimit -f), um größere Dateien zu speichern.</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>Erhöhen Sie die Dateigrößenbegrenzung Ihres Benutzers (ulimit -f) und starten Sie Varemo dann erneut.</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo kann nicht überall in seinen Datenordner %1 schreiben: %2.</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo startet; eine Speicherung, die dort nicht möglich ist, wird mit ihrem Grund abgelehnt.</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>Dieses Blatt passt gleichermaßen zu mehr als einem Chart der Datenliste, daher wurde das Blatt nicht gemessen: welches es ist, wäre geraten. Geben Sie Charts mit QR-Code Namen, die sich in den ersten 16 Zeichen unterscheiden, und drucken Sie ihre Blätter erneut; bei Charts ohne Code wählen Sie das Chart aus, zu dem das Blatt gehört.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>%1 darin kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>Ihr Benutzer darf ihn nicht lesen (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Geben Sie Ihrem Benutzer das Recht, ihn zu lesen (oder starten Sie Varemo als der Benutzer, dem er gehört), und starten Sie Varemo dann erneut.</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>keine Referenzwertdatei des unterstützten Typs</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>das XML-Dokument hat kein Chartformat, das dieses Programm liest</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>die Chartdefinition ist beschädigt oder widersprüchlich</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>das Chartlayout in der Datei ist unvollständig oder widersprüchlich</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>ein erforderliches Element fehlt</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>ein Feld fehlt oder ein Wert liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>keine Lichtartdatendatei eines bekannten Formats</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>die Lichtartdatendatei ist beschädigt</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>ein Wert, der eine Zahl sein muss, ist keine</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>keine CxF3-Datei des unterstützten Typs</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>ein Farbwert eines CxF3-Objekts fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>die CxF3-Objektliste fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>die Felder füllen die Seiten des Layouts nicht aus</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>die Felder füllen die Spalten des Layouts nicht aus</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>die CGATS-Datei des Profilierungswerkzeugs kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>die Feldnamen ergeben kein Layout</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>eine Kennung oder ein Farbwert ist keine Zahl</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>die CGATS-Datei ergibt kein verwendbares Chartlayout</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>die Messgeräteinformationen sind unvollständig</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>keine RGB- oder CMYK-Felder im Datenformat</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>die CGATS-Datei kann nicht wie gewünscht angeordnet werden</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>eine Feldkennung hat keinen Platz im Layout nach ISO 12642-2</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>der Exportordner konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>die Einstellungsdatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>die Seite konnte nicht erstellt oder geschrieben werden</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>die Bildbibliothek konnte die Seite nicht schreiben</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>mehr Felder, als ein Chartlayout aufnehmen kann</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>keine reguläre Datei: sie wurde ungelesen belassen, und an ihrer Stelle wird nichts gespeichert</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>Seite %1 ist %2 × %3 mm groß, größer als die größte Seite, die das Programm schreibt, %4 × %5 mm</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>die unlesbare Datei konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>eine neuere Version des Programms hat sie geschrieben, und sie konnte nicht zuvor beiseitekopiert werden (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>die Datei würde größer, als dieser Benutzer schreiben darf</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>die Datei ließ sich nicht binnen %1 Sekunden öffnen: das Laufwerk oder Netzwerk, auf dem sie liegt, antwortet nicht</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>ein anderes Programm hält die Datei und hat sie nicht binnen %1 Sekunden freigegeben</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>Drucker, Abgleichelement und Messgerät auswählen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>Feldreihenfolge auswählen</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>Feldreihenfolge</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuell</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>Zufällig</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>Datengruppe auswählen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Messoptionen</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>Fehlerbehandlung (nur automatischer Blatteinzug)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Messung fortsetzen</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>Messung unterbrechen</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>Messung mit Charterkennung</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>Ergebnis der Charterkennung
vor Messbeginn bestätigen</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Orlo-Auftragsmessung</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>Chart nach Abschluss
der Messung deaktivieren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>Keine Warnung zu Farbinformationen der Definitionsdaten anzeigen</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>Fehlausrichtung nicht kompensieren</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>Automatischer Datenexport</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>Name der Datenliste verwenden</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>Folgenden Namen verwenden</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Messbedingung</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>Bedingungen des Hauptfensters verwenden</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>Bedingungen rechts verwenden</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>Exportpfad</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>Chart erstellen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 Farben</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 Farben</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 Farben</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 Farben</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>Datengruppe</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>Angezeigte Einträge im Fenster „Datenliste“</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Anzahl Felder</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>Exportmethode für Messdatendateien</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>Eine Datei je Messbedingung exportieren</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>Eine einzige Datei mit allen Messbedingungen exportieren</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>Bilddatei exportieren</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>Farbtiefe des Bildes</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>Beim Start automatisch mit Orlo verbinden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
