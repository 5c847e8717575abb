<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>Añadir punto de medición</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>Punto de medición</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>Equilibrio de densidad</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>Inserte la carta en el Orlo por su borde superior.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Instrumento</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>Lista de cartas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Número de parches</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>Añadir carta</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Configuración de medición</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Datos de medición</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>Ventana Lista de cartas</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Ventana Configuración de medición</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Ventana Datos de medición</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Conexión del instrumento</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>Guardar datos de medición</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Reiniciar medición</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>fila de datos %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1: %2 campos, demasiado pocos para el formato de datos</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1: el valor de color «%2» no es un número</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1: el identificador de parche «%2» no es un número</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1: el identificador de parche %2 está fuera de 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>no hay campos RGB ni CMYK en el formato de datos</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>el identificador de parche %1 no tiene lugar en la disposición ISO 12642-2</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>unas comillas sin cerrar en la línea %1</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>los nombres de muestra no dan ninguna disposición de filas y columnas</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>una página de %1 filas por %2 columnas es demasiado grande</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>la carta supera los límites de una carta guardada</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>no hay número de campos (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>no hay formato de datos (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>línea %1: el formato de datos no empieza por SAMPLE_ID y SAMPLE_NAME</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>el número de campos %1 está fuera de 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>línea %1: el campo «%2» no encaja en un formato de datos de %3 campos</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>no hay número de parches (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>no hay datos (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>no hay filas de datos</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>la disposición ISO 12642-2 tiene %1 parches, el archivo tiene %2</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>el identificador de parche %1 ocupa un lugar de la disposición que ya tiene otro parche</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 parches no caben en %2 página(s) de %3 filas por %4 columnas</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>el atributo %1 falta o no es un entero</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>el elemento raíz %1 no es un formato de carta que este programa lea</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>el valor de color %1 está fuera de %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>la versión «%1» no tiene la forma mayor.menor</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>la versión «%1» no está formada por dos números</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>no hay elemento Chart</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>tipo de carta desconocido «%1»</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 no coincide con los %2 elementos Sheet</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>unidad de longitud desconocida %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>se leyeron %1 de sus %2 páginas</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 no coincide con los %2 parches de sus páginas</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 supera %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 supera los %2 elementos Patch</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>tamaño de página fuera de rango</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>posición del código QR fuera de rango</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>tamaño del código QR fuera de rango</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 filas por %2 columnas no es un tamaño de área</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>posición de área fuera de rango</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>tamaño o separación de parches fuera de rango</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>la columna %1 está fuera de 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>la fila %1 está fuera de 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>formato de color desconocido «%1»</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>el formato de color %1 difiere del formato %2 de la carta</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 no coincide con los %2 parches leídos</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 no coincide con las %2 áreas leídas</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>el área %1 contiene %2 parches, no su PatchCount %3</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 por %2 píxeles a %3 bits no es un tamaño de imagen</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>%1 bytes de imagen donde el tamaño pide %2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 está fuera de 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 no coincide con las %2 áreas de recorte leídas</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>no hay cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>formato de color desconocido %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>no hay %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>«%1» no es un número de este formato</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>faltan %1 de sus %2 colores directos</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>el color directo «%1» no es una de las tintas adicionales de la carta o aparece dos veces</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>no hay objetos de parche: cc:Resources/cc:ObjectCollection falta o está vacío</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>el identificador de parche %1 está fuera de 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>no es un archivo CxF3 del tipo admitido: no hay disposición de parches en sus recursos personalizados</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1 «%2» no se puede usar</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>el bloque de parches es demasiado grande para una página</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>línea %1: elementos anidados a más de %2 niveles</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>XML mal formado: línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>línea %1: «%2» no es un número</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>%1 valores donde un espectro pide %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>las longitudes de onda no van de 300 a 780 nm en pasos de 5 nm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>línea %1: %2 valores donde un espectro pide %3</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>no es un archivo de datos de iluminante: no hay línea %1</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>no hay línea #FORMAT_VERSION de la forma mayor.menor</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>no hay un espectro completo</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>línea 1: el encabezado no empieza por SAMPLE_ID</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>línea 1: no hay un conjunto completo de campos RGB o CMYK en el encabezado</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>no hay líneas de parches después del encabezado</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>el primer tamaño de papel no contiene ningún parche</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>línea %1: el identificador de parche «%2» no es un número</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>línea %1: el identificador de parche %2 está fuera de 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>línea %1: %2 campos, demasiado pocos para el encabezado</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>línea %1: el valor de color «%2» no es un número</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «%2» no es un número</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 es demasiado grande</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>Patch_ID e índice mezclados en una misma página</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>no hay elemento %1</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>espacio de color desconocido «%1»</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>tamaño de página o margen demasiado grande</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>no hay elemento TargetConfiguration/DesignSettings</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>márgenes demasiado grandes</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>barra de alineación demasiado grande</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>no hay elemento targetPage</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>tamaño y separación de parches demasiado grandes</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>el índice de página %1 está fuera de 1–%2 o aparece dos veces</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority «%1» no es ni Row ni Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 parches no caben en %2 filas por %3 columnas</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>la página es demasiado grande</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>más parches que totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>el espacio de color «%1» difiere del de la carta</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>%1 valores de dispositivo donde el espacio de color tiene %2</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>el valor de dispositivo «%1» no es un número</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>%1 parches donde totalPatches es %2</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>los parches se dividen en más de %1 áreas o salen de la cuadrícula</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>página %1: el identificador de parche %2 está fuera de 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 filas por %2 columnas no es una disposición</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>un tamaño o separación de parches es demasiado grande</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>la página de %1 filas por %2 columnas es demasiado grande o está vacía</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>no hay elemento colorSpace</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>el espacio de color «%1» no es ni RGB ni CMYK</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>el número de páginas %1 es negativo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>«%1» no es un entero</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition: no hay nombres de campo (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition: a los nombres de campo les falta SAMPLE_ID o un campo de color de %1</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition: no hay filas de datos (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition: la fila de datos 1 no tiene ubicación de muestra</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition: la fila de datos %1 no tiene ubicación de muestra</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>las páginas, filas y columnas declaradas no coinciden con las ubicaciones de muestra</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition: fila de datos %1: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>%1 campos donde los nombres de campo indican %2</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>el identificador de parche «%1» no es un número</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>el identificador de parche %1 está fuera de 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>la ubicación de muestra «%1» no está en ninguna página declarada</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>la ubicación de muestra «%1» no tiene número de fila</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>la ubicación de muestra «%1» tiene una fila fuera de 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>la ubicación de muestra «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>el valor de color «%1» no es un número</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>la página %1 tiene %2 parches donde %3 filas por %4 columnas admiten %5</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>página %1: los parches se dividen en más de %2 áreas o salen de la cuadrícula</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition: no hay campos RGB ni CMYK en el formato de datos</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1: el valor de color %2 está fuera de 0–100 (el archivo da RGB en porcentaje)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>se omitió 1 parche de relleno con SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>se omitieron %1 parches de relleno con SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>es un archivo de carta XML: elija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>es una lista separada por comas: elija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>es un archivo CxF3: elija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>es un archivo de texto CGATS: elija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>línea %1: unas comillas quedan sin cerrar o van seguidas de algo distinto de una coma</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>el identificador de parche %1 se repite: %2 y %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition: %1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>línea %1: %2: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>falta la fila de datos %1 de las %2 que indica NUMBER_OF_SETS: el archivo termina en la línea %3 sin END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>falta la fila de datos %1 de las %2 que indica NUMBER_OF_SETS: END_DATA está en la línea %3</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>línea %1: más de %2 elementos, más de los que tiene cualquier carta</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>la fila de datos %1 está cortada: el archivo termina dentro de ella en la línea %2 sin END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>la línea %1 tiene más de %2 bytes, más que cualquier línea de este tipo de archivo</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>no hay memoria suficiente para leer este archivo</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>línea %1: un elemento con más de %2 atributos, más de los que tiene cualquier elemento de una carta</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>línea %1: el documento declara entidades o valores predeterminados de atributos propios, algo que ningún archivo de carta hace</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>línea %1: más de %2 atributos, más de los que tiene cualquier carta</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>línea %1: más de %2 referencias de caracteres, más de las que tiene cualquier carta</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>línea %1: más elementos, atributos, textos y comentarios de los que tiene cualquier carta (más de %2 MB en memoria)</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>su nombre tiene %1 caracteres, más de los %2 permitidos</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>línea %1: más de %2 líneas de parches, más de las que admite una carta</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>esto es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>esto es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>esto es un socket, no un archivo</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>esto es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>esto no es un archivo</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>el archivo tiene %1, más que los %2 del mayor archivo de este tipo que el programa puede usar</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>bytes que no son %1 válido</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>esto es un archivo que el sistema genera al leerlo (/proc, /sys), no un archivo guardado</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 tiene %2 caracteres, más de los %3 permitidos</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>su texto tiene %1 caracteres, más de los %2 permitidos</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>su etiqueta tiene %1 espacios seguidos, más de los %2 permitidos</translation>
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
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>Idioma personalizado 1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>Idioma personalizado 2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>Idioma personalizado 3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>No se han podido escribir los datos.</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>El tamaño de los datos es demasiado grande.</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>No se pueden insertar caracteres.</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>Se ha superado el límite de datos registrados.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Error de acceso</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>Error de autenticación</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>En espera. Inserte la carta.</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>Alimentando papel...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Se ha producido un error grave.</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>Escaneo previo...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>Escaneo previo finalizado.</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>Midiendo...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>La tapa está abierta.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Atasco de papel.</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>Otro PC está conectado.</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>Condición de medición: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Todavía no se ha elegido ningún Orlo. Elija el suyo en la configuración de conexión que se abre a continuación.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>No se puede leer el archivo de la carta de densidad «%1»: %2. Restaure el archivo desde una copia de seguridad, o elimine la carta en la lista de cartas y vuelva a añadirla desde su archivo con Añadir carta; después vuelva a marcarla.</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>El código QR indica la carta %1, página %2 de %3.</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>La hoja corresponde a los gráficos %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>Carta EE. UU. (vertical)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>Carta EE. UU. (horizontal)</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloide</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A4 (Portrait)</source>
        <translation>A4 (vertical)</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4 (horizontal)</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+ (vertical)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>Densidad de tinta offset de pliegos</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>Equilibrio de zonas de tintero offset de pliegos</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>Densidad de tinta offset rotativa</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>Densidad de prensa de tóner</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>Curva tonal de prensa de tóner</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>Densidad de prensa de inyección de tinta</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>Uniformidad de prensa de inyección de tinta</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>Equilibrio de densidad de impresora de producción</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>No se han podido medir uno o varios parches.</translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>¿Desea eliminar los datos seleccionados?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>No se puede eliminar porque existen datos de medición.</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>No se ha podido descodificar correctamente el código QR. Se cancelará la medición. Vuelva a intentarlo o inténtelo sin código QR.</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>No hay datos de definición de carta que coincidan con el código QR. La medición se realizará con los datos de definición de carta de tamaño más próximo.</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Disposición de la carta</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Punto medido</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>Enviando archivo de datos de medición...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>No se ha podido registrar la nueva impresora porque ya se ha registrado el número máximo de impresoras.</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>El código QR indica una carta de la lista de la ventana principal, no una carta de densidad. La hoja no se ha medido.</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>Mida esta hoja en la ventana principal. Aquí, inserte una página de una carta de densidad de la lista de cartas.</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>No se ha podido leer ninguna carta de densidad de una página indicada por el código QR. La hoja no se ha medido.</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>Marque la carta de densidad de la hoja en la lista de cartas y vuelva a insertar la hoja.</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>El código QR no indica ninguna carta de densidad de esta plantilla. La hoja no se ha medido.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>Inserte una página de una carta de densidad de la lista de cartas, o mida la hoja con la plantilla para la que se imprimió.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>No se pudo leer el código QR de esta hoja. La hoja no se ha medido.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>Inserte una página de una carta de densidad de la lista de cartas impresa con su código QR, con la parte superior de la carta primero. Vuelva a imprimir la página si su código está dañado.</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>El código QR indica la carta «%1», que no está ni en la lista de cartas ni en la lista de la ventana principal. La hoja no se ha medido.</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>Si es una carta de densidad, añada su definición con Añadir carta, márquela y vuelva a insertar la hoja. Una carta para la ventana principal se añade y se mide en esa ventana.</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>El código QR indica la carta de densidad «%1» de la lista de cartas, que no está registrada en el escáner. La hoja no se ha medido.</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>Marque la carta en la lista de cartas (si ya está marcada, desmárquela y vuelva a marcarla) y vuelva a insertar la hoja.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>No se puede leer el archivo de la carta de densidad «%1»: %2. La hoja no se ha medido.</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>Restaure el archivo desde una copia de seguridad, o elimine la carta en la lista de cartas y vuelva a añadirla desde su archivo con Añadir carta; después márquela y vuelva a insertar la hoja.</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>El código QR corresponde por igual a las cartas de densidad %1 de la lista de cartas, por lo que la hoja no se ha medido: elegir una sería una suposición.</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>Cambie el nombre de las cartas en la lista de cartas para que las primeras palabras de sus nombres difieran en los primeros 16 caracteres y vuelva a insertar la hoja.</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>Nombre del puerto COM</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>Introduzca el nombre del puerto COM.</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>Introduzca el nombre de red.</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>La dirección IP debe estar entre 0 y 255</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>Disposición del papel</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Área de parches</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Superior izquierda</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Número de parches</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Tamaño de parche</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Separación entre parches</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>Los datos pegados contienen un error.</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>¿Desea asignar los ID automáticamente?</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>¿Desea guardar los datos de definición de carta?</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>El código QR queda fuera del área de impresión.
¿Desea guardar los datos de definición de carta?</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>El código QR se superpone al área de parches.
¿Desea guardar los datos de definición de carta?</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>¿Desea eliminar los datos del iluminante?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>Irradiancia espectral</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ya existe. ¿Seguro que desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%1 de %2 está vacío.</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%1 de %2 no es un número: %3</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>Cond. medición</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Observador</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Iluminante</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> grados</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>Midiendo...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Abra la tapa del Orlo y coloque la tira de placas n.º 1.
Una vez colocada, cierre la tapa.</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Abra la tapa del Orlo y coloque la tira de placas n.º 2.
Una vez colocada, cierre la tapa.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>La tapa está abierta.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Reflectancia</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Escaneo previo
   Detectando las coordenadas de los parches...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Conectando con el Orlo...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>Se ha conservado como %1.</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>No es un archivo normal y se ha dejado donde está.</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Se ha dejado donde está.</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>En su lugar se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>La lista de iluminantes de usuario comienza vacía.</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>El historial de diagnóstico comienza vacío.</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>Se excluye de la lista de datos.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>Algunos archivos no se han podido leer al iniciar el programa.</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Editar carta</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>Guardar imagen TIFF</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medición</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Registrar carta</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>¿Desea eliminar los datos seleccionados?</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>Carta ilegible %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>La carta tiene demasiadas páginas. Para registrar el trabajo, la carta debe tener menos de %1 páginas.</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>Si se cambia el nombre del trabajo, la carta debe volver a imprimirse porque también cambia el código QR.
¿Desea cambiar el nombre del trabajo?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>No se puede eliminar porque existen datos de medición.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ya existe. ¿Seguro que desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>El nombre de la carta es demasiado largo. Para guardar la imagen TIFF de la carta con código QR, el nombre debe tener menos de 16 caracteres.</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>La carta tiene demasiadas páginas. Para guardar la imagen TIFF de la carta con código QR, la carta debe tener menos de %1 páginas.</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>Hay un parche fuera del área de impresión.
¿Desea guardar los datos de imagen?</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>No se puede crear la imagen TIFF.</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>Es posible que los puntos de medición no se hayan reconocido correctamente.
Compruebe los puntos de medición.</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>Es más grande que cualquier archivo de este tipo que escribe el programa.</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>No se ha podido leer (%1). Se ha dejado donde está y no se sobrescribirá.</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>El programa se inicia en inglés.</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>Omitido del nombre de carta «%1»: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>Ningún programa ha podido abrir el manual. Es este archivo:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1: no hay ningún archivo PDF del manual en esta carpeta</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>No se pudo leer (%1). Se dejó donde está.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>Lo escribió una versión más reciente del programa (formato %1; esta versión escribe el formato %2).</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>Antes de que esta versión lo sobrescriba por primera vez, se guarda una copia a su lado como %1.newer-&lt;fecha y hora&gt;.</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>Algunos archivos los escribió una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>Algunos archivos no se pudieron leer al iniciar el programa, y otros los escribió una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>Algunos archivos del grupo de datos %1 no se pudieron leer.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>Algunos archivos del grupo de datos %1 los escribió una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>Algunos archivos del grupo de datos %1 no se pudieron leer, y otros los escribió una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>Cada archivo aparece abajo con lo que se hizo con él.</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>Se conserva una copia tal como la escribió la versión más reciente como %1.</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>Hoja omitida: %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>Hojas omitidas: %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>El código QR queda fuera del área de impresión.</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>El código QR se superpone al área de parches.</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>¿Desea guardar los datos de definición de carta?</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>¿Desea guardar los datos de imagen?</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1, página %2 de %3: %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>No se han podido eliminar los datos seleccionados.</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ya existe. ¿Seguro que desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>No se ha introducido el nombre de red.</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>El nombre de red contiene un carácter no válido. </translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>La dirección IP debe estar entre 0 y 255</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Reinicie el Orlo.</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>Hojas omitidas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>El cambio de idioma se aplicará la próxima vez que se inicie el software.</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>El nombre de archivo está vacío.
Especifique un nombre de archivo.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Contiene un carácter no permitido.</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>El nombre del canal está vacío.</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>La ruta de exportación está vacía.
Especifique una ruta de exportación.</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>Especifique la ruta completa de la carpeta de exportación.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ya existe. ¿Seguro que desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>Ruta de guardado</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Configuración de conexión del instrumento</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Método de conexión</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>Seleccionar de la lista de dispositivos</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>Puerto/Dirección</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>Especificar dispositivo</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>Crear carta</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Área de parches</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>Añadir área de parches</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>Eliminar área de parches</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>Asignar ID</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>Voltear carta verticalmente</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>Voltear carta horizontalmente</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>Intercambiar columnas y filas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; Color</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Aleatorizar</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>Color del parche </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>El ID ya está en uso. Especifique otro.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>la carpeta de datos se sustituyó por otra carpeta mientras Varemo se ejecutaba</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>la carpeta de datos se movió o se eliminó mientras Varemo se ejecutaba</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>La carpeta de datos %1 se sustituyó por otra carpeta mientras Varemo se ejecutaba.</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>La carpeta de datos %1 se movió o se eliminó mientras Varemo se ejecutaba.</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo no guarda nada en ella. Cierre este Varemo: lo que se haya cambiado en él desde entonces no se guarda.</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo no lee ni guarda nada en ella. Cierre este Varemo: lo que se haya cambiado en ella desde entonces no se guarda.</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>termina antes del contenido que anuncia</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>no empieza con una versión de formato</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>contiene un valor que ningún documento de este tipo contiene</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>hay más datos después del final de su contenido</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>No se puede crear la imagen TIFF.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> ya existe. ¿Seguro que desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>Archivo TXT (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>Archivo XML CGATS (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>Archivo TXT CGATS (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>Archivo XML CxF3 (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>Archivo CSV [orden de ID de salida] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>Archivo TXT [orden de ID de salida] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>Archivo XML CGATS [orden de ID de salida] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>Archivo TXT CGATS [orden de ID de salida] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>Archivo XML CxF3 [orden de ID de salida] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>Archivo UID2 (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>Archivo UID (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>Archivo TIFF (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>Archivo XML (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>Archivo CxF (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>Archivo CGATS (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>Archivos UID (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Configuración de iluminantes de usuario</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>Lista de datos de iluminantes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>Lista de datos de iluminantes del instrumento</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>Curva de irradiancia espectral</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>Disposición de la carta</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Número de parches</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>Configuración de estándar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>Medición de placas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>Valor estándar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnosticar instrumento</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>Establecer estándar</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>Establecer tolerancia</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnosticar</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>Medición de placas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>Configuración de tolerancia</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>Software de utilidad de medición Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Disposición de la carta</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Punto medido</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>Editar puntos de medición</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Instrumento</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Lista de datos</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>Datos de definición de carta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Número de parches</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medición</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;Carta de forma libre&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>Nueva carta</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Editar carta</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Configuración de medición</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Datos de medición</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>Gráfico espectral</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>Nuevo archivo de carta</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>Abrir archivo de carta</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>Ventana Lista de datos</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Ventana Configuración de medición</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Ventana Datos de medición</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>Ventana Gráfico espectral</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opciones de medición</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>Configuración de opciones de medición</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>Configuración del entorno</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Conexión del instrumento</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Configuración de conexión del instrumento</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>Iluminante de usuario</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Configuración de iluminantes de usuario</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnosticar instrumento</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>Equilibrio de densidad/Control de densidad de color</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Conectar/desconectar Orlo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>Guardar datos de medición</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>Ubicación de guardado</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>ID de impresión</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>Nombre de archivo adicional</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>Guardado automático de los datos de medición</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>Enviar el resultado de la medición automáticamente después de medir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>Modificar carta</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>Disposición del papel</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Área de parches</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Superior izquierda</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Número de parches</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Tamaño de parche</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Separación entre parches</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>Editar área de parches</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Registrar carta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>Añadir punto de medición</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>Recortar carta</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>Obtener una dirección IP automáticamente</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Usar la siguiente dirección IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>Calibración periódica</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>Es el momento de la calibración periódica.</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>Póngase en contacto con el servicio técnico más cercano.</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>Volver a mostrar este mensaje dentro de </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>días.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>Añadir impresora</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>No se han podido cargar los datos de la aplicación.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>No se ha podido cargar el archivo.</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>No se ha podido conectar con el Orlo.</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>No se ha podido leer el archivo de definición de carta.</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>La longitud del nombre del elemento está fuera del rango permitido.</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>No se ha podido registrar el trabajo.</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>No hay datos de iluminante de usuario registrados.</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>No se han podido establecer las condiciones de medición.</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>No se ha podido conectar con el instrumento.</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>No se ha podido conectar con los dispositivos mediante VexSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>No se han podido obtener los datos del iluminante mediante TanoSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>No se han podido obtener los datos del iluminante mediante VexSDK.</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>No se ha podido importar el archivo de datos del iluminante.</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>No se han podido registrar los datos del iluminante en OrloSDK.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>No se han podido obtener los datos de medición del instrumento.</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>No se han podido guardar los datos de medición en la impresora. </translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>El número de áreas de parches supera 50. Elimine áreas de parches hasta que haya 50 o menos.</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>Error en la configuración de red.</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Se ha producido un error grave.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>La tapa está abierta.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Atasco de papel.</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>Error en el escaneo previo.</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>Error en la medición.</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>El sensor no responde.</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>No se han podido obtener los resultados del reconocimiento de parches.</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>No se ha podido obtener la imagen de la carta.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>No se han podido obtener los datos de medición.</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>No se han encontrado parches.</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>No se han medido los parches.</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>Se ha agotado el tiempo de espera de conexión.</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>No se han podido detectar las posiciones de los parches.</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>No se ha encontrado el parche de referencia de blanco.</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>No se han podido calcular los datos de medición.</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>La carta es demasiado larga.</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>No se ha podido importar el archivo de estándar.</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>Se ha introducido un valor incorrecto.</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>Seleccione al menos un elemento.</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>No se ha podido medir la placa.</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>Seleccione una ubicación de guardado.</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>Introduzca el ID de impresión.</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>Introduzca el nombre de la impresora.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>Introduzca la contraseña.</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>Introduzca una dirección IP correcta.</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>Introduzca un número de puerto correcto.</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>El archivo del manual no existe.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Contiene un carácter no permitido.</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>Ya existe un grupo de datos con el mismo nombre.</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>Seleccione la lista.</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>El nombre de la lista no puede estar vacío.</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>Compruebe el espacio libre en disco.
Compruebe si el disco está protegido contra escritura.</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>ha alcanzado el número máximo.
Cree un nuevo grupo de datos.</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>ha alcanzado el número máximo de datos de definición de carta.
Elimine otra carta antes de registrar una nueva.</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>No se ha podido asignar memoria.</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>Introduzca el grupo de datos.</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>No se ha detectado el Orlo.</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>Error en la salida automática de los datos de medición.</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>No se ha podido registrar la carta.</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>Para exportar los datos de medición es necesario activar al menos una condición de medición.</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>Si se añade un código QR, el nombre de la carta no puede contener guiones bajos.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>Compruebe los puntos de medición; si sus posiciones son correctas, puede ignorar el mensaje de advertencia y continuar la medición pulsando [Medición]. Si las posiciones de medición no se han detectado correctamente, asegúrese de que la carta y la carta definida seleccionada cumplen las condiciones recomendadas para cartas.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>El número de áreas de parches o de parches no coincide con el de la carta definida seleccionada. Compruebe los puntos de medición y, si lo desea, pulse [Medición] para continuar.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>El número de filas o columnas del área de parches no coincide con la carta definida seleccionada. Compruebe los puntos de medición y, si lo desea, pulse [Medición] para continuar.</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>Compruebe la carta definida seleccionada o la orientación, el escalado, los márgenes o las condiciones de impresión utilizados al imprimir.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>Asegúrese de que la carta y la carta definida seleccionada cumplen las condiciones recomendadas para cartas y vuelva a realizar la medición.</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>El color o la densidad de los parches no coincide con la carta definida seleccionada.
Compruebe los puntos de medición. Si son correctos, continúe con la medición.</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>Compruebe los puntos de medición. Si sus posiciones son correctas, puede ignorar la advertencia y realizar la medición. Además, si selecciona &quot;No mostrar advertencia sobre la información de color de los datos de definición&quot; en la pestaña Opciones de medición del cuadro de diálogo Configuración, este mensaje dejará de mostrarse. (Consulte &quot;Cuadro de diálogo Configuración: pestaña Opciones de medición&quot; en el manual de instrucciones).</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>El tamaño del área de parches no coincide con la carta definida seleccionada.</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>El contenido de la carta no coincide con la carta definida seleccionada.</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>Hay demasiadas áreas de parches.</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>Hay demasiados parches.</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>Utilice una longitud de papel de carta dentro del rango especificado y vuelva a realizar la medición.</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>No se han podido obtener correctamente los datos de imagen de la carta.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Asegúrese de que el ordenador cumple los requisitos del sistema de Varemo; a continuación, reinicie el ordenador y vuelva a realizar la medición. Si el problema persiste, póngase en contacto con el servicio técnico autorizado de VELMAR OSTRAND más cercano.</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>Error inesperado en el procesamiento de imagen para la detección de parches.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Asegúrese de que la carta y la carta definida seleccionada cumplen las condiciones recomendadas para cartas, compruebe las condiciones de impresión y vuelva a realizar la medición. Si el problema persiste, póngase en contacto con el servicio técnico autorizado de VELMAR OSTRAND más cercano.</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>No se ha podido guardar el archivo temporal en el disco.</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>La memoria del ordenador es insuficiente.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>Asegúrese de que el ordenador cumple los requisitos del sistema de Varemo.
Utilice un tamaño de papel dentro del rango especificado.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Apague el Orlo durante unos segundos, vuelva a encenderlo y repita la medición. Si el problema persiste, póngase en contacto con el servicio técnico autorizado de VELMAR OSTRAND más cercano.</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Conectando con el Orlo...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Escaneo previo
   Detectando las coordenadas de los parches...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> grados</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>Color del parche </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>Ref. blanco dens.</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>Estado de densidad</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Observador</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Iluminante</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>Datos espectrales</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condición de medición</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>Estos caracteres no se pueden usar: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo ya se está ejecutando en la carpeta de datos %1, pero no ha respondido.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Use la ventana de ese Varemo o ciérrela; si no responde, termine su proceso (ID de proceso %1) y vuelva a iniciar Varemo. Este inicio termina.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>Use la ventana de ese Varemo o ciérrela; si no responde, termine su proceso y vuelva a iniciar Varemo. Este inicio termina.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>No se puede bloquear la carpeta de datos %1 (%2): otra copia de Varemo iniciada en ella no se detectaría, y dos copias en una misma carpeta de datos sobrescriben los archivos la una de la otra.</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>¿Iniciar de todos modos?</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>La carta no se puede guardar como páginas TIFF ni medir con el escáner: %1.
¿Importarla de todos modos?</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>en ese lugar, o en el de una carpeta superior, hay un archivo y no una carpeta (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>su usuario no puede crearla ni abrirla (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>está en un sistema de archivos de solo lectura (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>no se puede escribir en %1 dentro de ella (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>su usuario no puede escribir en ella (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>el disco en el que está se ha llenado (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>Mueva o cambie el nombre de ese archivo y vuelva a iniciar Varemo.</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Dé a su usuario el derecho de crear esa carpeta y escribir en ella (o inicie Varemo como el usuario al que pertenece) y vuelva a iniciar Varemo.</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>Haga que ese lugar admita escritura, o inicie Varemo con XDG_DATA_HOME apuntando a una carpeta con permiso de escritura.</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>Libere espacio en ese disco y vuelva a iniciar Varemo.</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>Corrija la causa y vuelva a iniciar Varemo.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>La carpeta de datos %1 la usa un Varemo que se ejecuta en otro lugar: en otra sesión o como otro usuario, donde este inicio no puede alcanzarlo.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Para usarla aquí, cierre allí la ventana de ese Varemo o termine su proceso (ID de proceso %1) y vuelva a iniciar Varemo. Este inicio termina.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>Para usarla aquí, cierre allí la ventana de ese Varemo o termine su proceso y vuelva a iniciar Varemo. Este inicio termina.</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo no puede usar su carpeta de datos %1: %2.</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>Este inicio termina.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>No se pudo leer el código QR de esta hoja, por lo que la hoja no se midió. Asegúrese de que el código esté impreso completo y dentro del área escaneada, sin quedar cortado por una alimentación desplazada o torcida, y vuelva a introducir la hoja.</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>La carta que indica el código QR de esta hoja no está en la lista de datos, por lo que la hoja no se midió. Añada esa carta a la lista de datos y vuelva a introducir la hoja.</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>La carta de la lista de datos que indica el código QR de esta hoja no tiene esa página, o esa página tiene otras áreas de parches u otros parches, por lo que la hoja no se midió. Compruebe que la hoja se imprimió a partir de esa carta.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>El número de filas o columnas del área de parches no coincide con la carta definida seleccionada, por lo que la hoja no se midió.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>El número de áreas de parches o de parches no coincide con el de la carta definida seleccionada, por lo que la hoja no se midió.</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>Para guardar allí, conceda a su usuario el derecho de escritura.</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>el disco en el que se encuentra solo tiene %1 KiB libres</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>Libere espacio en ese disco para guardar archivos más grandes.</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>no se puede guardar un archivo de más de %1 KiB: %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>Aumente el límite de tamaño de archivo de su usuario (ulimit -f) para guardar archivos más grandes.</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>Aumente el límite de tamaño de archivo de su usuario (ulimit -f) y vuelva a iniciar Varemo.</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo no puede escribir en toda su carpeta de datos %1: %2.</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo se inicia; un guardado que no se pueda realizar allí se rechaza con su motivo.</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>Esta hoja corresponde por igual a más de un gráfico de la lista de datos, por lo que no se midió: elegir uno sería una suposición. Dé a los gráficos con código QR nombres que difieran en los primeros 16 caracteres e imprima de nuevo sus hojas; para gráficos sin código, seleccione el gráfico al que pertenece la hoja.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>no se puede leer %1 dentro de ella (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>su usuario no puede leerla (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Dé a su usuario el derecho de leerla (o inicie Varemo como el usuario al que pertenece) y vuelva a iniciar Varemo.</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>no es un archivo de valores estándar del tipo admitido</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML mal formado</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>el documento XML no tiene un formato de carta que este programa lea</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>la definición de la carta está dañada o es incoherente</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>la disposición de la carta en el archivo está incompleta o es incoherente</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>falta un elemento obligatorio</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>falta un campo o un valor está fuera de rango</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>no es un archivo de datos de iluminante de un formato conocido</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>el archivo de datos de iluminante está dañado</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>un valor que debe ser numérico no lo es</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>no es un archivo CxF3 del tipo admitido</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>falta un valor de color de un objeto CxF3 o no es numérico</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>la lista de objetos CxF3 falta o está dañada</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>los parches no llenan las páginas de la disposición</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>los parches no llenan las columnas de la disposición</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>no se puede leer el archivo CGATS de la herramienta de perfilado</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>los nombres de muestra no definen ninguna disposición</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>un identificador o valor de color no es numérico</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>el archivo CGATS no ofrece ninguna disposición de carta utilizable</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>la información del instrumento está incompleta</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>no hay campos RGB ni CMYK en el formato de datos</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>el archivo CGATS no se puede disponer como se ha pedido</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>un identificador de parche no tiene posición en la disposición ISO 12642-2</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>no se ha podido crear la carpeta de exportación</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>no se ha podido escribir el archivo de configuración</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>no se ha podido crear o escribir la página</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>la biblioteca de imágenes no ha podido escribir la página</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>más parches de los que admite cualquier disposición de carta</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>no se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>no es un archivo normal: se ha dejado tal cual sin leerlo y no se guarda nada en su lugar</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>la página %1 mide %2 × %3 mm, más que la página más grande que escribe el programa, %4 × %5 mm</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>no se ha podido apartar el archivo ilegible</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>lo escribió una versión más reciente del programa y no se pudo copiar aparte antes (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>el archivo superaría el tamaño que este usuario puede escribir</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>el archivo no se abrió en %1 segundos: la unidad o la red en la que está no responde</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>otro programa retiene el archivo y no lo liberó en %1 segundos</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>Seleccione impresora, elemento de ajuste e instrumento</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>Seleccionar orden de parches</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>Orden de parches</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>Aleatorio</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>Seleccionar grupo de datos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opciones de medición</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>Gestión de errores (solo alimentador automático de hojas)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Continuar la medición</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>Pausar la medición</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>Medición con reconocimiento de carta</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medición</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>Confirmar el resultado del reconocimiento de carta
antes de iniciar la medición</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Medición de trabajos del Orlo</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>Desactivar la carta al finalizar
la medición</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>No mostrar advertencia sobre la información de color de los datos de definición</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>No compensar la desalineación</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>Exportación automática de datos</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>Usar el nombre de la lista de datos</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>Usar el siguiente nombre</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condición de medición</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>Usar las condiciones de la pantalla principal</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>Usar las condiciones de la derecha</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>Ruta de exportación</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>Crear carta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 colores</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 colores</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 colores</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 colores</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>Grupo de datos</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>Elementos mostrados en la ventana Lista de datos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Número de parches</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>Método de exportación de los archivos de datos de medición</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>Exportar un archivo por cada condición de medición</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>Exportar un único archivo con todas las condiciones de medición</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>Exportar archivo de imagen</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>Profundidad de color de la imagen</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>Conexión del dispositivo</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>Conectar automáticamente con el Orlo al iniciar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
