<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>The sheet fits the charts %1.</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 (Portrait)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> degree</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 / 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
