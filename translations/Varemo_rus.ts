<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>Добавить точку измерения</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>Баланс плотностей</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>Вставьте шкалу в Orlo верхним краем вперёд.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Прибор</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>Список шкал</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Число полей</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>Добавить шкалу</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Параметры измерения</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Данные измерений</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>Окно списка шкал</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Окно параметров измерения</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Окно данных измерений</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Подключение прибора</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>Сохранение данных измерений</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Перезапустить измерение</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>строка данных %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1: полей %2 — слишком мало для формата данных</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1: значение цвета «%2» не является числом</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1: идентификатор поля «%2» не является числом</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1: идентификатор поля %2 вне диапазона 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>в формате данных нет полей RGB или CMYK</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>для идентификатора поля %1 нет места в макете ISO 12642-2</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>незакрытая кавычка в строке %1</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>имена образцов не задают макет из строк и столбцов</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>страница из %1 строк и %2 столбцов слишком велика</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>шкала выходит за пределы сохраняемой шкалы</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>нет числа полей (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>нет формата данных (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>строка %1: формат данных не начинается с SAMPLE_ID и SAMPLE_NAME</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>число полей %1 вне диапазона 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>строка %1: поле «%2» не подходит к формату данных из %3 полей</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>нет числа образцов (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>нет данных (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>нет строк данных</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>макет ISO 12642-2 содержит полей: %1, в файле: %2</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>идентификатор поля %1 занимает место в макете, уже занятое другим полем</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>полей %1 не помещается на страницах (%2) из %3 строк и %4 столбцов</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>атрибут %1 отсутствует или не является целым числом</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>корневой элемент %1 не относится к форматам шкал, которые читает программа</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>значение цвета %1 вне диапазона %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>версия «%1» не имеет вида основная.дополнительная</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>версия «%1» не состоит из двух чисел</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>нет элемента Chart</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>неизвестный тип шкалы «%1»</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 не совпадает с числом элементов Sheet (%2)</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>неизвестная единица длины %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>прочитано страниц: %1 из %2</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 не совпадает с числом полей на её страницах (%2)</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 больше %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 больше числа элементов Patch (%2)</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>формат страницы вне допустимого диапазона</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>положение QR-кода вне допустимого диапазона</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>размер QR-кода вне допустимого диапазона</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 строк на %2 столбцов — недопустимый размер области</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>положение области вне допустимого диапазона</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>размер полей или зазор вне допустимого диапазона</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>столбец %1 вне диапазона 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>строка %1 вне диапазона 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>неизвестный цветовой формат «%1»</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>цветовой формат %1 отличается от формата шкалы %2</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 не совпадает с числом прочитанных полей (%2)</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 не совпадает с числом прочитанных областей (%2)</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>область %1 содержит полей: %2, а не %3 по её PatchCount</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 × %2 пикселей при %3 битах — недопустимый размер изображения</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>байтов изображения: %1, а по размеру нужно %2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 вне диапазона 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 не совпадает с числом прочитанных областей обрезки (%2)</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>нет cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>неизвестный цветовой формат %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>нет %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>«%1» не является числом этого формата</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>отсутствуют %1 из %2 смесевых цветов</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>смесевой цвет «%1» не входит в дополнительные краски шкалы или встречается дважды</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>нет объектов полей: cc:Resources/cc:ObjectCollection отсутствует или пуст</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>идентификатор поля %1 вне диапазона 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>не файл CxF3 поддерживаемого вида: в его собственных ресурсах нет макета полей</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1 «%2» нельзя использовать</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>блок полей слишком велик для страницы</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>строка %1: вложенность элементов глубже %2 уровней</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>некорректный XML: строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>строка %1: «%2» не является числом</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>значений: %1, а для спектра нужно %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>длины волн не идут от 300 до 780 нм с шагом 5 нм</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>строка %1: значений %2, а для спектра нужно %3</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>не файл данных источника освещения: нет строки %1</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>нет строки #FORMAT_VERSION вида основная.дополнительная</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>нет полного спектра</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>строка 1: заголовок не начинается с SAMPLE_ID</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>строка 1: в заголовке нет полного набора полей RGB или CMYK</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>после заголовка нет строк полей</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>первый формат бумаги не содержит ни одного поля</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>строка %1: идентификатор поля «%2» не является числом</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>строка %1: идентификатор поля %2 вне диапазона 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>строка %1: полей %2 — слишком мало для заголовка</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>строка %1: значение цвета «%2» не является числом</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «%2» не является числом</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 слишком велико</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>Patch_ID и индекс смешаны на одной странице</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>нет элемента %1</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>неизвестное цветовое пространство «%1»</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>формат страницы или поле страницы слишком велики</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>нет элемента TargetConfiguration/DesignSettings</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>поля страницы слишком велики</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>полоса выравнивания слишком велика</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>нет элемента targetPage</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>размер полей и зазор слишком велики</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>индекс страницы %1 вне диапазона 1–%2 или встречается дважды</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority «%1» не равно ни Row, ни Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>полей %1 не помещается в %2 строк и %3 столбцов</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>страница слишком велика</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>полей больше, чем totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>цветовое пространство «%1» отличается от пространства шкалы</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>значений устройства: %1, а в цветовом пространстве их %2</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>значение устройства «%1» не является числом</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>полей %1, а totalPatches равно %2</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>поля распадаются более чем на %1 областей или выходят за сетку</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>страница %1: идентификатор поля %2 вне диапазона 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 строк на %2 столбцов — недопустимый макет</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>размер полей или зазор слишком велики</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>страница из %1 строк и %2 столбцов слишком велика или пуста</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>нет элемента colorSpace</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>цветовое пространство «%1» не RGB и не CMYK</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>число страниц %1 отрицательно</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>«%1» не является целым числом</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition: нет имён полей (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition: в именах полей нет SAMPLE_ID или поля цвета из %1</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition: нет строк данных (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition: у строки данных 1 нет положения образца</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition: у строки данных %1 нет положения образца</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>заявленные страницы, строки и столбцы не совпадают с положениями образцов</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition: строка данных %1: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>полей %1, а имена полей задают %2</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>идентификатор поля «%1» не является числом</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>идентификатор поля %1 вне диапазона 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>положение образца «%1» не лежит ни на одной заявленной странице</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>у положения образца «%1» нет номера строки</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>у положения образца «%1» строка вне диапазона 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>положение образца «%1» встречается дважды</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>значение цвета «%1» не является числом</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>на странице %1 полей %2, а в %3 строк и %4 столбцов помещается %5</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>страница %1: поля распадаются более чем на %2 областей или выходят за сетку</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition: в формате данных нет полей RGB или CMYK</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1: значение цвета %2 вне диапазона 0–100 (в файле RGB задан в процентах)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>пропущено 1 поле-заполнитель с SAMPLE_ID 0</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>пропущено полей-заполнителей с SAMPLE_ID 0: %1</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>это XML-файл шкалы: выберите &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>это список с разделителями-запятыми: выберите &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>это файл CxF3: выберите &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>это текстовый файл CGATS: выберите &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>строка %1: кавычка не закрыта или после неё стоит что-то кроме запятой</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>идентификатор поля %1 повторяется: %2 и %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>страница %1</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition: %1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>строка %1: %2: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>нет строки данных %1 из %2, указанных в NUMBER_OF_SETS: файл заканчивается на строке %3 без END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>нет строки данных %1 из %2, указанных в NUMBER_OF_SETS: END_DATA стоит в строке %3</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>строка %1: более %2 элементов, больше, чем в любой шкале</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>файл не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>строка данных %1 обрезана: файл заканчивается внутри неё на строке %2 без END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>строка %1 длиннее %2 байт, длиннее любой строки файла такого рода</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>недостаточно памяти, чтобы прочитать этот файл</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>строка %1: элемент с более чем %2 атрибутами, больше, чем у любого элемента шкалы</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>строка %1: документ объявляет собственные сущности или значения атрибутов по умолчанию, чего не делает ни один файл шкалы</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>строка %1: более %2 атрибутов, больше, чем в любой шкале</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>строка %1: более %2 ссылок на символы, больше, чем в любой шкале</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>строка %1: элементов, атрибутов, текстов и комментариев больше, чем в любой шкале (более %2 МБ в памяти)</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>его имя длиной %1 символов, больше допустимых %2</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>строка %1: более %2 строк полей, больше, чем вмещает шкала</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>файл имеет размер %1, больше %2 самого большого файла такого рода, который может использовать программа</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>байты, недопустимые в %1</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>это файл, который система создаёт при чтении (/proc, /sys), а не сохранённый файл</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 длиной %2 символов, больше допустимых %3</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>его текст длиной %1 символов, больше допустимых %2</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>его тег содержит %1 пробельных символов подряд, больше допустимых %2</translation>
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
        <translation>Английский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>Пользовательский язык 1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>Пользовательский язык 2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>Пользовательский язык 3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>Не удалось записать данные.</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>Слишком большой объём данных.</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>Невозможно вставить символы.</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>Превышен лимит регистрируемых данных.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Ошибка доступа</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>Ошибка аутентификации</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>Ожидание. Вставьте шкалу.</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>Подача бумаги...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Произошла критическая ошибка.</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>Предварительное сканирование...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>Предварительное сканирование завершено.</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>Идёт измерение...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Крышка открыта.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Замятие бумаги.</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>Подключается другой компьютер.</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>Условие измерения: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Orlo ещё не выбран. Выберите его в настройках подключения, которые откроются далее.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>Не удаётся прочитать файл шкалы плотностей «%1»: %2. Восстановите файл из резервной копии или удалите шкалу из списка шкал и снова добавьте её из файла кнопкой «Добавить шкалу», после чего снова отметьте её.</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>QR-код указывает шкалу %1, страницу %2 из %3.</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>Лист подходит к картам %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Есть</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US Letter (книжная)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US Letter (альбомная)</translation>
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
        <translation>A4 (книжная)</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4 (альбомная)</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+ (книжная)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Произвольный</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>Листовой офсет: плотность краски</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>Листовой офсет: баланс красочных зон</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>Рулонный офсет: плотность краски</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>Тонерная печать: плотность</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>Тонерная печать: градационная кривая</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>Струйная печать: плотность</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>Струйная печать: равномерность</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>Производственный принтер: баланс плотностей</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>Не удалось измерить одно или несколько полей.</translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Удалить выбранные данные?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Невозможно удалить: существуют данные измерений.</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>Не удалось правильно распознать QR-код. Измерение будет отменено. Повторите попытку или выполните измерение без QR-кода.</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>Нет данных описания шкалы, соответствующих QR-коду. Измерение будет выполнено по описанию шкалы с наиболее близким размером.</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Макет шкалы</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Измеренные точки</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>Отправка файла данных измерений...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>Не удалось зарегистрировать новый принтер: уже зарегистрировано максимальное число принтеров.</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>QR-код указывает на шкалу из списка главного окна, а не на шкалу плотностей. Лист не измерен.</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>Измерьте этот лист в главном окне. Здесь вставьте страницу шкалы плотностей из списка шкал.</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>Не удалось прочитать ни одну одностраничную шкалу плотностей, на которую указывает QR-код. Лист не измерен.</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>Отметьте шкалу плотностей этого листа в списке шкал и вставьте лист ещё раз.</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>QR-код не указывает ни на одну шкалу плотностей этого шаблона. Лист не измерен.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>Вставьте страницу шкалы плотностей из списка шкал или измерьте лист с шаблоном, для которого он был напечатан.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>Не удалось прочитать QR-код этого листа. Лист не измерен.</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>Вставьте страницу шкалы плотностей из списка шкал, напечатанную с QR-кодом, верхним краем шкалы вперёд. Если код повреждён, напечатайте страницу заново.</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>QR-код указывает на шкалу «%1», которой нет ни в списке шкал, ни в списке главного окна. Лист не был измерен.</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>Если это шкала плотностей, добавьте её описание кнопкой «Добавить шкалу», отметьте её и вставьте лист ещё раз. Шкалу для главного окна добавляют и измеряют в главном окне.</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>QR-код указывает на шкалу плотностей «%1» из списка шкал, которая не зарегистрирована в сканере. Лист не был измерен.</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>Отметьте шкалу в списке шкал (если она уже отмечена, снимите отметку и отметьте её снова), затем вставьте лист ещё раз.</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>Не удаётся прочитать файл шкалы плотностей «%1»: %2. Лист не был измерен.</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>Восстановите файл из резервной копии или удалите шкалу из списка шкал и снова добавьте её из файла кнопкой «Добавить шкалу»; затем отметьте её и вставьте лист ещё раз.</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>QR-код одинаково подходит к шкалам плотностей %1 из списка шкал, поэтому лист не измерен: выбор одной из них был бы догадкой.</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>Переименуйте шкалы в списке шкал так, чтобы первые слова их имён различались в первых 16 символах, затем вставьте лист ещё раз.</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>Имя COM-порта</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>Введите имя COM-порта.</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>Введите сетевое имя.</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Значения IP-адреса: 0 - 255</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>Макет листа</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Формат страницы</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Число страниц</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Область полей</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Левый верхний угол</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Число полей</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Зазор между полями</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>Вставленные данные содержат ошибку.</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>Назначить ID автоматически?</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Сохранить данные описания шкалы?</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>QR-код выходит за пределы области печати.
Сохранить данные описания шкалы?</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>QR-код перекрывает область полей.
Сохранить данные описания шкалы?</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>Удалить данные источника освещения?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Длина волны</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>Спектральная облучённость</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%1 для %2 не заполнено.</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%1 для %2 не является числом: %3</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>Усл. измер.</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Наблюдатель</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разность</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> град.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>Идёт измерение...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Откройте крышку Orlo и установите полосу эталонных плиток № 1.
После установки закройте крышку.</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Откройте крышку Orlo и установите полосу эталонных плиток № 2.
После установки закройте крышку.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Крышка открыта.</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>Разность</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>Длина волны</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Коэффициент отражения</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Предварительное сканирование
   Определение координат полей...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Подключение к Orlo...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>Файл сохранён как %1.</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>Это не обычный файл; он оставлен на месте.</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Файл оставлен на месте.</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>Вместо них используются настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>Список пользовательских источников освещения будет пустым.</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>История диагностики будет пустой.</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>Файл не включён в список данных.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>При запуске программы не удалось прочитать некоторые файлы.</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Изменить шкалу</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>Сохранить изображение TIFF</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Область измерения</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Зарегистрировать шкалу</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>Удалить выбранные данные?</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>Не удаётся прочитать шкалу %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>Шкала содержит слишком много страниц. Чтобы зарегистрировать задание, число страниц должно быть меньше %1.</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>При изменении имени задания шкалу необходимо напечатать заново, так как изменится и QR-код.
Изменить имя задания?</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>Невозможно удалить: существуют данные измерений.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>Слишком длинное имя шкалы. Чтобы сохранить изображение шкалы в формате TIFF с QR-кодом, имя должно содержать менее 16 символов.</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>Шкала содержит слишком много страниц. Чтобы сохранить изображение шкалы в формате TIFF с QR-кодом, число страниц должно быть меньше %1.</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>Поле выходит за пределы области печати.
Сохранить данные изображения?</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Не удаётся создать изображение TIFF.</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>Точки измерения могли быть распознаны неправильно.
Проверьте точки измерения.</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>Файл больше любого файла такого рода, который записывает программа.</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>Файл не удалось прочитать (%1). Он оставлен на месте и не будет перезаписан.</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>Программа запустится на английском языке.</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>Исключено из имени шкалы «%1»: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>Ни одна программа не смогла открыть руководство. Это файл:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1: в этой папке нет PDF-файла руководства</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>Не удалось прочитать его (%1). Он оставлен на месте.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>Он записан более новой версией программы (формат %1; эта версия записывает формат %2).</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>Прежде чем эта версия впервые перезапишет его, рядом сохраняется его копия под именем %1.newer-&lt;дата и время&gt;.</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>Некоторые файлы записаны более новой версией программы.</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>Некоторые файлы не удалось прочитать при запуске программы, а некоторые записаны более новой версией программы.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>Некоторые файлы группы данных %1 не удалось прочитать.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>Некоторые файлы группы данных %1 записаны более новой версией программы.</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>Некоторые файлы группы данных %1 не удалось прочитать, а некоторые записаны более новой версией программы.</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>Ниже перечислены все файлы и что с каждым из них сделано.</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>Копия в том виде, в каком её записала более новая версия, сохранена как %1.</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>Лист пропущен: %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>Пропущено листов: %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>QR-код выходит за пределы области печати.</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>QR-код перекрывает область полей.</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>Сохранить данные описания шкалы?</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>Сохранить данные изображения?</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1, страница %2 из %3: %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>Не удалось удалить выбранные данные.</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> уже существует. Перезаписать?</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>Не введено сетевое имя.</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>Сетевое имя содержит недопустимый символ. </translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>Значения IP-адреса: 0 - 255</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Перезапустите Orlo.</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>Пропущенные листы</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>Изменение языка вступит в силу только после перезапуска программы.</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>Не указано имя файла.
Укажите имя файла.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Содержится недопустимый символ.</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>Не указано имя канала.</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>Не указан путь экспорта.
Укажите путь экспорта.</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>Укажите полный путь к папке экспорта.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>Путь сохранения</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Параметры подключения прибора</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>Способ подключения</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>Выбрать из списка устройств</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>Порт/адрес</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>Указать устройство</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>Создание шкалы</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Область полей</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>Добавить область полей</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>Удалить область полей</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>Назначить ID</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>Отразить шкалу по вертикали</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>Отразить шкалу по горизонтали</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>Поменять местами столбцы и строки</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; Цвет</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>Цвет поля </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>Этот ID уже используется. Укажите другой.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>папка данных была заменена другой папкой, пока работал Varemo</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>папка данных была перемещена или удалена, пока работал Varemo</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>Папка данных %1 была заменена другой папкой, пока работал Varemo.</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>Папка данных %1 была перемещена или удалена, пока работал Varemo.</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo ничего в неё не сохраняет. Закройте этот Varemo: то, что было в нём изменено с тех пор, не сохраняется.</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo ничего из неё не читает и ничего в неё не сохраняет. Закройте этот Varemo: то, что было в ней изменено с тех пор, не сохраняется.</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>он заканчивается раньше объявленного содержимого</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>он не начинается с версии формата</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>он содержит значение, которого нет ни в одном таком документе</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>после конца его содержимого есть ещё данные</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>Не удаётся создать изображение TIFF.</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> уже существует. Перезаписать?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>Файл TXT (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>Файл CGATS XML (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>Файл CGATS TXT (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>Файл CxF3 XML (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>Файл CSV [порядок выходных ID] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>Файл TXT [порядок выходных ID] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>Файл CGATS XML [порядок выходных ID] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>Файл CGATS TXT [порядок выходных ID] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>Файл CxF3 XML [порядок выходных ID] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>Файл UID2 (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>Файл UID (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>Файл TIFF (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>Файл XML (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>Файл CxF (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>Файл CGATS (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>Файлы UID (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Пользовательские источники освещения</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>Список данных источников освещения</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>Список данных источников освещения в приборе</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>Кривая спектральной облучённости</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>Макет шкалы</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Число полей</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>Настройка эталона</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>Измерение плиток</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>Эталонное значение</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>Диагностика прибора</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>Задать эталон</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>Задать допуск</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Экспорт результатов</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>Измерение плиток</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>Настройка допусков</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>Программа для измерений Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>Макет шкалы</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>Измеренные точки</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>Редактировать точки измерения</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>&amp;Прибор</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Список данных</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>Данные описания шкалы</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Число полей</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Область измерения</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;Произвольная шкала&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>Новая шкала</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>Изменить шкалу</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Параметры измерения</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>Данные измерений</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>Спектральный график</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>Новый файл шкалы</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>Открыть файл шкалы</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>Окно списка данных</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>Окно параметров измерения</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>Окно данных измерений</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>Окно спектрального графика</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Опции измерения</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>Настройка опций измерения</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>Параметры среды</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>Подключение прибора</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>Параметры подключения прибора</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Параметры сети</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>Пользовательский источник освещения</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>Пользовательские источники освещения</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>Диагностика прибора</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>Баланс плотностей/контроль цветовой плотности</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Подключить/отключить Orlo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>Сохранение данных измерений</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>ID печати</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>Дополнение к имени файла</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>Автосохранение данных измерений</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>Автоматически отправлять результаты после измерения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>Изменение шкалы</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>Макет листа</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Формат страницы</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Число страниц</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>Область полей</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Левый верхний угол</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>Число полей</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>Зазор между полями</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>Изменить область полей</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>Зарегистрировать шкалу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>Добавить точку измерения</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>Обрезка шкалы</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>Параметры сети</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>Получить IP-адрес автоматически</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Использовать следующий IP-адрес</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>Основной шлюз</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>Периодическая калибровка</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>Пора выполнить периодическую калибровку.</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>Обратитесь в ближайший сервисный центр.</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>Показать это сообщение через </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>Добавить принтер</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютная</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>Не удалось загрузить данные приложения.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>Не удалось подключиться к Orlo.</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>Не удалось прочитать файл описания шкалы.</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>Длина имени элемента вне допустимого диапазона.</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>Не удалось зарегистрировать задание.</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>Данные пользовательского источника освещения не зарегистрированы.</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>Не удалось задать условия измерения.</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>Не удалось подключиться к прибору.</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>Не удалось подключиться к устройствам через VexSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>Не удалось получить данные источника освещения через TanoSDK.</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>Не удалось получить данные источника освещения через VexSDK.</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>Не удалось импортировать файл данных источника освещения.</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>Не удалось зарегистрировать данные источника освещения в OrloSDK.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>Не удалось получить данные измерений с прибора.</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>Не удалось сохранить данные измерений на принтер. </translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>Число областей полей превышает 50. Удалите лишние области, чтобы их осталось не более 50.</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>Не удалось применить параметры сети.</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>Произошла критическая ошибка.</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>Крышка открыта.</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>Замятие бумаги.</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>Ошибка предварительного сканирования.</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>Ошибка измерения.</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>Нет ответа от датчика.</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>Не удалось получить результаты распознавания полей.</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>Не удалось получить изображение шкалы.</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>Не удалось получить данные измерений.</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>Поля не найдены.</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>Поля не были измерены.</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>Истекло время ожидания подключения.</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>Не удалось определить положение полей.</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>Не найдено поле эталона белого.</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>Не удалось рассчитать данные измерений.</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>Слишком длинная шкала.</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>Не удалось импортировать файл эталона.</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>Введено недопустимое значение.</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>Выберите хотя бы один элемент.</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>Не удалось измерить плитку.</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>Выберите место сохранения.</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>Введите ID печати.</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>Введите имя принтера.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>Введите правильный IP-адрес.</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>Введите правильный номер порта.</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>Файл руководства не найден.</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>Содержится недопустимый символ.</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>Группа данных с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>Выберите список.</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>Имя списка не может быть пустым.</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>Проверьте, достаточно ли свободного места на диске.
Проверьте, не защищён ли диск от записи.</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>достигнуто максимальное количество.
Создайте новую группу данных.</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>достигнуто максимальное количество данных описания шкал.
Удалите другую шкалу, а затем зарегистрируйте новую.</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>Не удалось выделить память.</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>Введите группу данных.</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>Не удалось обнаружить Orlo.</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>Ошибка автоматического вывода данных измерений.</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>Не удалось зарегистрировать шкалу.</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>Для вывода данных измерений необходимо включить хотя бы одно условие измерения.</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>При добавлении QR-кода в имени шкалы нельзя использовать символ подчёркивания.</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>Проверьте точки измерения. Если их положение верно, предупреждение можно проигнорировать и продолжить измерение, нажав [Измерение]. Если точки измерения определены неправильно, убедитесь, что шкала и выбранное описание шкалы соответствуют рекомендуемым требованиям к шкалам.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Число областей полей или полей не соответствует выбранному описанию шкалы. Проверьте точки измерения и, если нужно продолжить, нажмите [Измерение].</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>Число строк или столбцов в области полей не соответствует выбранному описанию шкалы. Проверьте точки измерения и, если нужно продолжить, нажмите [Измерение].</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>Проверьте выбранное описание шкалы, а также ориентацию, масштаб, отступы или условия печати.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>Убедитесь, что шкала и выбранное описание шкалы соответствуют рекомендуемым требованиям, и повторите измерение.</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>Цвет/плотность полей не соответствует выбранному описанию шкалы.
Проверьте точки измерения. Если они верны, продолжите измерение.</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>Проверьте точки измерения. Если их положение верно, предупреждение можно проигнорировать и выполнить измерение. Чтобы это сообщение больше не показывалось, установите флажок «Не показывать предупреждение о цветовой информации данных описания» на вкладке «Опции измерения» диалогового окна «Настройки». (См. раздел «Диалоговое окно „Настройки“: вкладка „Опции измерения“» в руководстве пользователя.)</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>Размер области полей не соответствует выбранному описанию шкалы.</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>Содержимое шкалы не соответствует выбранному описанию шкалы.</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>Слишком много областей полей.</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>Слишком много полей.</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>Используйте шкалу, длина листа которой находится в допустимом диапазоне, и повторите измерение.</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>Не удалось правильно получить данные изображения шкалы.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Убедитесь, что компьютер соответствует системным требованиям Varemo, затем перезагрузите компьютер и повторите измерение. Если проблема сохраняется, обратитесь в ближайший авторизованный сервисный центр VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>Непредвиденная ошибка при обработке изображения для обнаружения полей.</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Убедитесь, что шкала и выбранное описание шкалы соответствуют рекомендуемым требованиям, проверьте условия печати и повторите измерение. Если проблема сохраняется, обратитесь в ближайший авторизованный сервисный центр VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>Не удалось сохранить временный файл на диск.</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>Недостаточно памяти компьютера.</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>Убедитесь, что компьютер соответствует системным требованиям Varemo.
Используйте формат бумаги в допустимом диапазоне.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Выключите Orlo на несколько секунд, затем снова включите его и повторите измерение. Если проблема сохраняется, обратитесь в ближайший авторизованный сервисный центр VELMAR OSTRAND.</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Подключение к Orlo...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>Предварительное сканирование
   Определение координат полей...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> град.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>Цвет поля </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>Опорный белый пл.</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>Статус плотности</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Наблюдатель</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>Спектральные данные</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Условие измерения</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>Эти символы использовать нельзя: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo уже работает с папкой данных %1, но не ответил.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Воспользуйтесь окном этого Varemo или закройте его; если оно не отвечает, завершите его процесс (идентификатор процесса %1), затем снова запустите Varemo. Этот запуск завершается.</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>Воспользуйтесь окном этого Varemo или закройте его; если оно не отвечает, завершите его процесс, затем снова запустите Varemo. Этот запуск завершается.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>Не удаётся заблокировать папку данных %1 (%2): другая копия Varemo, запущенная с этой папкой, не будет обнаружена, а две копии в одной папке данных перезаписывают файлы друг друга.</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>Всё равно запустить?</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>Шкалу нельзя сохранить в виде страниц TIFF или измерить сканером: %1.
Всё равно импортировать?</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>в этом месте или на месте одной из папок выше находится файл, а не папка (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>вашему пользователю нельзя создать или открыть её (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>она находится в файловой системе только для чтения (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>в %1 внутри неё нельзя записывать (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>вашему пользователю нельзя записывать в неё (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>диск, на котором она находится, заполнен (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>Переместите или переименуйте этот файл, затем снова запустите Varemo.</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Дайте вашему пользователю право создать эту папку и записывать в неё (или запустите Varemo от имени пользователя, которому она принадлежит), затем снова запустите Varemo.</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>Сделайте это место доступным для записи или запустите Varemo с XDG_DATA_HOME, указывающей на папку, доступную для записи.</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>Освободите место на этом диске, затем снова запустите Varemo.</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>Устраните причину, затем снова запустите Varemo.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>Папка данных %1 используется программой Varemo, работающей в другом месте: в другом сеансе или от имени другого пользователя, где этот запуск не может её достичь.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>Чтобы использовать её здесь, закройте там окно этого Varemo или завершите его процесс (идентификатор процесса %1), затем снова запустите Varemo. Этот запуск завершается.</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>Чтобы использовать её здесь, закройте там окно этого Varemo или завершите его процесс, затем снова запустите Varemo. Этот запуск завершается.</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo не может использовать свою папку данных %1: %2.</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>Этот запуск завершается.</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>Не удалось прочитать QR-код этого листа, поэтому лист не был измерен. Убедитесь, что код напечатан целиком и находится в области сканирования, не обрезан из-за сдвинутой или перекошенной подачи, затем подайте лист снова.</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>Шкалы, указанной QR-кодом этого листа, нет в списке данных, поэтому лист не был измерен. Добавьте эту шкалу в список данных, затем подайте лист снова.</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>В шкале из списка данных, указанной QR-кодом этого листа, нет такой страницы, или на этой странице другие области полей или другие поля, поэтому лист не был измерен. Проверьте, что лист напечатан с этой шкалы.</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>Число строк или столбцов в области полей не соответствует выбранному описанию шкалы, поэтому лист не был измерен.</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>Число областей полей или полей не соответствует выбранному описанию шкалы, поэтому лист не был измерен.</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>Чтобы сохранять туда, дайте своему пользователю право записи.</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>на диске, где она находится, свободно только %1 КиБ</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>Освободите место на этом диске, чтобы сохранять файлы большего размера.</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>файл больше %1 КиБ не может быть сохранён: %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>Увеличьте ограничение размера файлов для своего пользователя (ulimit -f), чтобы сохранять файлы большего размера.</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>Увеличьте ограничение размера файлов для своего пользователя (ulimit -f), затем снова запустите Varemo.</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo не может записывать во всю свою папку данных %1: %2.</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo запускается; сохранение, которое туда невозможно, отклоняется с указанием причины.</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>Этот лист одинаково подходит к нескольким картам списка данных, поэтому лист не измерен: выбор одной из них был бы догадкой. Дайте картам с QR-кодом имена, различающиеся в первых 16 символах, и напечатайте их листы заново; для карт без кода выберите карту, к которой относится лист.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>%1 внутри неё нельзя прочитать (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>вашему пользователю нельзя читать её (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>Дайте вашему пользователю право читать её (или запустите Varemo от имени пользователя, которому она принадлежит), затем снова запустите Varemo.</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>не файл эталонных значений поддерживаемого типа</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>не удаётся открыть файл</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>некорректный XML</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>документ XML не содержит шкалу в поддерживаемом формате</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>описание шкалы повреждено или противоречиво</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>макет шкалы в файле неполон или противоречив</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>отсутствует обязательный элемент</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>отсутствует поле данных или значение вне диапазона</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>не файл данных источника освещения известного формата</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>файл данных источника освещения повреждён</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>значение, которое должно быть числом, не является числом</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>не файл CxF3 поддерживаемого типа</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>цветовое значение объекта CxF3 отсутствует или не является числом</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>список объектов CxF3 отсутствует или повреждён</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>поля не заполняют страницы макета</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>поля не заполняют столбцы макета</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>не удаётся прочитать файл CGATS программы профилирования</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>по именам образцов не удаётся определить макет</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>идентификатор или цветовое значение не является числом</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>файл CGATS не содержит пригодного макета шкалы</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>неполные сведения о приборе</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>в формате данных нет полей RGB или CMYK</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>файл CGATS невозможно разместить по заданному макету</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>идентификатору поля нет места в макете ISO 12642-2</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>не удалось создать папку экспорта</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>не удалось записать файл настроек</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>не удалось создать или записать страницу</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>библиотеке изображений не удалось записать страницу</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>полей больше, чем вмещает любой макет шкалы</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>это не обычный файл: он оставлен как есть, не прочитан, и на его месте ничего не сохраняется</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>страница %1 имеет размер %2 × %3 мм, больше самой большой страницы, которую записывает программа, %4 × %5 мм</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>не удалось отложить нечитаемый файл в сторону</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>его записала более новая версия программы, и не удалось сначала сохранить его копию (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>файл превысил бы размер, который этому пользователю разрешено записывать</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>файл не открылся за %1 с: диск или сеть, где он находится, не отвечает</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>другая программа удерживает файл и не освободила его за %1 с</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>Выберите принтер, параметр настройки и прибор</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>Выбор порядка полей</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>Порядок полей</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Визуальный</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>Случайный</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>Выбор группы данных</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>Опции измерения</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>Обработка ошибок (только для автоподатчика листов)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>Продолжить измерение</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>Приостановить измерение</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>Измерение с распознаванием шкалы</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Область измерения</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>Подтверждать результат распознавания
шкалы перед началом измерения</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Измерение заданий Orlo</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>Отключать шкалу после
завершения измерения</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>Не показывать предупреждение о цветовой информации данных описания</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>Не компенсировать смещение</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>Автоматический экспорт данных</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>Использовать имя из списка данных</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>Использовать следующее имя</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>Условие измерения</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>Использовать условия главного окна</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>Использовать условия справа</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>Путь экспорта</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>Создание шкалы</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 цветов</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 цветов</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 цветов</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 цветов</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>Группа данных</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>Отображаемые элементы окна списка данных</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>Число полей</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>Способ экспорта файлов данных измерений</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>Отдельный файл для каждого условия измерения</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>Один файл со всеми условиями измерения</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>Экспорт файла изображения</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>Глубина цвета изображения</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>Подключение устройства</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>Автоматически подключаться к Orlo при запуске.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
