<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>Aggiungi punto di misura</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>Bilanciamento densità</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>Inserire la tabella nell&apos;Orlo a partire dal bordo superiore.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Strumento</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>Elenco tabelle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Numero di tacche</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>Aggiungi tabella</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Impostazioni di misurazione</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Dati di misurazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>Finestra Elenco tabelle</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Finestra Impostazioni di misurazione</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Finestra Dati di misurazione</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Connessione strumento</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>Salvataggio dati di misurazione</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Riavvia misurazione</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>riga di dati %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1: %2 campi, troppo pochi per il formato dati</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1: il valore colore «%2» non è un numero</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1: l&apos;identificativo tacca «%2» non è un numero</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1: l&apos;identificativo tacca %2 è fuori da 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>nessun campo RGB o CMYK nel formato dati</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>l&apos;identificativo tacca %1 non ha posto nel layout ISO 12642-2</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>virgolette non chiuse alla riga %1</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>i nomi dei campioni non danno alcun layout di righe e colonne</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>una pagina di %1 righe per %2 colonne è troppo grande</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>la tabella supera i limiti di una tabella salvata</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>nessun numero di campi (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>nessun formato dati (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>riga %1: il formato dati non inizia con SAMPLE_ID e SAMPLE_NAME</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>il numero di campi %1 è fuori da 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>riga %1: il campo «%2» non si adatta a un formato dati di %3 campi</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>nessun numero di tacche (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>nessun dato (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>nessuna riga di dati</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>il layout ISO 12642-2 conta %1 tacche, il file ne ha %2</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>l&apos;identificativo tacca %1 occupa un posto del layout già preso da un&apos;altra tacca</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 tacche non entrano in %2 pagina/e di %3 righe per %4 colonne</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>l&apos;attributo %1 manca o non è un intero</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>l&apos;elemento radice %1 non è un formato di tabella letto da questo programma</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>il valore colore %1 è fuori da %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>la versione «%1» non ha la forma maggiore.minore</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>la versione «%1» non è composta da due numeri</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>nessun elemento Chart</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>tipo di tabella sconosciuto «%1»</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 non corrisponde ai %2 elementi Sheet</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>unità di lunghezza sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>lette %1 delle sue %2 pagine</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 non corrisponde alle %2 tacche delle sue pagine</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 supera %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 supera i %2 elementi Patch</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>formato pagina fuori intervallo</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>posizione del codice QR fuori intervallo</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>dimensione del codice QR fuori intervallo</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 righe per %2 colonne non è una dimensione di area</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>posizione dell&apos;area fuori intervallo</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>dimensione o spaziatura tacche fuori intervallo</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>la colonna %1 è fuori da 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>la riga %1 è fuori da 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>formato colore sconosciuto «%1»</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>il formato colore %1 differisce dal formato %2 della tabella</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 non corrisponde alle %2 tacche lette</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 non corrisponde alle %2 aree lette</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>l&apos;area %1 contiene %2 tacche, non il suo PatchCount %3</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 per %2 pixel a %3 bit non è una dimensione di immagine</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>%1 byte di immagine dove la dimensione ne richiede %2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 è fuori da 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 non corrisponde alle %2 aree di ritaglio lette</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>nessun cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>formato colore sconosciuto %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>nessun %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>«%1» non è un numero di questo formato</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>mancano %1 dei suoi %2 colori spot</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>il colore spot «%1» non è uno degli inchiostri aggiuntivi della tabella o compare due volte</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>nessun oggetto tacca: cc:Resources/cc:ObjectCollection manca o è vuoto</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>l&apos;identificativo tacca %1 è fuori da 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>non è un file CxF3 del tipo supportato: nessun layout di tacche nelle sue risorse personalizzate</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1 «%2» non è utilizzabile</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>il blocco di tacche è troppo grande per una pagina</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>riga %1: elementi annidati oltre %2 livelli</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>XML non ben formato: riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>riga %1: «%2» non è un numero</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>%1 valori dove uno spettro ne richiede %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>le lunghezze d&apos;onda non vanno da 300 a 780 nm a passi di 5 nm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>riga %1: %2 valori dove uno spettro ne richiede %3</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>non è un file di dati dell&apos;illuminante: nessuna riga %1</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>nessuna riga #FORMAT_VERSION nella forma maggiore.minore</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>nessuno spettro completo</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>riga 1: l&apos;intestazione non inizia con SAMPLE_ID</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>riga 1: nessun insieme completo di campi RGB o CMYK nell&apos;intestazione</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>nessuna riga di tacche dopo l&apos;intestazione</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>il primo formato carta non contiene alcuna tacca</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>riga %1: l&apos;identificativo tacca «%2» non è un numero</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>riga %1: l&apos;identificativo tacca %2 è fuori da 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>riga %1: %2 campi, troppo pochi per l&apos;intestazione</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>riga %1: il valore colore «%2» non è un numero</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «%2» non è un numero</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 è troppo grande</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>Patch_ID e indice mescolati in una stessa pagina</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>nessun elemento %1</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>spazio colore sconosciuto «%1»</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>formato pagina o margine troppo grande</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>nessun elemento TargetConfiguration/DesignSettings</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>margini troppo grandi</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>barra di allineamento troppo grande</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>nessun elemento targetPage</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>dimensione e spaziatura tacche troppo grandi</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>l&apos;indice di pagina %1 è fuori da 1–%2 o compare due volte</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority «%1» non è né Row né Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 tacche non entrano in %2 righe per %3 colonne</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>la pagina è troppo grande</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>più tacche di totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>lo spazio colore «%1» differisce da quello della tabella</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>%1 valori dispositivo dove lo spazio colore ne ha %2</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>il valore dispositivo «%1» non è un numero</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>%1 tacche dove totalPatches è %2</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>le tacche si dividono in più di %1 aree o escono dalla griglia</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>pagina %1: l&apos;identificativo tacca %2 è fuori da 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 righe per %2 colonne non è un layout</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>una dimensione o spaziatura tacche è troppo grande</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>la pagina di %1 righe per %2 colonne è troppo grande o vuota</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>nessun elemento colorSpace</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>lo spazio colore «%1» non è né RGB né CMYK</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>il numero di pagine %1 è negativo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>«%1» non è un intero</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition: nessun nome di campo (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition: ai nomi di campo manca SAMPLE_ID o un campo colore di %1</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition: nessuna riga di dati (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition: la riga di dati 1 non ha una posizione del campione</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition: la riga di dati %1 non ha una posizione del campione</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>le pagine, righe e colonne dichiarate non corrispondono alle posizioni dei campioni</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition: riga di dati %1: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>%1 campi dove i nomi di campo ne indicano %2</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>l&apos;identificativo tacca «%1» non è un numero</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>l&apos;identificativo tacca %1 è fuori da 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>la posizione del campione «%1» non si trova su alcuna pagina dichiarata</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>la posizione del campione «%1» non ha un numero di riga</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>la posizione del campione «%1» ha una riga fuori da 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>la posizione del campione «%1» compare due volte</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>il valore colore «%1» non è un numero</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>la pagina %1 ha %2 tacche dove %3 righe per %4 colonne ne contengono %5</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>pagina %1: le tacche si dividono in più di %2 aree o escono dalla griglia</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition: nessun campo RGB o CMYK nel formato dati</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1: il valore colore %2 è fuori da 0–100 (il file indica RGB in percentuale)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>saltata 1 tacca di riempimento con SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>saltate %1 tacche di riempimento con SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>è un file di tabella XML: scegliere &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>è un elenco separato da virgole: scegliere &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>è un file CxF3: scegliere &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>è un file di testo CGATS: scegliere &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>riga %1: virgolette non chiuse o seguite da qualcosa di diverso da una virgola</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>l&apos;identificativo tacca %1 è ripetuto: %2 e %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>pagina %1</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition: %1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>riga %1: %2: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>manca la riga di dati %1 delle %2 indicate da NUMBER_OF_SETS: il file finisce alla riga %3 senza END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>manca la riga di dati %1 delle %2 indicate da NUMBER_OF_SETS: END_DATA si trova alla riga %3</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>riga %1: più di %2 elementi, più di quanti ne abbia qualsiasi tabella</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>il file non può essere letto: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>la riga di dati %1 è troncata: il file finisce al suo interno alla riga %2 senza END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>la riga %1 supera i %2 byte, più di qualsiasi riga di questo tipo di file</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>non c&apos;è memoria sufficiente per leggere questo file</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>riga %1: un elemento con più di %2 attributi, più di quanti ne abbia qualsiasi elemento di una tabella</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>riga %1: il documento dichiara entità o valori predefiniti di attributi propri, cosa che nessun file di tabella fa</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>riga %1: più di %2 attributi, più di quanti ne abbia qualsiasi tabella</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>riga %1: più di %2 riferimenti a caratteri, più di quanti ne abbia qualsiasi tabella</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>riga %1: più elementi, attributi, testi e commenti di quanti ne abbia qualsiasi tabella (oltre %2 MB in memoria)</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>il suo nome è lungo %1 caratteri, più dei %2 consentiti</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>riga %1: più di %2 righe di tacche, più di quante ne contenga una tabella</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>questa è una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>questo è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>questo è un socket, non un file</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>questa è una cartella, non un file</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>questo non è un file</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>il file è di %1, più dei %2 del file più grande di questo tipo che il programma può usare</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>byte che non sono %1 valido</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>questo è un file che il sistema genera mentre viene letto (/proc, /sys), non un file salvato</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 è lungo %2 caratteri, più dei %3 consentiti</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>il suo testo è lungo %1 caratteri, più dei %2 consentiti</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>il suo tag contiene %1 spazi di fila, più dei %2 consentiti</translation>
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
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>Lingua personalizzata 1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>Lingua personalizzata 2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>Lingua personalizzata 3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>Impossibile scrivere i dati.</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>Dimensione dei dati eccessiva.</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>Impossibile inserire caratteri.</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>Superato il limite dei dati registrabili.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Errore di accesso</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>Errore di autenticazione</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>In attesa. Inserire la tabella.</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>Alimentazione carta...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Si è verificato un errore irreversibile.</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>Prescansione...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>Prescansione completata.</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>Misurazione in corso...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Il coperchio è aperto.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Inceppamento carta.</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>Un altro PC è connesso.</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>Condizione di misura: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Non è ancora stato scelto alcun Orlo. Sceglierlo nelle impostazioni di connessione che si aprono subito dopo.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>Il file della tabella di densità &quot;%1&quot; non può essere letto: %2. Ripristinare il file da un backup, oppure eliminare la tabella nell&apos;elenco tabelle e aggiungerla di nuovo dal suo file con Aggiungi tabella; quindi spuntarla di nuovo.</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>Il codice QR indica la tabella %1, pagina %2 di %3.</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>Il foglio corrisponde ai chart %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US Letter (verticale)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US Letter (orizzontale)</translation>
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
        <translation>A4 (verticale)</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4 (orizzontale)</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+ (verticale)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>Densità inchiostro offset a foglio</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>Bilanciamento calamai offset a foglio</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>Densità inchiostro offset da bobina</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>Densità stampa toner</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>Curva tonale stampa toner</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>Densità stampa inkjet</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>Uniformità stampa inkjet</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>Bilanciamento densità stampante di produzione</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>Non è stato possibile misurare una o più tacche.</translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Modifica nome</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Eliminare i dati selezionati?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Impossibile eliminare: esistono dati di misurazione.</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>Impossibile decodificare correttamente il codice QR. La misurazione verrà annullata. Riprovare o provare senza codice QR.</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>Nessun dato di definizione tabella corrisponde al codice QR. La misurazione verrà eseguita con i dati di definizione della tabella di dimensioni più simili.</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Layout tabella</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Punti misurati</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>Invio del file dei dati di misurazione...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>Impossibile registrare una nuova stampante: è già stato registrato il numero massimo di stampanti.</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>Il codice QR indica una tabella dell&apos;elenco della finestra principale, non una tabella di densità. Il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>Misurare questo foglio nella finestra principale. Qui, inserire una pagina di una tabella di densità dell&apos;elenco tabelle.</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>Non è stato possibile leggere alcuna tabella di densità di una pagina indicata dal codice QR. Il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>Spuntare la tabella di densità del foglio nell&apos;elenco tabelle, quindi inserire di nuovo il foglio.</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>Il codice QR non indica alcuna tabella di densità di questo modello. Il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>Inserire una pagina di una tabella di densità dell&apos;elenco tabelle, oppure misurare il foglio con il modello per cui è stato stampato.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>Non è stato possibile leggere il codice QR di questo foglio. Il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>Inserire una pagina di una tabella di densità dell&apos;elenco tabelle stampata con il suo codice QR, con il bordo superiore della tabella per primo. Ristampare la pagina se il codice è danneggiato.</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>Il codice QR indica la tabella &quot;%1&quot;, che non è né nell&apos;elenco tabelle né nell&apos;elenco della finestra principale. Il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>Se è una tabella di densità, aggiungerne la definizione con Aggiungi tabella, spuntarla e inserire di nuovo il foglio. Una tabella per la finestra principale si aggiunge e si misura lì.</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>Il codice QR indica la tabella di densità &quot;%1&quot; dell&apos;elenco tabelle, che non è registrata presso lo scanner. Il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>Spuntare la tabella nell&apos;elenco tabelle (se è già spuntata, togliere la spunta e spuntarla di nuovo), quindi inserire di nuovo il foglio.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>Il file della tabella di densità &quot;%1&quot; non può essere letto: %2. Il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>Ripristinare il file da un backup, oppure eliminare la tabella nell&apos;elenco tabelle e aggiungerla di nuovo dal suo file con Aggiungi tabella; quindi spuntarla e inserire di nuovo il foglio.</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>Il codice QR corrisponde allo stesso modo alle tabelle di densità %1 dell&apos;elenco tabelle, quindi il foglio non è stato misurato: sceglierne una sarebbe un’ipotesi.</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>Rinominare le tabelle nell&apos;elenco tabelle in modo che le prime parole dei loro nomi differiscano nei primi 16 caratteri, quindi inserire di nuovo il foglio.</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>Nome porta COM</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>Immettere il nome della porta COM.</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>Immettere il nome di rete.</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Indirizzo IP: valori da 0 a 255</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>Layout pagina</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Formato pagina</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Numero di pagine</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Area tacche</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Numero di tacche</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Dimensione tacca</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Spaziatura tacche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>I dati incollati contengono un errore.</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>Assegnare gli ID automaticamente?</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Salvare i dati di definizione della tabella?</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>Il codice QR è fuori dall&apos;area di stampa.
Salvare i dati di definizione della tabella?</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>Il codice QR si sovrappone all&apos;area tacche.
Salvare i dati di definizione della tabella?</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Modifica nome</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>Eliminare i dati dell&apos;illuminante?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Lunghezza d&apos;onda</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>Irradianza spettrale</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%1 di %2 è vuoto.</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%1 di %2 non è un numero: %3</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>Cond. di misura</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Osservatore</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Illuminante</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> gradi</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>Misurazione in corso...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Aprire il coperchio dell&apos;Orlo e inserire la striscia di piastrelle n. 1.
Dopo l&apos;inserimento, chiudere il coperchio.</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Aprire il coperchio dell&apos;Orlo e inserire la striscia di piastrelle n. 2.
Dopo l&apos;inserimento, chiudere il coperchio.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Il coperchio è aperto.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>Lunghezza d&apos;onda</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Riflettanza</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Prescansione
   Rilevamento delle coordinate delle tacche...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Connessione all&apos;Orlo...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>Conservato come %1.</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>Non è un file normale ed è stato lasciato dov&apos;era.</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>È stato lasciato dov&apos;era.</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>Vengono invece usate le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>L&apos;elenco degli illuminanti utente sarà inizialmente vuoto.</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>La cronologia delle diagnosi sarà inizialmente vuota.</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>Viene escluso dall&apos;elenco dati.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>Alcuni file non sono stati letti all&apos;avvio del programma.</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Modifica nome</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Modifica tabella</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>Salva dati immagine TIFF</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Area di misura</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Registra tabella</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Eliminare i dati selezionati?</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>Tabella illeggibile %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>La tabella ha troppe pagine. Per registrare il lavoro, usare meno di %1 pagine.</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>Se si modifica il nome del lavoro, la tabella deve essere ristampata perché cambia anche il codice QR.
Modificare il nome del lavoro?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Impossibile eliminare: esistono dati di misurazione.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>Il nome della tabella è troppo lungo. Per salvare l&apos;immagine TIFF della tabella con codice QR, usare meno di 16 caratteri.</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>La tabella ha troppe pagine. Per salvare l&apos;immagine TIFF della tabella con codice QR, usare meno di %1 pagine.</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>Una tacca è fuori dall&apos;area di stampa.
Salvare i dati dell&apos;immagine?</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Impossibile creare l&apos;immagine TIFF.</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>I punti di misura potrebbero non essere stati riconosciuti correttamente.
Controllare i punti di misura.</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>È più grande di qualsiasi file di questo tipo scritto dal programma.</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>Non è stato possibile leggerlo (%1). È stato lasciato dov&apos;era e non verrà sovrascritto.</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>Il programma si avvierà in inglese.</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>Omesso dal nome della tabella «%1»: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>Nessun programma è riuscito ad aprire il manuale. Si tratta di questo file:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1: nessun file PDF del manuale in questa cartella</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>Non è stato possibile leggerlo (%1). È stato lasciato dov’è.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>È stato scritto da una versione più recente del programma (formato %1; questa versione scrive il formato %2).</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>Prima che questa versione lo sovrascriva per la prima volta, ne viene conservata una copia accanto come %1.newer-&lt;data e ora&gt;.</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>Alcuni file sono stati scritti da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>Alcuni file non sono stati letti all’avvio del programma e alcuni sono stati scritti da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>Alcuni file del gruppo di dati %1 non sono stati letti.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>Alcuni file del gruppo di dati %1 sono stati scritti da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>Alcuni file del gruppo di dati %1 non sono stati letti e alcuni sono stati scritti da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>Ogni file è elencato qui sotto con ciò che ne è stato fatto.</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>Una copia così come l&apos;ha scritta la versione più recente è conservata come %1.</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>Foglio saltato: %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>Fogli saltati: %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>Il codice QR è fuori dall&apos;area di stampa.</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>Il codice QR si sovrappone all&apos;area tacche.</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Salvare i dati di definizione della tabella?</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>Salvare i dati dell&apos;immagine?</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1, pagina %2 di %3: %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>Non è stato possibile eliminare i dati selezionati.</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> esiste già. Sovrascriverlo?</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>Nome di rete non immesso.</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>Il nome di rete contiene un carattere non valido. </translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Indirizzo IP: valori da 0 a 255</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Riavviare l&apos;Orlo.</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>Fogli saltati</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>La modifica della lingua ha effetto solo al successivo avvio del programma.</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>Il nome del file è vuoto.
Impostare un nome file.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>È presente un carattere non consentito.</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>Il nome del canale è vuoto.</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>Il percorso di esportazione è vuoto.
Impostare il percorso di esportazione.</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>Impostare il percorso completo della cartella di esportazione.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>Percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Impostazioni di connessione dello strumento</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Metodo di connessione</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>Seleziona dall&apos;elenco dispositivi</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>Porta/Indirizzo</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>Specifica dispositivo</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nome di rete</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>Crea tabella</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Area tacche</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>Aggiungi area tacche</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>Elimina area tacche</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>Assegna ID</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>Capovolgi tabella verticalmente</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>Capovolgi tabella orizzontalmente</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>Scambia colonne e righe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; Colore</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>Colore tacca </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>L&apos;ID è già in uso. Specificarne un altro.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>la cartella dei dati è stata sostituita da un&apos;altra cartella mentre Varemo era in esecuzione</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>la cartella dei dati è stata spostata o eliminata mentre Varemo era in esecuzione</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>La cartella dei dati %1 è stata sostituita da un&apos;altra cartella mentre Varemo era in esecuzione.</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>La cartella dei dati %1 è stata spostata o eliminata mentre Varemo era in esecuzione.</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo non vi salva più nulla. Chiudere questo Varemo: ciò che vi è stato modificato da allora non viene salvato.</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo non vi legge né vi salva più nulla. Chiudere questo Varemo: quanto vi è stato modificato da allora non viene salvato.</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>termina prima del contenuto che annuncia</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>non inizia con una versione di formato</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>contiene un valore che nessun documento di questo tipo contiene</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>altri dati seguono la fine del suo contenuto</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Impossibile creare l&apos;immagine TIFF.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> esiste già. Sovrascriverlo?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>File TXT (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>File XML CGATS (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>File TXT CGATS (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>File XML CxF3 (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>File CSV [ordine ID di uscita] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>File TXT [ordine ID di uscita] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>File XML CGATS [ordine ID di uscita] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>File TXT CGATS [ordine ID di uscita] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>File XML CxF3 [ordine ID di uscita] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>File UID2 (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>File UID (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>File TIFF (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>File CxF (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>File CGATS (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>File UID (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Impostazione illuminante utente</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>Elenco dati illuminanti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>Elenco dati illuminanti nello strumento</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>Curva di irradianza spettrale</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>Layout tabella</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Numero di tacche</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>Impostazione valori standard</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>Misurazione piastrelle</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>Valore standard</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnosi strumento</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>Imposta standard</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>Imposta tolleranza</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Esporta risultato</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>Misurazione piastrelle</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>Impostazione tolleranza</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>Imposta valori predefiniti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>Varemo – software di misurazione</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Layout tabella</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Punti misurati</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>Modifica punti di misura</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Strumento</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>&amp;Utilità</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Elenco dati</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>Dati di definizione tabella</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Numero di tacche</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Area di misura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;Tabella a forma libera&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>Nuova tabella</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Modifica tabella</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Impostazioni di misurazione</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Dati di misurazione</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>Grafico spettrale</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>Nuovo file tabella</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>Apri file tabella</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>Finestra Elenco dati</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Finestra Impostazioni di misurazione</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Finestra Dati di misurazione</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>Finestra Grafico spettrale</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opzioni di misurazione</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>Impostazioni opzioni di misurazione</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>Impostazioni ambiente</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Connessione strumento</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Impostazioni di connessione dello strumento</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>Illuminante utente</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Impostazione illuminante utente</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnosi strumento</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>Bilanciamento densità/Controllo densità colore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Connetti/Disconnetti Orlo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>Salva dati di misurazione</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>Posizione di salvataggio</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>ID di stampa</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>Nome file aggiuntivo</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>Salvataggio automatico dei dati di misurazione</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>Invia automaticamente il risultato dopo la misurazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>Modifica tabella</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>Layout pagina</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Formato pagina</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Numero di pagine</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Area tacche</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Numero di tacche</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Dimensione tacca</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Spaziatura tacche</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>Modifica area tacche</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Registra tabella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>Aggiungi punto di misura</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>Ritaglia tabella</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nome di rete</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>Ottieni automaticamente un indirizzo IP</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Utilizza il seguente indirizzo IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>Calibrazione periodica</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>È il momento della calibrazione periodica.</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>Contattare il centro di assistenza più vicino.</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>Mostra di nuovo questo messaggio tra </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>giorni.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>Aggiungi stampante</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>Impossibile caricare i dati dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>Impossibile connettersi all&apos;Orlo.</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>Impossibile leggere il file di definizione della tabella.</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>La lunghezza del nome della voce non rientra nei limiti.</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>Impossibile registrare il lavoro.</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>I dati dell&apos;illuminante utente non sono registrati.</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>Impossibile impostare le condizioni di misura.</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>Impossibile connettersi allo strumento.</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>Impossibile connettersi ai dispositivi tramite VexSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>Impossibile ottenere i dati dell&apos;illuminante tramite TanoSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>Impossibile ottenere i dati dell&apos;illuminante tramite VexSDK.</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>Impossibile importare il file dei dati dell&apos;illuminante.</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>Impossibile registrare i dati dell&apos;illuminante in OrloSDK.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>Impossibile ottenere i dati di misurazione dallo strumento.</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>Impossibile salvare i dati di misurazione nella stampante. </translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>Il numero di aree tacche supera 50. Eliminare aree tacche fino ad averne 50 o meno.</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>Impostazione di rete non riuscita.</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Si è verificato un errore irreversibile.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Il coperchio è aperto.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Inceppamento carta.</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>Prescansione non riuscita.</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>Misurazione non riuscita.</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>Nessuna risposta dal sensore.</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>Impossibile ottenere i risultati del riconoscimento delle tacche.</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>Impossibile ottenere l&apos;immagine della tabella.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>Impossibile ottenere i dati di misurazione.</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>Nessuna tacca trovata.</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>Le tacche non sono state misurate.</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>Timeout di connessione.</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>Impossibile rilevare le posizioni delle tacche.</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>Tacca di riferimento del bianco non trovata.</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>Impossibile calcolare i dati di misurazione.</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>La tabella è troppo lunga.</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>Impossibile importare il file dei valori standard.</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>Il valore immesso non è corretto.</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>Selezionare almeno una voce.</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>Misurazione della piastrella non riuscita.</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>Selezionare la posizione di salvataggio.</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>Immettere l&apos;ID di stampa.</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>Immettere il nome della stampante.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>Immettere la password.</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>Immettere un indirizzo IP corretto.</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>Immettere un numero di porta corretto.</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>Il file del manuale non esiste.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>È presente un carattere non consentito.</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>Esiste già un gruppo di dati con lo stesso nome.</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>Selezionare l&apos;elenco.</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>Il nome dell&apos;elenco non può essere vuoto.</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>Controllare lo spazio libero su disco.
Controllare che il disco non sia protetto da scrittura.</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>ha raggiunto il numero massimo.
Creare un nuovo gruppo di dati.</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>ha raggiunto il numero massimo di dati di definizione tabella.
Registrare una nuova tabella dopo averne eliminata un&apos;altra.</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>Impossibile allocare la memoria.</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>Immettere il gruppo di dati.</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>Impossibile rilevare l&apos;Orlo.</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>Esportazione automatica dei dati di misurazione non riuscita.</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>Impossibile registrare la tabella.</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>Per esportare i dati di misurazione è necessario attivare almeno una condizione di misura.</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>Quando si aggiunge il codice QR, il nome della tabella non può contenere il carattere di sottolineatura.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>Controllare i punti di misura; se le posizioni sono corrette, è possibile ignorare l&apos;avviso e continuare la misurazione premendo [Misurazione]. Se le posizioni di misura non sono state rilevate correttamente, verificare che la tabella e la tabella definita selezionata soddisfino le condizioni consigliate per le tabelle.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Il numero di aree tacche o di tacche non corrisponde a quello della tabella definita selezionata. Controllare i punti di misura e, se lo si desidera, premere [Misurazione] per continuare.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Il numero di righe o colonne dell&apos;area tacche non corrisponde alla tabella definita selezionata. Controllare i punti di misura e, se lo si desidera, premere [Misurazione] per continuare.</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>Controllare la tabella definita selezionata oppure l&apos;orientamento, la scala, i margini o le condizioni di stampa utilizzati per la stampa.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>Verificare che la tabella e la tabella definita selezionata soddisfino le condizioni consigliate per le tabelle, quindi ripetere la misurazione.</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>Il colore/la densità delle tacche non corrisponde alla tabella definita selezionata.
Controllare i punti di misura. Se sono corretti, continuare la misurazione.</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>Controllare i punti di misura. Se le posizioni sono corrette, è possibile ignorare l&apos;avviso ed eseguire la misurazione. Inoltre, selezionando &quot;Non visualizzare l&apos;avviso sulle informazioni colore dei dati di definizione&quot; nella scheda Opzioni di misurazione della finestra Impostazioni, questo messaggio non verrà più visualizzato. (Vedere &quot;Finestra Impostazioni: scheda Opzioni di misurazione&quot; nel manuale di istruzioni.)</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>Le dimensioni dell&apos;area tacche non corrispondono alla tabella definita selezionata.</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>Il contenuto della tabella non corrisponde alla tabella definita selezionata.</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>Troppe aree tacche.</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>Troppe tacche.</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>Usare una tabella con lunghezza della carta compresa nell&apos;intervallo specificato e ripetere la misurazione.</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>Impossibile ottenere correttamente i dati dell&apos;immagine della tabella.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Verificare che il computer soddisfi i requisiti di sistema di Varemo, quindi riavviare il computer e ripetere la misurazione. Se il problema persiste, contattare il centro di assistenza autorizzato VELMAR OSTRAND più vicino.</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>Errore imprevisto durante l&apos;elaborazione dell&apos;immagine per il rilevamento delle tacche.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Verificare che la tabella e la tabella definita selezionata soddisfino le condizioni consigliate per le tabelle e controllare le condizioni di stampa, quindi ripetere la misurazione. Se il problema persiste, contattare il centro di assistenza autorizzato VELMAR OSTRAND più vicino.</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>Impossibile salvare il file temporaneo su disco.</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>Memoria del computer insufficiente.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>Verificare che il computer soddisfi i requisiti di sistema di Varemo.
Usare un formato carta compreso nell&apos;intervallo specificato.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Spegnere l&apos;Orlo per alcuni secondi, quindi riaccenderlo e ripetere la misurazione. Se il problema persiste, contattare il centro di assistenza autorizzato VELMAR OSTRAND più vicino.</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Connessione all&apos;Orlo...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Prescansione
   Rilevamento delle coordinate delle tacche...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> gradi</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>Colore tacca </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>Rif. bianco dens.</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>Status densità</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Osservatore</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Illuminante</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>Dati spettrali</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condizione di misura</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>Questi caratteri non possono essere usati: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo è già in esecuzione sulla cartella dati %1 ma non ha risposto.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Usare la finestra di quel Varemo o chiuderla; se non risponde, terminarne il processo (ID processo %1), quindi avviare di nuovo Varemo. Questo avvio termina.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>Usare la finestra di quel Varemo o chiuderla; se non risponde, terminarne il processo, quindi avviare di nuovo Varemo. Questo avvio termina.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>Impossibile bloccare la cartella dati %1 (%2): un&apos;altra copia di Varemo avviata su di essa non verrebbe rilevata, e due copie sulla stessa cartella dati sovrascrivono i file l&apos;una dell&apos;altra.</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>Avviare comunque?</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>La tabella non può essere salvata come pagine TIFF né misurata dallo scanner: %1.
Importarla comunque?</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>in quel punto o al posto di una cartella superiore si trova un file, non una cartella (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>il suo utente non ha il permesso di crearla o aprirla (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>si trova su un file system di sola lettura (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>%1 al suo interno non può essere scritto (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>il suo utente non ha il permesso di scrivervi (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>il disco su cui si trova è pieno (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>Spostare o rinominare quel file, quindi avviare di nuovo Varemo.</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Dare al proprio utente il permesso di creare quella cartella e di scrivervi (oppure avviare Varemo come l&apos;utente a cui appartiene), quindi avviare di nuovo Varemo.</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>Rendere quel punto scrivibile, oppure avviare Varemo con XDG_DATA_HOME che indica una cartella scrivibile.</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>Liberare spazio su quel disco, quindi avviare di nuovo Varemo.</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>Eliminare la causa, quindi avviare di nuovo Varemo.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>La cartella dei dati %1 è in uso da un Varemo in esecuzione altrove: in un&apos;altra sessione o come un altro utente, dove questo avvio non può raggiungerlo.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Per usarla qui, chiudere là la finestra di quel Varemo o terminarne il processo (ID processo %1), quindi avviare di nuovo Varemo. Questo avvio termina.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>Per usarla qui, chiudere là la finestra di quel Varemo o terminarne il processo, quindi avviare di nuovo Varemo. Questo avvio termina.</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo non può usare la sua cartella dei dati %1: %2.</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>Questo avvio termina.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>Impossibile leggere il codice QR di questo foglio, quindi il foglio non è stato misurato. Verificare che il codice sia stampato per intero e si trovi nell&apos;area scansionata, non tagliato da un&apos;alimentazione spostata o storta, quindi inserire di nuovo il foglio.</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>La tabella indicata dal codice QR di questo foglio non è nell&apos;elenco dati, quindi il foglio non è stato misurato. Aggiungere la tabella all&apos;elenco dati, quindi inserire di nuovo il foglio.</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>La tabella dell&apos;elenco dati indicata dal codice QR di questo foglio non ha questa pagina, oppure la pagina ha altre aree tacche o altre tacche, quindi il foglio non è stato misurato. Verificare che il foglio sia stato stampato da quella tabella.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>Il numero di righe o colonne dell&apos;area tacche non corrisponde alla tabella definita selezionata, quindi il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>Il numero di aree tacche o di tacche non corrisponde a quello della tabella definita selezionata, quindi il foglio non è stato misurato.</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>Per salvarvi, concedere al proprio utente il diritto di scrivervi.</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>il disco su cui si trova ha solo %1 KiB liberi</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>Liberare spazio su quel disco per salvare file più grandi.</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>un file più grande di %1 KiB non può essere salvato: %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>Aumentare il limite di dimensione dei file del proprio utente (ulimit -f) per salvare file più grandi.</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>Aumentare il limite di dimensione dei file del proprio utente (ulimit -f), quindi avviare di nuovo Varemo.</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo non può scrivere ovunque nella sua cartella dati %1: %2.</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo si avvia; un salvataggio che non può esservi eseguito viene rifiutato con il suo motivo.</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>Questo foglio corrisponde allo stesso modo a più di un chart della lista dati, quindi il foglio non è stato misurato: sceglierne uno sarebbe un’ipotesi. Assegnare ai chart con codice QR nomi che differiscono nei primi 16 caratteri e stampare di nuovo i loro fogli; per i chart senza codice, selezionare il chart a cui appartiene il foglio.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>%1 al suo interno non può essere letto (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>il suo utente non ha il permesso di leggerla (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Dare al proprio utente il permesso di leggerla (oppure avviare Varemo come l&apos;utente a cui appartiene), quindi avviare di nuovo Varemo.</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>non è un file di valori standard del tipo supportato</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML non ben formato</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>il documento XML non è in un formato di tabella leggibile da questo programma</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>la definizione della tabella è danneggiata o incoerente</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>il layout della tabella nel file è incompleto o incoerente</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>manca un elemento obbligatorio</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>manca un campo o un valore è fuori intervallo</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>non è un file di dati illuminante di formato noto</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>il file di dati illuminante è danneggiato</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>un valore che deve essere numerico non lo è</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>non è un file CxF3 del tipo supportato</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>un valore colore di un oggetto CxF3 manca o non è numerico</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>l&apos;elenco degli oggetti CxF3 manca o è danneggiato</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>le tacche non riempiono le pagine del layout</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>le tacche non riempiono le colonne del layout</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>impossibile leggere il file CGATS dello strumento di profilazione</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>i nomi dei campioni non definiscono un layout</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>un identificatore o un valore colore non è numerico</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>il file CGATS non fornisce un layout di tabella utilizzabile</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>le informazioni sullo strumento sono incomplete</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>nessun campo RGB o CMYK nel formato dati</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>impossibile disporre il file CGATS come richiesto</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>un identificatore di tacca non trova posto nel layout ISO 12642-2</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>impossibile creare la cartella di esportazione</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>impossibile scrivere il file delle impostazioni</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>impossibile creare o scrivere la pagina</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>la libreria di immagini non ha potuto scrivere la pagina</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>più tacche di quante ne contenga qualsiasi layout di tabella</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>non è un file normale: è stato lasciato com&apos;è senza leggerlo e al suo posto non viene salvato nulla</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>la pagina %1 misura %2 × %3 mm, più della pagina più grande che il programma scrive, %4 × %5 mm</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>il file illeggibile non ha potuto essere messo da parte</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>è stato scritto da una versione più recente del programma e non è stato possibile copiarlo a parte prima (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>il file supererebbe la dimensione che questo utente può scrivere</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>il file non si è aperto entro %1 secondi: l&apos;unità o la rete su cui si trova non risponde</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>un altro programma tiene il file e non l&apos;ha rilasciato entro %1 secondi</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>Seleziona stampante, voce di regolazione e strumento</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>Seleziona ordine tacche</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>Ordine tacche</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visivo</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>Casuale</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>Seleziona gruppo di dati</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opzioni di misurazione</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>Gestione errori (solo alimentatore automatico)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Continua la misurazione</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>Sospendi la misurazione</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>Misurazione con riconoscimento tabella</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Area di misura</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>Conferma il risultato del riconoscimento tabella
prima di avviare la misurazione</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Misurazione lavoro Orlo</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>Disattiva la tabella al termine
della misurazione</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>Non visualizzare l&apos;avviso sulle informazioni colore dei dati di definizione</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>Non compensare il disallineamento</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>Esportazione automatica dei dati</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>Usa il nome dell&apos;elenco dati</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>Usa il seguente nome</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condizione di misura</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>Usa le condizioni della finestra principale</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>Usa le condizioni a destra</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>Percorso di esportazione</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>Crea tabella</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 colori</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 colori</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 colori</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 colori</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>Gruppo di dati</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>Voci visualizzate nella finestra Elenco dati</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Numero di tacche</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>Metodo di esportazione dei file di dati di misurazione</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>Esporta un file per ogni condizione di misura</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>Esporta un unico file con tutte le condizioni di misura</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>Esporta file immagine</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>Profondità colore dell&apos;immagine</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>Connessione dispositivo</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>Connetti automaticamente all&apos;Orlo all&apos;avvio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
