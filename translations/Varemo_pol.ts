<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>Dodaj punkt pomiarowy</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>Balans gęstości</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>Włóż tablicę do urządzenia Orlo górną krawędzią do przodu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>P&amp;rzyrząd</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>Lista tablic</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Liczba pól</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>Dodaj tablicę</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Dane pomiarowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>Okno listy tablic</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Okno ustawień pomiaru</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Okno danych pomiarowych</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Połączenie z przyrządem</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>Zapis danych pomiarowych</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Uruchom pomiar ponownie</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>wiersz danych %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1: %2 pól, za mało dla formatu danych</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1: wartość koloru „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1: identyfikator pola „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1: identyfikator pola %2 jest poza zakresem 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>brak pól RGB lub CMYK w formacie danych</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>identyfikator pola %1 nie ma miejsca w układzie ISO 12642-2</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>niezamknięty cudzysłów w wierszu %1</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>nazwy próbek nie dają układu wierszy i kolumn</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>strona o %1 wierszach i %2 kolumnach jest za duża</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>tablica przekracza granice zapisanej tablicy</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>brak liczby pól (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>brak formatu danych (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>wiersz %1: format danych nie zaczyna się od SAMPLE_ID i SAMPLE_NAME</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>liczba pól %1 jest poza zakresem 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>wiersz %1: pole „%2” nie pasuje do formatu danych o %3 polach</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>brak liczby pól pomiarowych (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>brak danych (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>brak wierszy danych</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>układ ISO 12642-2 obejmuje %1 pól, plik ma %2</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>identyfikator pola %1 zajmuje miejsce w układzie, które ma już inne pole</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 pól nie mieści się na %2 stronach o %3 wierszach i %4 kolumnach</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>brak atrybutu %1 lub nie jest on liczbą całkowitą</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>element główny %1 nie jest formatem tablicy, który ten program odczytuje</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>wartość koloru %1 jest poza zakresem %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>wersja „%1” nie ma postaci główna.podrzędna</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>wersja „%1” nie składa się z dwóch liczb</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>brak elementu Chart</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>nieznany rodzaj tablicy „%1”</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 nie zgadza się z %2 elementami Sheet</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>nieznana jednostka długości %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>odczytano %1 z %2 stron</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 nie zgadza się z %2 polami jej stron</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 przekracza %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 przekracza %2 elementów Patch</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>rozmiar strony poza zakresem</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>położenie kodu QR poza zakresem</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>rozmiar kodu QR poza zakresem</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 wierszy na %2 kolumn to nie jest rozmiar obszaru</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>położenie obszaru poza zakresem</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>rozmiar lub odstęp pól poza zakresem</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>kolumna %1 jest poza zakresem 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>wiersz %1 jest poza zakresem 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>nieznany format koloru „%1”</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>format koloru %1 różni się od formatu %2 tablicy</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 nie zgadza się z %2 odczytanymi polami</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 nie zgadza się z %2 odczytanymi obszarami</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>obszar %1 zawiera %2 pól, a nie swoje PatchCount %3</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 na %2 pikseli przy %3 bitach to nie jest rozmiar obrazu</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>%1 bajtów obrazu tam, gdzie rozmiar wymaga %2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 jest poza zakresem 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 nie zgadza się z %2 odczytanymi obszarami przycięcia</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>brak cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>nieznany format koloru %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>„%1” nie jest liczbą w tym formacie</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>brakuje %1 z %2 kolorów dodatkowych</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>kolor dodatkowy „%1” nie jest żadną z dodatkowych farb tablicy lub występuje dwukrotnie</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>brak obiektów pól: cc:Resources/cc:ObjectCollection nie istnieje lub jest pusty</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>identyfikator pola %1 jest poza zakresem 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>to nie jest plik CxF3 obsługiwanego rodzaju: brak układu pól w jego zasobach własnych</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1 „%2” nie nadaje się do użycia</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>blok pól jest za duży na stronę</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>wiersz %1: elementy zagnieżdżone głębiej niż %2 poziomów</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>niepoprawny składniowo XML: wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>wiersz %1: „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>%1 wartości tam, gdzie widmo wymaga %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>długości fal nie biegną od 300 do 780 nm co 5 nm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>wiersz %1: %2 wartości tam, gdzie widmo wymaga %3</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>to nie jest plik danych iluminantu: brak wiersza %1</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>brak wiersza #FORMAT_VERSION w postaci główna.podrzędna</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>brak pełnego widma</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>wiersz 1: nagłówek nie zaczyna się od SAMPLE_ID</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>wiersz 1: brak pełnego zestawu pól RGB lub CMYK w nagłówku</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>brak wierszy pól po nagłówku</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>pierwszy format papieru nie zawiera żadnego pola</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>wiersz %1: identyfikator pola „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>wiersz %1: identyfikator pola %2 jest poza zakresem 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>wiersz %1: %2 pól, za mało dla nagłówka</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>wiersz %1: wartość koloru „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 jest za duże</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>Patch_ID i indeks wymieszane na jednej stronie</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>brak elementu %1</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>nieznana przestrzeń kolorów „%1”</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>rozmiar strony lub margines za duży</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>brak elementu TargetConfiguration/DesignSettings</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>marginesy za duże</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>pasek wyrównania za duży</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>brak elementu targetPage</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>rozmiar i odstęp pól za duże</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>indeks strony %1 jest poza zakresem 1–%2 lub występuje dwukrotnie</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority „%1” nie jest ani Row, ani Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 pól nie mieści się w %2 wierszach i %3 kolumnach</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>strona jest za duża</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>więcej pól niż totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>przestrzeń kolorów „%1” różni się od przestrzeni tablicy</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>%1 wartości urządzenia tam, gdzie przestrzeń kolorów ma %2</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>wartość urządzenia „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>%1 pól tam, gdzie totalPatches wynosi %2</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>pola rozpadają się na więcej niż %1 obszarów lub wychodzą poza siatkę</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>strona %1: identyfikator pola %2 jest poza zakresem 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 wierszy na %2 kolumn to nie jest układ</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>rozmiar lub odstęp pól jest za duży</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>strona o %1 wierszach i %2 kolumnach jest za duża lub pusta</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>brak elementu colorSpace</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>przestrzeń kolorów „%1” nie jest ani RGB, ani CMYK</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>liczba stron %1 jest ujemna</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>„%1” nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition: brak nazw pól (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition: w nazwach pól brak SAMPLE_ID lub pola koloru z %1</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition: brak wierszy danych (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition: wiersz danych 1 nie ma położenia próbki</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition: wiersz danych %1 nie ma położenia próbki</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>zadeklarowane strony, wiersze i kolumny nie zgadzają się z położeniami próbek</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition: wiersz danych %1: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>%1 pól tam, gdzie nazwy pól podają %2</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>identyfikator pola „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>identyfikator pola %1 jest poza zakresem 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>położenie próbki „%1” nie leży na żadnej zadeklarowanej stronie</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>położenie próbki „%1” nie ma numeru wiersza</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>położenie próbki „%1” ma wiersz poza zakresem 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>położenie próbki „%1” występuje dwukrotnie</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>wartość koloru „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>strona %1 ma %2 pól tam, gdzie %3 wierszy na %4 kolumn mieści %5</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>strona %1: pola rozpadają się na więcej niż %2 obszarów lub wychodzą poza siatkę</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition: brak pól RGB lub CMYK w formacie danych</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1: wartość koloru %2 jest poza zakresem 0–100 (plik podaje RGB w procentach)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>pominięto 1 pole wypełniające z SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>pominięte pola wypełniające z SAMPLE_ID 0: %1</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>to jest plik tablicy XML: wybierz &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>to jest lista rozdzielana przecinkami: wybierz &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>to jest plik CxF3: wybierz &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>to jest plik tekstowy CGATS: wybierz &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>wiersz %1: cudzysłów nie jest zamknięty lub po nim następuje coś innego niż przecinek</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>identyfikator pola %1 powtarza się: %2 i %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>strona %1</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition: %1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>wiersz %1: %2: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>brakuje wiersza danych %1 z %2 podanych w NUMBER_OF_SETS: plik kończy się w wierszu %3 bez END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>brakuje wiersza danych %1 z %2 podanych w NUMBER_OF_SETS: END_DATA jest w wierszu %3</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>wiersz %1: ponad %2 elementów, więcej niż ma jakakolwiek tablica</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>wiersz danych %1 jest ucięty: plik kończy się w jego środku w wierszu %2 bez END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>wiersz %1 jest dłuższy niż %2 bajtów, dłuższy niż jakikolwiek wiersz takiego pliku</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>brak pamięci do odczytania tego pliku</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>wiersz %1: element z ponad %2 atrybutami, więcej niż ma jakikolwiek element tablicy</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>wiersz %1: dokument deklaruje własne encje lub domyślne wartości atrybutów, czego nie robi żaden plik tablicy</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>wiersz %1: ponad %2 atrybutów, więcej niż ma jakakolwiek tablica</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>wiersz %1: ponad %2 odwołań znakowych, więcej niż ma jakakolwiek tablica</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>wiersz %1: więcej elementów, atrybutów, tekstów i komentarzy, niż ma jakakolwiek tablica (ponad %2 MB w pamięci)</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>jego nazwa ma %1 znaków, więcej niż dozwolone %2</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>wiersz %1: ponad %2 wierszy pól, więcej niż mieści tablica</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>to jest potok nazwany, a nie plik</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>to jest urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>to jest gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>to jest folder, a nie plik</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>to nie jest plik</translation>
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
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>plik ma %1, więcej niż %2 największego pliku tego rodzaju, jaki program może wykorzystać</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>bajty, które nie są poprawnym %1</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>to jest plik tworzony przez system podczas odczytu (/proc, /sys), a nie zapisany plik</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 ma %2 znaków, więcej niż dozwolone %3</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>jego tekst ma %1 znaków, więcej niż dozwolone %2</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>jego znacznik ma %1 białych znaków z rzędu, więcej niż dozwolone %2</translation>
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
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>Język użytkownika 1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>Język użytkownika 2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>Język użytkownika 3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>Nie udało się zapisać danych.</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>Zbyt duży rozmiar danych.</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>Nie można wstawić znaków.</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>Przekroczono limit rejestrowanych danych.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Błąd dostępu</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>Błąd uwierzytelniania</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>Oczekiwanie. Włóż tablicę.</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>Podawanie papieru...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Wystąpił błąd krytyczny.</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>Skanowanie wstępne...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>Skanowanie wstępne zakończone.</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>Trwa pomiar...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Pokrywa jest otwarta.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Zacięcie papieru.</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>Połączony jest inny komputer.</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>Warunek pomiaru: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Nie wybrano jeszcze urządzenia Orlo. Wybierz je w ustawieniach połączenia, które otworzą się za chwilę.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>Nie można odczytać pliku tablicy gęstości „%1”: %2. Przywróć plik z kopii zapasowej albo usuń tablicę z listy tablic i dodaj ją ponownie z jej pliku za pomocą Dodaj tablicę, a następnie ponownie ją zaznacz.</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>Kod QR wskazuje tablicę %1, stronę %2 z %3.</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>Arkusz pasuje do wykresów %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Istnieje</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US Letter (pionowo)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US Letter (poziomo)</translation>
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
        <translation>A4 (pionowo)</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4 (poziomo)</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+ (pionowo)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>Gęstość farby – offset arkuszowy</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>Balans stref farbowych – offset arkuszowy</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>Gęstość farby – offset zwojowy</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>Gęstość – druk tonerowy</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>Krzywa tonalna – druk tonerowy</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>Gęstość – druk atramentowy</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>Równomierność – druk atramentowy</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>Balans gęstości – drukarka produkcyjna</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>Nie udało się zmierzyć co najmniej jednego pola.</translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Edytuj nazwę</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Czy usunąć zaznaczone dane?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Nie można usunąć, ponieważ istnieją dane pomiarowe.</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>Nie udało się poprawnie odczytać kodu QR. Pomiar zostanie anulowany. Spróbuj ponownie lub wykonaj pomiar bez kodu QR.</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>Brak danych definicji tablicy pasujących do kodu QR. Pomiar zostanie wykonany z użyciem danych definicji tablicy o najbliższym rozmiarze.</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Układ tablicy</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Zmierzone punkty</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>Wysyłanie pliku danych pomiarowych...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>Nie można zarejestrować nowej drukarki, ponieważ zarejestrowano już maksymalną liczbę drukarek.</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>Kod QR wskazuje tablicę z listy okna głównego, a nie tablicę gęstości. Arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>Zmierz ten arkusz w oknie głównym. Tutaj włóż stronę tablicy gęstości z listy tablic.</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>Nie udało się odczytać żadnej jednostronicowej tablicy gęstości wskazanej przez kod QR. Arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>Zaznacz tablicę gęstości tego arkusza na liście tablic, a następnie włóż arkusz ponownie.</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>Kod QR nie wskazuje żadnej tablicy gęstości tego szablonu. Arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>Włóż stronę tablicy gęstości z listy tablic albo zmierz arkusz z szablonem, dla którego został wydrukowany.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>Nie można odczytać kodu QR tego arkusza. Arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>Włóż stronę tablicy gęstości z listy tablic wydrukowaną z kodem QR, górną krawędzią tablicy do przodu. Jeśli kod jest uszkodzony, wydrukuj stronę ponownie.</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>Kod QR wskazuje tablicę „%1”, której nie ma ani na liście tablic, ani na liście okna głównego. Arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>Jeśli jest to tablica gęstości, dodaj jej definicję za pomocą Dodaj tablicę, zaznacz ją i włóż arkusz ponownie. Tablicę dla okna głównego dodaje się i mierzy w tym oknie.</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>Kod QR wskazuje tablicę gęstości „%1” z listy tablic, która nie jest zarejestrowana w skanerze. Arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>Zaznacz tablicę na liście tablic (jeśli jest już zaznaczona, odznacz ją i zaznacz ponownie), a następnie włóż arkusz ponownie.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>Nie można odczytać pliku tablicy gęstości „%1”: %2. Arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>Przywróć plik z kopii zapasowej albo usuń tablicę z listy tablic i dodaj ją ponownie z jej pliku za pomocą Dodaj tablicę, a następnie zaznacz ją i włóż arkusz ponownie.</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>Kod QR pasuje jednakowo do tablic gęstości %1 z listy tablic, więc arkusz nie został zmierzony: wybór jednej z nich byłby zgadywaniem.</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>Zmień nazwy tablic na liście tablic tak, aby pierwsze słowa ich nazw różniły się w pierwszych 16 znakach, a następnie włóż arkusz ponownie.</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>Nazwa portu COM</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>Wprowadź nazwę portu COM.</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>Wprowadź nazwę sieciową.</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Adres IP: wartości od 0 do 255</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>Układ strony</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Rozmiar strony</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Liczba stron</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Obszar pól</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Liczba pól</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Rozmiar pola</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Odstęp pól</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>Wklejone dane zawierają błąd.</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>Czy przypisać identyfikatory automatycznie?</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Czy zapisać dane definicji tablicy?</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>Kod QR znajduje się poza obszarem drukowania.
Czy zapisać dane definicji tablicy?</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>Kod QR nachodzi na obszar pól.
Czy zapisać dane definicji tablicy?</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Edytuj nazwę</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>Czy usunąć dane iluminantu?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Długość fali</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>Widmowe natężenie napromienienia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> już istnieje. Czy na pewno zastąpić?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%1 dla %2 jest puste.</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%1 dla %2 nie jest liczbą: %3</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>Warunek pom.</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Obserwator</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Iluminant</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> st.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>Trwa pomiar...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Otwórz pokrywę urządzenia Orlo i włóż pasek płytek nr 1.
Następnie zamknij pokrywę.</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Otwórz pokrywę urządzenia Orlo i włóż pasek płytek nr 2.
Następnie zamknij pokrywę.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Pokrywa jest otwarta.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>Długość fali</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Współczynnik odbicia</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Skanowanie wstępne
   Wykrywanie współrzędnych pól...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Łączenie z urządzeniem Orlo...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>Zachowano jako %1.</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>To nie jest zwykły plik; pozostawiono go na miejscu.</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Pozostawiono go na miejscu.</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>Zamiast tego używane są ustawienia domyślne.</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>Lista iluminantów użytkownika będzie początkowo pusta.</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>Historia diagnostyki będzie początkowo pusta.</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>Pominięto go na liście danych.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>Przy uruchamianiu programu nie udało się odczytać niektórych plików.</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Edytuj nazwę</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Edytuj tablicę</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>Zapisz obraz TIFF</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Obszar pomiaru</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Zarejestruj tablicę</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Czy usunąć zaznaczone dane?</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>Nieczytelna tablica %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>Tablica ma zbyt wiele stron. Aby zarejestrować zadanie, użyj mniej niż %1 stron.</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>Po zmianie nazwy zadania tablicę trzeba wydrukować ponownie, ponieważ zmienia się również kod QR.
Czy zmienić nazwę zadania?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Nie można usunąć, ponieważ istnieją dane pomiarowe.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> już istnieje. Czy na pewno zastąpić?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>Nazwa tablicy jest za długa. Aby zapisać obraz TIFF tablicy z kodem QR, użyj mniej niż 16 znaków.</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>Tablica ma zbyt wiele stron. Aby zapisać obraz TIFF tablicy z kodem QR, użyj mniej niż %1 stron.</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>Pole znajduje się poza obszarem drukowania.
Czy zapisać dane obrazu?</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Nie można utworzyć obrazu TIFF.</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>Punkty pomiarowe mogły zostać rozpoznane niepoprawnie.
Sprawdź punkty pomiarowe.</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>Jest większy niż jakikolwiek plik tego rodzaju zapisywany przez program.</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>Nie udało się go odczytać (%1). Pozostawiono go na miejscu i nie zostanie nadpisany.</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>Program uruchomi się w języku angielskim.</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>Pominięto w nazwie tablicy „%1”: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>Żaden program nie mógł otworzyć podręcznika. To jest ten plik:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1: brak pliku PDF podręcznika w tym folderze</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>Nie można go odczytać (%1). Pozostawiono go na miejscu.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>Został zapisany przez nowszą wersję programu (format %1; ta wersja zapisuje format %2).</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>Zanim ta wersja po raz pierwszy go nadpisze, obok zostanie zachowana jego kopia jako %1.newer-&lt;data i godzina&gt;.</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>Niektóre pliki zostały zapisane przez nowszą wersję programu.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>Niektórych plików nie można było odczytać przy uruchomieniu programu, a niektóre zostały zapisane przez nowszą wersję programu.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>Niektórych plików grupy danych %1 nie można było odczytać.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>Niektóre pliki grupy danych %1 zostały zapisane przez nowszą wersję programu.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>Niektórych plików grupy danych %1 nie można było odczytać, a niektóre zostały zapisane przez nowszą wersję programu.</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>Każdy plik jest wymieniony poniżej wraz z tym, co z nim zrobiono.</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>Kopia w postaci zapisanej przez nowszą wersję jest przechowywana jako %1.</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>Pominięty arkusz: %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>Pominięte arkusze: %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>Kod QR znajduje się poza obszarem drukowania.</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>Kod QR nachodzi na obszar pól.</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Czy zapisać dane definicji tablicy?</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>Czy zapisać dane obrazu?</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1, strona %2 z %3: %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>Nie udało się usunąć wybranych danych.</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> już istnieje. Czy na pewno zastąpić?</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>Nie wprowadzono nazwy sieciowej.</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>Nazwa sieciowa zawiera niedozwolony znak. </translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Adres IP: wartości od 0 do 255</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Uruchom ponownie urządzenie Orlo.</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>Pominięte arkusze</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Przyczyna</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>Zmiana języka zacznie obowiązywać dopiero po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>Nazwa pliku jest pusta.
Ustaw nazwę pliku.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Zawiera niedozwolony znak.</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>Nazwa kanału jest pusta.</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>Ścieżka eksportu jest pusta.
Ustaw ścieżkę eksportu.</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>Ustaw pełną ścieżkę folderu eksportu.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> już istnieje. Czy na pewno zastąpić?</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>Ścieżka zapisu</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Ustawienia połączenia z przyrządem</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Metoda połączenia</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>Wybierz z listy urządzeń</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>Port/adres</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>Określ urządzenie</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nazwa sieciowa</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>Utwórz tablicę</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Dodaj stronę</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Usuń stronę</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Obszar pól</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>Dodaj obszar pól</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>Usuń obszar pól</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>Przypisz ID</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>Odwróć tablicę w pionie</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>Odwróć tablicę w poziomie</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>Zamień kolumny i wiersze</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; Kolor</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Wymieszaj</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>Kolor pola </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>Ten identyfikator jest już używany. Podaj inny.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>folder danych został zastąpiony innym folderem podczas działania programu Varemo</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>folder danych został przeniesiony lub usunięty podczas działania programu Varemo</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>Folder danych %1 został zastąpiony innym folderem podczas działania programu Varemo.</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>Folder danych %1 został przeniesiony lub usunięty podczas działania programu Varemo.</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo nic w nim nie zapisuje. Zamknij ten Varemo: to, co zmieniono w nim od tego czasu, nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo niczego z niego nie odczytuje ani do niego nie zapisuje. Zamknij ten Varemo: to, co zostało w nim od tego czasu zmienione, nie zostanie zapisane.</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>kończy się przed zapowiadaną treścią</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>nie zaczyna się od wersji formatu</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>zawiera wartość, której nie zawiera żaden taki dokument</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>po końcu jego treści następują dalsze dane</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Nie można utworzyć obrazu TIFF.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> już istnieje. Czy na pewno zastąpić?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>Plik TXT (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>Plik XML CGATS (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>Plik TXT CGATS (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>Plik XML CxF3 (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>Plik CSV [kolejność ID wyjściowych] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>Plik TXT [kolejność ID wyjściowych] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>Plik XML CGATS [kolejność ID wyjściowych] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>Plik TXT CGATS [kolejność ID wyjściowych] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>Plik XML CxF3 [kolejność ID wyjściowych] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>Plik UID2 (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>Plik UID (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>Plik TIFF (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>Plik XML (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>Plik CxF (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>Plik CGATS (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>Pliki UID (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Ustawienia iluminantu użytkownika</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>Lista danych iluminantów</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>Lista danych iluminantów w przyrządzie</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>Krzywa widmowego natężenia napromienienia</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>Układ tablicy</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Liczba pól</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>Ustawienia wzorca</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>Pomiar płytek</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>Wartość wzorcowa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnostyka przyrządu</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>Ustaw wzorzec</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>Ustaw tolerancję</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnozuj</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Eksportuj wynik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>Pomiar płytek</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>Ustawienia tolerancji</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>Ustaw wartości domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>Program pomiarowy Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Układ tablicy</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Zmierzone punkty</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>Edytuj punkty pomiarowe</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>P&amp;rzyrząd</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Lista danych</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>Dane definicji tablicy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Liczba pól</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Obszar pomiaru</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;Tablica dowolna&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>Nowa tablica</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Edytuj tablicę</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Dane pomiarowe</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>Wykres widmowy</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>Nowy plik tablicy</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>Otwórz plik tablicy</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Eksportuj dane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>Okno listy danych</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Okno ustawień pomiaru</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Okno danych pomiarowych</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>Okno wykresu widmowego</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opcje pomiaru</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>Ustawienia opcji pomiaru</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Środowisko</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>Ustawienia środowiska</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Połączenie z przyrządem</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Ustawienia połączenia z przyrządem</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>Iluminant użytkownika</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Ustawienia iluminantu użytkownika</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnostyka przyrządu</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>Balans gęstości/kontrola gęstości kolorów</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Połącz/rozłącz Orlo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>Zapisz dane pomiarowe</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>Miejsce zapisu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>ID wydruku</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>Dodatkowa nazwa pliku</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>Automatyczny zapis danych pomiarowych</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>Automatycznie wysyłaj wynik po pomiarze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>Modyfikacja tablicy</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>Układ strony</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Rozmiar strony</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Liczba stron</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Obszar pól</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Liczba pól</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Rozmiar pola</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Odstęp pól</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>Edytuj obszar pól</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Zarejestruj tablicę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>Dodaj punkt pomiarowy</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>Przytnij tablicę</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nazwa sieciowa</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>Uzyskaj adres IP automatycznie</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Użyj następującego adresu IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>Kalibracja okresowa</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>Nadszedł czas kalibracji okresowej.</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>Skontaktuj się z najbliższym serwisem.</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>Pokaż ten komunikat ponownie za </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>dni.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>Dodaj drukarkę</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nazwa drukarki</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Bezwzględny</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>Nie udało się wczytać danych aplikacji.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>Nie udało się wczytać pliku.</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>Nie udało się połączyć z urządzeniem Orlo.</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>Nie udało się odczytać pliku definicji tablicy.</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>Długość nazwy pozycji jest poza zakresem.</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>Nie udało się zarejestrować zadania.</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>Dane iluminantu użytkownika nie są zarejestrowane.</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>Nie udało się ustawić warunków pomiaru.</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>Nie udało się połączyć z przyrządem.</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>Nie udało się połączyć z urządzeniami przez VexSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>Nie udało się pobrać danych iluminantu przez TanoSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>Nie udało się pobrać danych iluminantu przez VexSDK.</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>Nie udało się zaimportować pliku danych iluminantu.</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>Nie udało się zarejestrować danych iluminantu w OrloSDK.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>Nie udało się pobrać danych pomiarowych z przyrządu.</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>Nie udało się zapisać danych pomiarowych w drukarce. </translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>Liczba obszarów pól przekracza 50. Usuń obszary pól, aby było ich najwyżej 50.</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>Konfiguracja sieci nie powiodła się.</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Wystąpił błąd krytyczny.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Pokrywa jest otwarta.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Zacięcie papieru.</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>Skanowanie wstępne nie powiodło się.</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>Pomiar nie powiódł się.</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>Brak odpowiedzi z czujnika.</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>Nie udało się pobrać wyników rozpoznawania pól.</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>Nie udało się pobrać obrazu tablicy.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>Nie udało się pobrać danych pomiarowych.</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>Nie znaleziono pól.</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>Pola nie zostały zmierzone.</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>Przekroczono limit czasu połączenia.</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>Nie udało się wykryć położenia pól.</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>Nie znaleziono pola odniesienia bieli.</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>Nie udało się obliczyć danych pomiarowych.</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>Tablica jest za długa.</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>Nie udało się zaimportować pliku wzorca.</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>Wprowadzono nieprawidłową wartość.</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>Wybierz co najmniej jedną pozycję.</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>Pomiar płytki nie powiódł się.</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>Wybierz miejsce zapisu.</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>Wprowadź ID wydruku.</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>Wprowadź nazwę drukarki.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>Wprowadź hasło.</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>Wprowadź prawidłowy adres IP.</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>Wprowadź prawidłowy numer portu.</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>Plik podręcznika nie istnieje.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Zawiera niedozwolony znak.</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>Grupa danych o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>Wybierz listę.</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>Nazwa listy nie może być pusta.</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>Sprawdź ilość wolnego miejsca na dysku.
Sprawdź, czy dysk nie jest zabezpieczony przed zapisem.</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>– osiągnięto maksymalną liczbę.
Utwórz nową grupę danych.</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>– osiągnięto maksymalną liczbę danych definicji tablic.
Zarejestruj nową tablicę po usunięciu innej.</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>Nie udało się przydzielić pamięci.</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>Wprowadź grupę danych.</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>Nie wykryto urządzenia Orlo.</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>Automatyczny eksport danych pomiarowych nie powiódł się.</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>Nie udało się zarejestrować tablicy.</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>Aby wyeksportować dane pomiarowe, należy włączyć co najmniej jeden warunek pomiaru.</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>Po dodaniu kodu QR nazwa tablicy nie może zawierać podkreślenia.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>Sprawdź punkty pomiarowe; jeśli ich położenie jest prawidłowe, można zignorować ostrzeżenie i kontynuować pomiar, klikając [Pomiar]. Jeśli punkty pomiarowe nie zostały poprawnie wykryte, upewnij się, że tablica i wybrana tablica zdefiniowana spełniają zalecane warunki dla tablic.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Liczba obszarów pól lub pól nie zgadza się z wybraną tablicą zdefiniowaną. Sprawdź punkty pomiarowe i w razie potrzeby kliknij [Pomiar], aby kontynuować.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Liczba wierszy lub kolumn w obszarze pól nie zgadza się z wybraną tablicą zdefiniowaną. Sprawdź punkty pomiarowe i w razie potrzeby kliknij [Pomiar], aby kontynuować.</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>Sprawdź wybraną tablicę zdefiniowaną albo orientację, skalowanie, marginesy lub warunki drukowania użyte przy wydruku.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>Upewnij się, że tablica i wybrana tablica zdefiniowana spełniają zalecane warunki dla tablic, a następnie ponów pomiar.</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>Kolor/gęstość pól nie zgadza się z wybraną tablicą zdefiniowaną.
Sprawdź punkty pomiarowe. Jeśli są prawidłowe, kontynuuj pomiar.</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>Sprawdź punkty pomiarowe. Jeśli ich położenie jest prawidłowe, można zignorować ostrzeżenie i wykonać pomiar. Ponadto po zaznaczeniu opcji „Nie wyświetlaj ostrzeżenia o informacjach o kolorach w danych definicji” na karcie Opcje pomiaru w oknie Ustawienia ten komunikat nie będzie wyświetlany. (Zobacz „Okno Ustawienia: karta Opcje pomiaru” w instrukcji obsługi).</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>Rozmiar obszaru pól nie zgadza się z wybraną tablicą zdefiniowaną.</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>Zawartość tablicy nie zgadza się z wybraną tablicą zdefiniowaną.</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>Zbyt wiele obszarów pól.</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>Zbyt wiele pól.</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>Użyj tablicy o długości papieru mieszczącej się w określonym zakresie i ponów pomiar.</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>Nie udało się poprawnie uzyskać danych obrazu tablicy.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Upewnij się, że komputer spełnia wymagania systemowe programu Varemo, a następnie uruchom ponownie komputer i ponów pomiar. Jeśli problem nie ustąpi, skontaktuj się z najbliższym autoryzowanym serwisem VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>Nieoczekiwany błąd podczas przetwarzania obrazu w celu wykrycia pól.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Upewnij się, że tablica i wybrana tablica zdefiniowana spełniają zalecane warunki dla tablic, sprawdź warunki drukowania, a następnie ponów pomiar. Jeśli problem nie ustąpi, skontaktuj się z najbliższym autoryzowanym serwisem VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>Nie udało się zapisać pliku tymczasowego na dysku.</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>Za mało pamięci komputera.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>Upewnij się, że komputer spełnia wymagania systemowe programu Varemo.
Użyj formatu papieru mieszczącego się w określonym zakresie.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Wyłącz urządzenie Orlo na kilka sekund, włącz je ponownie i ponów pomiar. Jeśli problem nie ustąpi, skontaktuj się z najbliższym autoryzowanym serwisem VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Łączenie z urządzeniem Orlo...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Skanowanie wstępne
   Wykrywanie współrzędnych pól...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> st.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>Kolor pola </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>Odn. bieli gęst.</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>Status gęstości</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Przestrzeń barw</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Obserwator</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Iluminant</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>Dane spektralne</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Warunek pomiaru</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>Tych znaków nie można użyć: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo jest już uruchomiony na folderze danych %1, ale nie odpowiedział.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Użyj okna tego Varemo lub je zamknij; jeśli nie odpowiada, zakończ jego proces (identyfikator procesu %1), a następnie uruchom Varemo ponownie. To uruchomienie się kończy.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>Użyj okna tego Varemo lub je zamknij; jeśli nie odpowiada, zakończ jego proces, a następnie uruchom Varemo ponownie. To uruchomienie się kończy.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>Nie można zablokować folderu danych %1 (%2): inna kopia programu Varemo uruchomiona na nim nie zostałaby zauważona, a dwie kopie na jednym folderze danych nadpisują nawzajem swoje pliki.</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>Uruchomić mimo to?</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>Tablicy nie można zapisać jako stron TIFF ani zmierzyć skanerem: %1.
Zaimportować ją mimo to?</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>w tym miejscu lub w miejscu folderu nadrzędnego znajduje się plik, a nie folder (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>Twój użytkownik nie może go utworzyć ani otworzyć (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>znajduje się w systemie plików tylko do odczytu (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>nie można zapisywać w %1 wewnątrz niego (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>Twój użytkownik nie może w nim zapisywać (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>dysk, na którym się znajduje, jest pełny (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>Przenieś ten plik lub zmień jego nazwę, a następnie uruchom Varemo ponownie.</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Nadaj swojemu użytkownikowi prawo do utworzenia tego folderu i zapisu w nim (lub uruchom Varemo jako użytkownik, do którego należy), a następnie uruchom Varemo ponownie.</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>Umożliw zapis w tym miejscu lub uruchom Varemo ze zmienną XDG_DATA_HOME wskazującą folder z prawem zapisu.</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>Zwolnij miejsce na tym dysku, a następnie uruchom Varemo ponownie.</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>Usuń przyczynę, a następnie uruchom Varemo ponownie.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>Folder danych %1 jest używany przez Varemo działający gdzie indziej: w innej sesji lub jako inny użytkownik, gdzie to uruchomienie nie może go osiągnąć.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Aby użyć go tutaj, zamknij tam okno tego Varemo lub zakończ jego proces (identyfikator procesu %1), a następnie uruchom Varemo ponownie. To uruchomienie się kończy.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>Aby użyć go tutaj, zamknij tam okno tego Varemo lub zakończ jego proces, a następnie uruchom Varemo ponownie. To uruchomienie się kończy.</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo nie może używać swojego folderu danych %1: %2.</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>To uruchomienie się kończy.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>Nie można odczytać kodu QR tego arkusza, dlatego arkusz nie został zmierzony. Upewnij się, że kod jest wydrukowany w całości i leży w skanowanym obszarze, nie obcięty przez przesunięte lub krzywe podanie, a następnie podaj arkusz ponownie.</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>Tablicy wskazanej przez kod QR tego arkusza nie ma na liście danych, dlatego arkusz nie został zmierzony. Dodaj tę tablicę do listy danych, a następnie podaj arkusz ponownie.</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>Tablica z listy danych wskazana przez kod QR tego arkusza nie ma takiej strony lub ta strona ma inne obszary pól albo inne pola, dlatego arkusz nie został zmierzony. Sprawdź, czy arkusz został wydrukowany z tej tablicy.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>Liczba wierszy lub kolumn w obszarze pól nie zgadza się z wybraną tablicą zdefiniowaną, dlatego arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>Liczba obszarów pól lub pól nie zgadza się z wybraną tablicą zdefiniowaną, dlatego arkusz nie został zmierzony.</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>Aby tam zapisywać, nadaj swojemu użytkownikowi prawo zapisu.</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>na dysku, na którym się znajduje, jest tylko %1 KiB wolnego miejsca</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>Zwolnij miejsce na tym dysku, aby zapisywać większe pliki.</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>nie można zapisać pliku większego niż %1 KiB: %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>Zwiększ limit rozmiaru plików swojego użytkownika (ulimit -f), aby zapisywać większe pliki.</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>Zwiększ limit rozmiaru plików swojego użytkownika (ulimit -f), a następnie uruchom Varemo ponownie.</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo nie może zapisywać w całym swoim folderze danych %1: %2.</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo uruchamia się; zapis, którego nie można tam wykonać, zostanie odrzucony wraz z przyczyną.</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>Ten arkusz pasuje jednakowo do więcej niż jednego wykresu z listy danych, więc arkusz nie został zmierzony: wybór jednego z nich byłby zgadywaniem. Nadaj wykresom z kodem QR nazwy różniące się w pierwszych 16 znakach i wydrukuj ich arkusze ponownie; dla wykresów bez kodu wybierz wykres, do którego należy arkusz.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>nie można odczytać %1 wewnątrz niego (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>Twój użytkownik nie może go odczytać (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Nadaj swojemu użytkownikowi prawo do jego odczytu (lub uruchom Varemo jako użytkownik, do którego należy), a następnie uruchom Varemo ponownie.</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>to nie jest plik wartości wzorcowych obsługiwanego typu</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>nieprawidłowo sformułowany XML</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>dokument XML nie zawiera tablicy w formacie obsługiwanym przez ten program</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>definicja tablicy jest uszkodzona lub niespójna</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>układ tablicy w pliku jest niepełny lub niespójny</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>brak wymaganego elementu</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>brak pola danych lub wartość poza zakresem</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>to nie jest plik danych iluminantu w znanym formacie</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>plik danych iluminantu jest uszkodzony</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>wartość, która powinna być liczbą, nie jest liczbą</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>to nie jest plik CxF3 obsługiwanego typu</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>brak wartości koloru obiektu CxF3 lub nie jest ona liczbą</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>brak listy obiektów CxF3 lub jest ona uszkodzona</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>pola nie wypełniają stron układu</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>pola nie wypełniają kolumn układu</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>nie można odczytać pliku CGATS narzędzia do profilowania</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>nazwy próbek nie określają układu</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>identyfikator lub wartość koloru nie jest liczbą</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>plik CGATS nie zawiera użytecznego układu tablicy</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>informacje o przyrządzie są niepełne</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>brak pól danych RGB ani CMYK w formacie danych</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>nie można rozmieścić pliku CGATS w żądany sposób</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>identyfikator pola nie ma miejsca w układzie ISO 12642-2</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>nie można utworzyć folderu eksportu</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>nie można zapisać pliku ustawień</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>nie można utworzyć ani zapisać strony</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>biblioteka obrazów nie mogła zapisać strony</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>więcej pól, niż mieści jakikolwiek układ tablicy</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>to nie jest zwykły plik: pozostawiono go nieodczytanym i nic nie jest zapisywane w jego miejscu</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>strona %1 ma %2 × %3 mm, więcej niż największa strona, jaką zapisuje program, %4 × %5 mm</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>nie udało się odłożyć nieczytelnego pliku na bok</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>zapisała go nowsza wersja programu i nie można było najpierw odłożyć jego kopii (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>plik byłby większy, niż ten użytkownik może zapisać</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>pliku nie udało się otworzyć w ciągu %1 s: dysk lub sieć, na której się znajduje, nie odpowiada</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>inny program trzyma plik i nie zwolnił go w ciągu %1 s</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>Wybierz drukarkę, pozycję regulacji i przyrząd</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>Wybierz kolejność pól</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>Kolejność pól</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Wizualna</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>Losowa</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>Wybierz grupę danych</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opcje pomiaru</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>Obsługa błędów (tylko automatyczny podajnik arkuszy)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Kontynuuj pomiar</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>Wstrzymaj pomiar</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>Pomiar z rozpoznawaniem tablicy</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Obszar pomiaru</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>Potwierdź wynik rozpoznania tablicy
przed rozpoczęciem pomiaru</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Pomiar zadania Orlo</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>Wyłącz tablicę po zakończeniu
pomiaru</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>Nie wyświetlaj ostrzeżenia o informacjach o kolorach w danych definicji</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>Nie kompensuj przesunięcia</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>Automatyczny eksport danych</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>Użyj nazwy z listy danych</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>Użyj następującej nazwy</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Warunek pomiaru</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>Użyj warunków z okna głównego</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>Użyj warunków po prawej</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>Ścieżka eksportu</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Środowisko</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>Utwórz tablicę</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Przestrzeń barw</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 kolorów</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 kolorów</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 kolorów</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 kolorów</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>Grupa danych</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>Elementy wyświetlane w oknie listy danych</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Liczba pól</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>Metoda eksportu plików danych pomiarowych</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>Eksportuj osobny plik dla każdego warunku pomiaru</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>Eksportuj jeden plik ze wszystkimi warunkami pomiaru</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>Eksportuj plik obrazu</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>Głębia kolorów obrazu</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bitów</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitów</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>Połączenie z urządzeniem</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>Automatycznie łącz z urządzeniem Orlo przy uruchamianiu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
