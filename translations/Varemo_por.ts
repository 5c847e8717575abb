<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>Adicionar ponto de medição</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>Ponto de medição</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>Equilíbrio de densidades</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>Introduza a carta no Orlo pela parte superior da carta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Definições</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>N.º de amostras</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>Adicionar carta</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Definições de medição</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Dados de medição</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>Janela Lista de cartas</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Janela Definições de medição</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Janela Dados de medição</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Ligação ao instrumento</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>Guardar dados de medição</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Reiniciar medição</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>linha de dados %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1: %2 campos, demasiado poucos para o formato de dados</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1: o valor de cor «%2» não é um número</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1: o identificador de amostra «%2» não é um número</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1: o identificador de amostra %2 está fora de 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>nenhum campo RGB ou CMYK no formato de dados</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>o identificador de amostra %1 não tem lugar no esquema ISO 12642-2</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>umas aspas por fechar na linha %1</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>os nomes das amostras não dão nenhum esquema de linhas e colunas</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>uma página de %1 linhas por %2 colunas é demasiado grande</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>a carta excede os limites de uma carta guardada</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>nenhum número de campos (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>nenhum formato de dados (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>linha %1: o formato de dados não começa por SAMPLE_ID e SAMPLE_NAME</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>o número de campos %1 está fora de 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>linha %1: o campo «%2» não cabe num formato de dados de %3 campos</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>nenhum número de amostras (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>nenhuns dados (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>nenhuma linha de dados</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>o esquema ISO 12642-2 tem %1 amostras, o ficheiro tem %2</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>o identificador de amostra %1 ocupa um lugar do esquema que já tem outra amostra</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 amostras não cabem em %2 página(s) de %3 linhas por %4 colunas</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>o atributo %1 falta ou não é um número inteiro</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>o elemento raiz %1 não é um formato de carta que este programa leia</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>o valor de cor %1 está fora de %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>a versão «%1» não tem a forma maior.menor</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>a versão «%1» não é formada por dois números</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>nenhum elemento Chart</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>tipo de carta desconhecido «%1»</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 não corresponde aos %2 elementos Sheet</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>unidade de comprimento desconhecida %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>foram lidas %1 das suas %2 páginas</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 não corresponde às %2 amostras das suas páginas</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 excede %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 excede os %2 elementos Patch</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>tamanho da página fora do intervalo</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>posição do código QR fora do intervalo</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>tamanho do código QR fora do intervalo</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 linhas por %2 colunas não é um tamanho de área</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>posição da área fora do intervalo</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>tamanho ou espaço entre amostras fora do intervalo</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>a coluna %1 está fora de 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>a linha %1 está fora de 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>formato de cor desconhecido «%1»</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>o formato de cor %1 difere do formato %2 da carta</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 não corresponde às %2 amostras lidas</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 não corresponde às %2 áreas lidas</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>a área %1 contém %2 amostras, não o seu PatchCount %3</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 por %2 píxeis a %3 bits não é um tamanho de imagem</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>%1 bytes de imagem onde o tamanho pede %2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 está fora de 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 não corresponde às %2 áreas de recorte lidas</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>nenhum cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>formato de cor desconhecido %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>nenhum %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>«%1» não é um número deste formato</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>faltam %1 das suas %2 cores especiais</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>a cor especial «%1» não é uma das tintas adicionais da carta ou aparece duas vezes</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>nenhum objeto de amostra: cc:Resources/cc:ObjectCollection falta ou está vazio</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>o identificador de amostra %1 está fora de 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>não é um ficheiro CxF3 do tipo suportado: nenhum esquema de amostras nos seus recursos personalizados</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1 «%2» não é utilizável</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>o bloco de amostras é demasiado grande para uma página</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>linha %1: elementos aninhados a mais de %2 níveis</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>XML mal formado: linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>linha %1: «%2» não é um número</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>%1 valores onde um espectro pede %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o ficheiro está vazio</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>os comprimentos de onda não vão de 300 a 780 nm em passos de 5 nm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>linha %1: %2 valores onde um espectro pede %3</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>não é um ficheiro de dados de iluminante: nenhuma linha %1</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>nenhuma linha #FORMAT_VERSION da forma maior.menor</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>nenhum espectro completo</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>linha 1: o cabeçalho não começa por SAMPLE_ID</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>linha 1: nenhum conjunto completo de campos RGB ou CMYK no cabeçalho</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>nenhuma linha de amostras após o cabeçalho</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>o primeiro tamanho de papel não contém nenhuma amostra</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>linha %1: o identificador de amostra «%2» não é um número</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>linha %1: o identificador de amostra %2 está fora de 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>linha %1: %2 campos, demasiado poucos para o cabeçalho</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>linha %1: o valor de cor «%2» não é um número</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «%2» não é um número</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 é demasiado grande</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>Patch_ID e índice misturados numa mesma página</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>nenhum elemento %1</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>espaço de cor desconhecido «%1»</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>tamanho da página ou margem demasiado grande</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>nenhum elemento TargetConfiguration/DesignSettings</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>margens demasiado grandes</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>barra de alinhamento demasiado grande</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>nenhum elemento targetPage</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>tamanho e espaço entre amostras demasiado grandes</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>o índice de página %1 está fora de 1–%2 ou aparece duas vezes</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority «%1» não é Row nem Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 amostras não cabem em %2 linhas por %3 colunas</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>a página é demasiado grande</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>mais amostras do que totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>o espaço de cor «%1» difere do da carta</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>%1 valores de dispositivo onde o espaço de cor tem %2</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>o valor de dispositivo «%1» não é um número</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>%1 amostras onde totalPatches é %2</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>as amostras dividem-se em mais de %1 áreas ou saem da grelha</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>página %1: o identificador de amostra %2 está fora de 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 linhas por %2 colunas não é um esquema</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>um tamanho ou espaço entre amostras é demasiado grande</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>a página de %1 linhas por %2 colunas é demasiado grande ou vazia</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>nenhum elemento colorSpace</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>o espaço de cor «%1» não é RGB nem CMYK</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>o número de páginas %1 é negativo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>«%1» não é um número inteiro</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition: nenhum nome de campo (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition: aos nomes de campo falta SAMPLE_ID ou um campo de cor de %1</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition: nenhuma linha de dados (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition: a linha de dados 1 não tem posição de amostra</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition: a linha de dados %1 não tem posição de amostra</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>as páginas, linhas e colunas declaradas não correspondem às posições das amostras</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition: linha de dados %1: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>%1 campos onde os nomes de campo indicam %2</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>o identificador de amostra «%1» não é um número</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>o identificador de amostra %1 está fora de 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>a posição de amostra «%1» não fica em nenhuma página declarada</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>a posição de amostra «%1» não tem número de linha</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>a posição de amostra «%1» tem uma linha fora de 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>a posição de amostra «%1» aparece duas vezes</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>o valor de cor «%1» não é um número</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>a página %1 tem %2 amostras onde %3 linhas por %4 colunas levam %5</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>página %1: as amostras dividem-se em mais de %2 áreas ou saem da grelha</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition: nenhum campo RGB ou CMYK no formato de dados</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1: o valor de cor %2 está fora de 0–100 (o ficheiro indica RGB em percentagem)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>foi ignorada 1 amostra de preenchimento com SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>foram ignoradas %1 amostras de preenchimento com SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>este é um ficheiro de carta XML: escolha &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>esta é uma lista separada por vírgulas: escolha &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>este é um ficheiro CxF3: escolha &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>este é um ficheiro de texto CGATS: escolha &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>linha %1: umas aspas ficam por fechar ou são seguidas de algo que não é uma vírgula</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>o identificador de amostra %1 repete-se: %2 e %3</translation>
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
        <translation>linha %1: %2: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>falta a linha de dados %1 das %2 que NUMBER_OF_SETS indica: o ficheiro termina na linha %3 sem END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>falta a linha de dados %1 das %2 que NUMBER_OF_SETS indica: END_DATA está na linha %3</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>linha %1: mais de %2 elementos, mais do que qualquer carta tem</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>o ficheiro não pode ser lido: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>a linha de dados %1 está cortada: o ficheiro termina a meio dela na linha %2 sem END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>a linha %1 tem mais de %2 bytes, mais do que qualquer linha deste tipo de ficheiro</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>não há memória suficiente para ler este ficheiro</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>linha %1: um elemento com mais de %2 atributos, mais do que qualquer elemento de uma carta tem</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>linha %1: o documento declara entidades ou valores predefinidos de atributos próprios, o que nenhum ficheiro de carta faz</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>linha %1: mais de %2 atributos, mais do que qualquer carta tem</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>linha %1: mais de %2 referências de caracteres, mais do que qualquer carta tem</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>linha %1: mais elementos, atributos, textos e comentários do que qualquer carta tem (mais de %2 MB em memória)</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>o seu nome tem %1 caracteres, mais do que os %2 permitidos</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>linha %1: mais de %2 linhas de amostras, mais do que uma carta contém</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>isto é um pipe com nome, não um ficheiro</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>isto é um dispositivo, não um ficheiro</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>isto é um socket, não um ficheiro</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>isto é uma pasta, não um ficheiro</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>isto não é um ficheiro</translation>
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
        <translation>o ficheiro tem %1, mais do que os %2 do maior ficheiro deste tipo que o programa pode usar</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>bytes que não são %1 válido</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>isto é um ficheiro que o sistema gera ao ser lido (/proc, /sys), não um ficheiro guardado</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 tem %2 caracteres, mais do que os %3 permitidos</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>o seu texto tem %1 caracteres, mais do que os %2 permitidos</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>a sua etiqueta tem %1 espaços seguidos, mais do que os %2 permitidos</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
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
        <translation>Russo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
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
        <translation>Falha ao escrever os dados.</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>O tamanho dos dados é demasiado grande.</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>Não é possível inserir caracteres.</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>Foi excedido o limite de dados registados.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Erro de acesso</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>Erro de autenticação</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>Em espera. Introduza a carta.</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>A alimentar o papel...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Ocorreu um erro fatal.</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>Pré-digitalização em curso...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>Pré-digitalização concluída.</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>A medir...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>A tampa está aberta.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Encravamento de papel.</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>Outro computador está a ligar-se.</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>Condição de medição: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Ainda não foi escolhido nenhum Orlo. Escolha o seu nas definições de ligação que se abrem a seguir.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>O ficheiro da carta de densidade &quot;%1&quot; não pode ser lido: %2. Restaure o ficheiro a partir de uma cópia de segurança, ou elimine a carta na lista de cartas e adicione-a novamente a partir do seu ficheiro com Adicionar carta; depois marque-a novamente.</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>O código QR indica a carta %1, página %2 de %3.</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>A folha corresponde aos gráficos %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US Letter (vertical)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US Letter (horizontal)</translation>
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
        <translation>Densidade de tinta offset de folhas</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>Equilíbrio de zonas de tinteiro offset de folhas</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>Densidade de tinta offset rotativa</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>Densidade de impressora a toner</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>Curva tonal de impressora a toner</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>Densidade de impressora a jato de tinta</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>Uniformidade de impressora a jato de tinta</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>Equilíbrio de densidades de impressora de produção</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>Não foi possível medir uma ou mais amostras.</translation>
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
        <translation>Editar nome</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Pretende eliminar os dados selecionados?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Não é possível eliminar, porque existem dados de medição.</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>Não foi possível descodificar corretamente o código QR. A medição será cancelada. Tente novamente ou tente sem código QR.</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>Não existem dados de definição de carta correspondentes ao código QR. A medição será efetuada com os dados de definição de carta de tamanho mais próximo.</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Esquema da carta</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Ponto medido</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>A enviar o ficheiro de dados de medição...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>Não foi possível registar a nova impressora, porque já foi registado o número máximo de impressoras.</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>O código QR indica uma carta da lista da janela principal, e não uma carta de densidade. A folha não foi medida.</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>Meça esta folha na janela principal. Aqui, insira uma página de uma carta de densidade da lista de cartas.</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>Não foi possível ler nenhuma carta de densidade de uma página indicada pelo código QR. A folha não foi medida.</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>Marque a carta de densidade da folha na lista de cartas e insira a folha novamente.</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>O código QR não indica nenhuma carta de densidade deste modelo. A folha não foi medida.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>Insira uma página de uma carta de densidade da lista de cartas, ou meça a folha com o modelo para o qual foi impressa.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>Não foi possível ler o código QR desta folha. A folha não foi medida.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>Insira uma página de uma carta de densidade da lista de cartas impressa com o seu código QR, com o topo da carta primeiro. Imprima a página novamente se o código estiver danificado.</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>O código QR indica a carta &quot;%1&quot;, que não está nem na lista de cartas nem na lista da janela principal. A folha não foi medida.</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>Se for uma carta de densidade, adicione a sua definição com Adicionar carta, marque-a e insira a folha novamente. Uma carta para a janela principal é adicionada e medida nessa janela.</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>O código QR indica a carta de densidade &quot;%1&quot; da lista de cartas, que não está registada no scanner. A folha não foi medida.</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>Marque a carta na lista de cartas (se já estiver marcada, desmarque-a e marque-a novamente) e insira a folha novamente.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>O ficheiro da carta de densidade &quot;%1&quot; não pode ser lido: %2. A folha não foi medida.</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>Restaure o ficheiro a partir de uma cópia de segurança, ou elimine a carta na lista de cartas e adicione-a novamente a partir do seu ficheiro com Adicionar carta; depois marque-a e insira a folha novamente.</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>O código QR corresponde igualmente às cartas de densidade %1 da lista de cartas, por isso a folha não foi medida: escolher uma delas seria um palpite.</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>Mude o nome das cartas na lista de cartas de modo que as primeiras palavras dos seus nomes difiram nos primeiros 16 caracteres e insira a folha novamente.</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>Nome da porta COM</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>Introduza o nome da porta COM.</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>Introduza o nome de rede.</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>O endereço IP deve estar entre 0 e 255</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>Esquema do papel</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>N.º de páginas</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Área de amostras</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Sup. esquerdo</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>N.º de amostras</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Tamanho da amostra</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Espaço entre amostras</translation>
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
        <translation>Os dados colados contêm um erro.</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>Pretende atribuir os ID automaticamente?</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Pretende guardar os dados de definição da carta?</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>O código QR está fora da área de impressão.
Pretende guardar os dados de definição da carta?</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>O código QR sobrepõe-se à área de amostras.
Pretende guardar os dados de definição da carta?</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar nome</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>Pretende eliminar os dados do iluminante?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Comprimento de onda</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>Irradiância espectral</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> já existe. Pretende substituí-lo?</translation>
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
        <translation>Padrão</translation>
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
        <translation>%1 de %2 está vazio.</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%1 de %2 não é um número: %3</translation>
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
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>Cond. medição</translation>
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
        <translation>Teste</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> graus</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>A medir...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Abra a tampa do Orlo e coloque a tira de placas n.º 1.
Depois de a colocar, feche a tampa.</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Abra a tampa do Orlo e coloque a tira de placas n.º 2.
Depois de a colocar, feche a tampa.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>A tampa está aberta.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>Comprimento de onda</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Refletância</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Pré-digitalização
   A detetar as coordenadas das amostras...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>A ligar ao Orlo...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>Mantido como %1.</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>Não é um ficheiro normal e foi deixado onde está.</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Foi deixado onde está.</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>Em vez disso, são utilizadas as predefinições.</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>A lista de iluminantes do utilizador começa vazia.</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>O histórico de diagnóstico começa vazio.</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>Fica excluído da lista de dados.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>Não foi possível ler alguns ficheiros ao iniciar o programa.</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar nome</translation>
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
        <translation>Guardar imagem TIFF</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medição</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Registar carta</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Pretende eliminar os dados selecionados?</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>Carta ilegível %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>A carta tem demasiadas páginas. Para registar o trabalho, utilize menos de %1 páginas.</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>Se alterar o nome do trabalho, a carta terá de ser impressa novamente, porque o código QR também é alterado.
Pretende alterar o nome do trabalho?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Não é possível eliminar, porque existem dados de medição.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>O nome da carta é demasiado longo. Para guardar a imagem TIFF da carta com código QR, utilize menos de 16 caracteres.</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>A carta tem demasiadas páginas. Para guardar a imagem TIFF da carta com código QR, utilize menos de %1 páginas.</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>Existe uma amostra fora da área de impressão.
Pretende guardar os dados da imagem?</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Não é possível criar a imagem TIFF.</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>Os pontos de medição podem não ter sido reconhecidos corretamente.
Verifique os pontos de medição.</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>É maior do que qualquer ficheiro deste tipo que o programa escreve.</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>Não foi possível lê-lo (%1). Foi deixado onde está e não será substituído.</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>O programa será iniciado em inglês.</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>Omitido do nome da carta «%1»: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>Nenhum programa conseguiu abrir o manual. É este ficheiro:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1: nenhum ficheiro PDF do manual nesta pasta</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>Não foi possível lê-lo (%1). Foi deixado onde está.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>Foi escrito por uma versão mais recente do programa (formato %1; esta versão escreve o formato %2).</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>Antes de esta versão o substituir pela primeira vez, é guardada uma cópia ao lado como %1.newer-&lt;data e hora&gt;.</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>Alguns ficheiros foram escritos por uma versão mais recente do programa.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>Não foi possível ler alguns ficheiros ao iniciar o programa, e alguns foram escritos por uma versão mais recente do programa.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>Não foi possível ler alguns ficheiros do grupo de dados %1.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>Alguns ficheiros do grupo de dados %1 foram escritos por uma versão mais recente do programa.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>Não foi possível ler alguns ficheiros do grupo de dados %1, e alguns foram escritos por uma versão mais recente do programa.</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>Cada ficheiro está listado abaixo com o que foi feito com ele.</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>Uma cópia tal como a versão mais recente a escreveu é guardada como %1.</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>Folha ignorada: %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>Folhas ignoradas: %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>O código QR está fora da área de impressão.</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>O código QR sobrepõe-se à área de amostras.</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Pretende guardar os dados de definição da carta?</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>Pretende guardar os dados da imagem?</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1, página %2 de %3: %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>Não foi possível eliminar os dados selecionados.</translation>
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
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> já existe. Pretende substituí-lo?</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>Não foi introduzido o nome de rede.</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>O nome de rede contém um caráter inválido. </translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>O endereço IP deve estar entre 0 e 255</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Reinicie o Orlo.</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>Folhas ignoradas</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>A alteração do idioma só terá efeito no próximo arranque do software.</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>O nome do ficheiro está vazio.
Defina o nome do ficheiro.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Contém um caráter não permitido.</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>O nome do canal está vazio.</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>O caminho de exportação está vazio.
Defina o caminho de exportação.</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>Defina o caminho completo da pasta de exportação.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>Caminho para guardar</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Definições de ligação ao instrumento</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Método de ligação</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>Selecionar na lista de dispositivos</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>Porta/Endereço</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>Especificar dispositivo</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nome de rede</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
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
        <translation>Criar carta</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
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
        <translation>Adicionar página</translation>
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
        <translation>Área de amostras</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>Adicionar área de amostras</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>Eliminar área de amostras</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>Atribuir ID</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>Inverter carta verticalmente</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>Inverter carta horizontalmente</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>Trocar colunas e linhas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; Cor</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Baralhar</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>Cor da amostra </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>O ID já está a ser utilizado. Especifique outro.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>a pasta de dados foi substituída por outra pasta enquanto o Varemo estava em execução</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>a pasta de dados foi movida ou eliminada enquanto o Varemo estava em execução</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>A pasta de dados %1 foi substituída por outra pasta enquanto o Varemo estava em execução.</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>A pasta de dados %1 foi movida ou eliminada enquanto o Varemo estava em execução.</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>O Varemo não guarda nada nela. Feche este Varemo: o que foi alterado nele desde então não é guardado.</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>O Varemo não lê nem guarda nada nela. Feche este Varemo: o que foi alterado nela desde então não é guardado.</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>termina antes do conteúdo que anuncia</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>não começa com uma versão de formato</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>contém um valor que nenhum documento deste tipo contém</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>há mais dados depois do fim do seu conteúdo</translation>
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
        <translation>Não é possível criar a imagem TIFF.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> já existe. Pretende substituí-lo?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>Ficheiro CSV (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>Ficheiro TXT (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>Ficheiro XML CGATS (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>Ficheiro TXT CGATS (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>Ficheiro XML CxF3 (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>Ficheiro CSV [ordem dos ID de saída] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>Ficheiro TXT [ordem dos ID de saída] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>Ficheiro XML CGATS [ordem dos ID de saída] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>Ficheiro TXT CGATS [ordem dos ID de saída] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>Ficheiro XML CxF3 [ordem dos ID de saída] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>Ficheiro UID2 (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>Ficheiro UID (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>Ficheiro TIFF (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>Ficheiro XML (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>Ficheiro CxF (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>Ficheiro CGATS (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>Ficheiros UID (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Definição de iluminante do utilizador</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>Lista de dados de iluminantes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>Lista de dados de iluminantes no instrumento</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>Curva de irradiância espectral</translation>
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
        <translation>Fechar</translation>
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
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Esquema da carta</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>N.º de amostras</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>Definição do padrão</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>Medição das placas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>Valor padrão</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Definir padrão</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>Definir tolerância</translation>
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
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>Medição das placas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>Definição de tolerâncias</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>Repor valores predefinidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Software utilitário de medição Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Esquema da carta</translation>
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
        <translation>Medição</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Ponto medido</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>Editar pontos de medição</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Instrumento</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Lista de dados</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>Dados de definição da carta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>N.º de amostras</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;Carta de forma livre&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>Nova carta</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Editar carta</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Definições de medição</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Dados de medição</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>Gráfico espectral</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>Novo ficheiro de carta</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>Abrir ficheiro de carta</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>Janela Lista de dados</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Janela Definições de medição</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Janela Dados de medição</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>Janela Gráfico espectral</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opções de medição</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>Definições das opções de medição</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>Definições do ambiente</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Ligação ao instrumento</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Definições de ligação ao instrumento</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>Iluminante do utilizador</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Definição de iluminante do utilizador</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>Diagnosticar instrumento</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>Equilíbrio de densidades/Controlo da densidade de cor</translation>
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
        <translation>Ligar/desligar Orlo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>Guardar dados de medição</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>Local de gravação</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>ID de impressão</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>Nome de ficheiro adicional</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>Gravação automática dos dados de medição</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>Enviar automaticamente o resultado após a medição</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>Esquema do papel</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>N.º de páginas</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Área de amostras</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Sup. esquerdo</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>N.º de amostras</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Tamanho da amostra</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Espaço entre amostras</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>Editar área de amostras</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Registar carta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>Adicionar ponto de medição</translation>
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
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nome de rede</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>Obter um endereço IP automaticamente</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Utilizar o seguinte endereço IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Gateway predefinido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Calibração periódica</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>Chegou a altura da calibração periódica.</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>Contacte o centro de assistência mais próximo.</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>Mostrar esta mensagem novamente daqui a </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>dias.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Adicionar impressora</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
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
        <translation>Falha ao carregar os dados da aplicação.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Falha ao guardar o ficheiro.</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>Falha ao carregar o ficheiro.</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>Falha ao ligar ao Orlo.</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>Falha ao ler o ficheiro de definição da carta.</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>O comprimento do nome do item está fora do intervalo permitido.</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>Falha ao registar o trabalho.</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>Os dados do iluminante do utilizador não estão registados.</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>Falha ao definir as condições de medição.</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>Falha ao ligar ao instrumento.</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>Falha ao ligar aos dispositivos através do VexSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>Falha ao obter os dados do iluminante através do TanoSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>Falha ao obter os dados do iluminante através do VexSDK.</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>Falha ao importar o ficheiro de dados do iluminante.</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>Falha ao registar os dados do iluminante no OrloSDK.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>Falha ao obter os dados de medição do instrumento.</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>Falha ao guardar os dados de medição na impressora. </translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>O número de áreas de amostras excede 50. Elimine áreas de amostras para que o número seja igual ou inferior a 50.</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>Falha nas definições de rede.</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Ocorreu um erro fatal.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>A tampa está aberta.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Encravamento de papel.</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>Falha na pré-digitalização.</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>Falha na medição.</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>Sem resposta do sensor.</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>Falha ao obter os resultados do reconhecimento das amostras.</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>Falha ao obter a imagem da carta.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>Falha ao obter os dados de medição.</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>Não foram encontradas amostras.</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>As amostras não foram medidas.</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>Tempo limite de ligação excedido.</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>Falha ao detetar as posições das amostras.</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>Não foi encontrada a amostra de referência de branco.</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>Falha ao calcular os dados de medição.</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>A carta é demasiado comprida.</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>Falha ao importar o ficheiro de padrão.</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>Foi introduzido um valor incorreto.</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>Selecione pelo menos um item.</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>Falha ao medir a placa.</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>Selecione o local de gravação.</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>Introduza o ID de impressão.</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>Introduza o nome da impressora.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>Introduza a palavra-passe.</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>Introduza um endereço IP correto.</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>Introduza um número de porta correto.</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>O ficheiro do manual não existe.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Contém um caráter não permitido.</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>Já existe um grupo de dados com o mesmo nome.</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>Selecione a lista.</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>O nome da lista não pode estar vazio.</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>Verifique o espaço livre restante no disco.
Verifique se o disco está protegido contra escrita.</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>atingiu o número máximo.
Crie um novo grupo de dados.</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>atingiu o número máximo de dados de definição de cartas.
Elimine outra carta antes de registar uma nova.</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>Falha ao alocar memória.</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>Introduza o grupo de dados.</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>Não foi possível detetar o Orlo.</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>Falha na exportação automática dos dados de medição.</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>Falha ao registar a carta.</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>Para exportar os dados de medição, é necessário ativar pelo menos uma condição de medição.</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>Quando é adicionado um código QR, não é possível utilizar o caráter de sublinhado no nome da carta.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>Verifique os pontos de medição e, se as respetivas posições estiverem corretas, pode ignorar a mensagem de aviso e continuar a medição premindo [Medição]. Se as posições de medição não tiverem sido detetadas corretamente, certifique-se de que a carta e a carta definida selecionada cumprem as condições recomendadas para cartas.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>O número de áreas de amostras ou de amostras não corresponde ao da carta definida selecionada. Verifique os pontos de medição e, se pretender continuar, prima [Medição].</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>O número de linhas ou colunas da área de amostras não corresponde à carta definida selecionada. Verifique os pontos de medição e, se pretender continuar, prima [Medição].</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>Verifique a carta definida selecionada ou a orientação, a escala, as margens ou as condições de impressão utilizadas.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>Certifique-se de que a carta e a carta definida selecionada cumprem as condições recomendadas para cartas e efetue novamente a medição.</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>A cor/densidade das amostras não corresponde à carta definida selecionada.
Verifique os pontos de medição. Se estiverem corretos, continue a medição.</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>Verifique os pontos de medição. Se as respetivas posições estiverem corretas, pode ignorar o aviso e efetuar a medição. Além disso, se selecionar &quot;Não mostrar aviso sobre as informações de cor dos dados de definição&quot; no separador Opções de medição da caixa de diálogo Definições, esta mensagem deixará de ser apresentada. (Consulte &quot;Caixa de diálogo Definições: separador Opções de medição&quot; no manual de instruções.)</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>O tamanho da área de amostras não corresponde à carta definida selecionada.</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>O conteúdo da carta não corresponde à carta definida selecionada.</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>Existem demasiadas áreas de amostras.</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>Existem demasiadas amostras.</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>Utilize uma carta com um comprimento de papel dentro do intervalo especificado e efetue novamente a medição.</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>Não foi possível obter corretamente os dados de imagem da carta.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Certifique-se de que o computador cumpre os requisitos de sistema do Varemo e, em seguida, reinicie o computador e efetue novamente a medição. Se o problema persistir, contacte o centro de assistência autorizado VELMAR OSTRAND mais próximo.</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>Erro inesperado durante o processamento de imagem para a deteção de amostras.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Certifique-se de que a carta e a carta definida selecionada cumprem as condições recomendadas para cartas, verifique as condições de impressão e, em seguida, efetue novamente a medição.  Se o problema persistir, contacte o centro de assistência autorizado VELMAR OSTRAND mais próximo.</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>Não foi possível guardar o ficheiro temporário no disco.</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>A memória do computador é insuficiente.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>Certifique-se de que o computador cumpre os requisitos de sistema do Varemo.
Utilize um tamanho de papel dentro do intervalo de tamanhos especificado.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Desligue o Orlo durante alguns segundos, volte a ligá-lo e efetue novamente a medição. Se o problema persistir, contacte o centro de assistência autorizado VELMAR OSTRAND mais próximo.</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>A ligar ao Orlo...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Pré-digitalização
   A detetar as coordenadas das amostras...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> graus</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>Cor da amostra </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>Ref. branco dens.</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>Status de densidade</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espaço de cor</translation>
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
        <translation>Dados espectrais</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condição de medição</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>Estes caracteres não podem ser utilizados: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>O Varemo já está em execução na pasta de dados %1, mas não respondeu.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Use a janela desse Varemo ou feche-a; se não responder, termine o seu processo (ID do processo %1) e depois inicie novamente o Varemo. Este arranque termina.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>Use a janela desse Varemo ou feche-a; se não responder, termine o seu processo e depois inicie novamente o Varemo. Este arranque termina.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>Não é possível bloquear a pasta de dados %1 (%2): outra cópia do Varemo iniciada nela não seria detetada, e duas cópias na mesma pasta de dados substituem os ficheiros uma da outra.</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>Iniciar mesmo assim?</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>A carta não pode ser guardada como páginas TIFF nem medida pelo scanner: %1.
Importá-la mesmo assim?</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>nesse local, ou no de uma pasta acima, está um ficheiro e não uma pasta (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>o seu utilizador não pode criá-la nem abri-la (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>encontra-se num sistema de ficheiros só de leitura (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>não é possível escrever em %1 dentro dela (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>o seu utilizador não pode escrever nela (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>o disco onde se encontra está cheio (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>Mova ou mude o nome desse ficheiro e depois inicie novamente o Varemo.</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Dê ao seu utilizador o direito de criar essa pasta e de escrever nela (ou inicie o Varemo como o utilizador a quem pertence) e depois inicie novamente o Varemo.</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>Torne esse local gravável, ou inicie o Varemo com XDG_DATA_HOME a indicar uma pasta gravável.</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>Liberte espaço nesse disco e depois inicie novamente o Varemo.</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>Corrija a causa e depois inicie novamente o Varemo.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>A pasta de dados %1 está a ser usada por um Varemo em execução noutro lado: noutra sessão ou como outro utilizador, onde este arranque não o consegue alcançar.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Para a usar aqui, feche lá a janela desse Varemo ou termine o seu processo (ID do processo %1) e depois inicie novamente o Varemo. Este arranque termina.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>Para a usar aqui, feche lá a janela desse Varemo ou termine o seu processo e depois inicie novamente o Varemo. Este arranque termina.</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>O Varemo não pode usar a sua pasta de dados %1: %2.</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>Este arranque termina.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>Não foi possível ler o código QR desta folha, pelo que a folha não foi medida. Certifique-se de que o código está impresso por inteiro e dentro da área digitalizada, sem ser cortado por uma alimentação deslocada ou torta, e volte a introduzir a folha.</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>A carta indicada pelo código QR desta folha não está na lista de dados, pelo que a folha não foi medida. Adicione essa carta à lista de dados e volte a introduzir a folha.</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>A carta da lista de dados indicada pelo código QR desta folha não tem essa página, ou essa página tem outras áreas de amostras ou outras amostras, pelo que a folha não foi medida. Verifique se a folha foi impressa a partir dessa carta.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>O número de linhas ou colunas da área de amostras não corresponde à carta definida selecionada, pelo que a folha não foi medida.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>O número de áreas de amostras ou de amostras não corresponde ao da carta definida selecionada, pelo que a folha não foi medida.</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>Para guardar aí, dê ao seu utilizador o direito de escrever nela.</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>o disco onde se encontra tem apenas %1 KiB livres</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>Liberte espaço nesse disco para guardar ficheiros maiores.</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>não é possível guardar um ficheiro maior do que %1 KiB: %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>Aumente o limite de tamanho de ficheiro do seu utilizador (ulimit -f) para guardar ficheiros maiores.</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>Aumente o limite de tamanho de ficheiro do seu utilizador (ulimit -f) e inicie o Varemo novamente.</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>O Varemo não consegue escrever em toda a sua pasta de dados %1: %2.</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>O Varemo inicia; uma gravação que não possa ser feita aí é recusada com o seu motivo.</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>Esta folha corresponde igualmente a mais de um gráfico da lista de dados, por isso a folha não foi medida: escolher um deles seria um palpite. Dê aos gráficos com código QR nomes que difiram nos primeiros 16 caracteres e imprima novamente as suas folhas; para gráficos sem código, selecione o gráfico a que a folha pertence.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>não é possível ler %1 dentro dela (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>o seu utilizador não pode lê-la (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Dê ao seu utilizador o direito de a ler (ou inicie o Varemo como o utilizador a quem pertence) e depois inicie novamente o Varemo.</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>não é um ficheiro de valores padrão do tipo suportado</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>não é possível abrir o ficheiro</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML mal formado</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>o documento XML não está num formato de carta que este programa leia</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>a definição da carta está danificada ou incoerente</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>o esquema da carta no ficheiro está incompleto ou incoerente</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>falta um elemento obrigatório</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>falta um campo ou um valor está fora do intervalo</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>não é um ficheiro de dados de iluminante num formato conhecido</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>o ficheiro de dados do iluminante está danificado</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>um valor que deveria ser um número não o é</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>não é um ficheiro CxF3 do tipo suportado</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>falta um valor de cor de um objeto CxF3 ou não é um número</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>a lista de objetos CxF3 está em falta ou danificada</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>as amostras não preenchem as páginas do esquema</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>as amostras não preenchem as colunas do esquema</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>não é possível ler o ficheiro CGATS da ferramenta de criação de perfis</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>os nomes das amostras não definem nenhum esquema</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>um identificador ou valor de cor não é um número</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>o ficheiro CGATS não fornece um esquema de carta utilizável</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>as informações do instrumento estão incompletas</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>não há campos RGB nem CMYK no formato de dados</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>não é possível dispor o ficheiro CGATS da forma pedida</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>um identificador de amostra não tem lugar no esquema ISO 12642-2</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>não foi possível criar a pasta de exportação</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>não foi possível escrever o ficheiro de definições</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>não foi possível criar ou escrever a página</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>a biblioteca de imagens não conseguiu escrever a página</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>mais amostras do que qualquer esquema de carta comporta</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>não é possível abrir o ficheiro: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>não é um ficheiro normal: foi deixado como estava, sem ser lido, e nada é guardado no seu lugar</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>a página %1 mede %2 × %3 mm, mais do que a maior página que o programa escreve, %4 × %5 mm</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>não foi possível pôr de parte o ficheiro ilegível</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>foi escrito por uma versão mais recente do programa e não foi possível copiá-lo à parte antes (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>o ficheiro ficaria maior do que este utilizador pode gravar</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>o ficheiro não abriu em %1 segundos: a unidade ou a rede onde se encontra não responde</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>outro programa retém o ficheiro e não o libertou em %1 segundos</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>Selecionar impressora, item de ajuste e instrumento</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Selecionar ordem das amostras</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>Ordem das amostras</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>Aleatória</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>Selecionar grupo de dados</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Opções de medição</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>Tratamento de erros (apenas alimentador automático de folhas)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Continuar a medição</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>Pausar a medição</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>Medição com reconhecimento de carta</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medição</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>Confirmar o resultado do reconhecimento
da carta antes de iniciar a medição</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Medição de trabalho Orlo</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>Desativar a carta após a conclusão
da medição</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>Não mostrar aviso sobre as informações de cor dos dados de definição</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>Não compensar o desalinhamento</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>Exportação automática de dados</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>Utilizar o nome da lista de dados</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>Utilizar o seguinte nome</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Condição de medição</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>Utilizar as condições do ecrã principal</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>Utilizar as condições à direita</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>Caminho de exportação</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>Criar carta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espaço de cor</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 cores</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 cores</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 cores</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 cores</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>Grupo de dados</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>Itens apresentados na janela Lista de dados</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>N.º de amostras</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>Método de exportação dos ficheiros de dados de medição</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>Exportar um ficheiro por condição de medição</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>Exportar um único ficheiro com todas as condições de medição</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>Exportar ficheiro de imagem</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>Profundidade de cor da imagem</translation>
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
        <translation>Ligação do dispositivo</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>Ligar automaticamente ao Orlo no arranque.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
</TS>
